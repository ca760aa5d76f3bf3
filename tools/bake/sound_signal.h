// Sampled sound, and what both the recipes and the music do to it.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace qv::bake {

inline constexpr int kSampleRate = 44100;

// One channel, full scale at 1.
using Signal = std::vector<float>;

size_t samplesIn(float seconds);
float gainOf(float decibels);
float peakOf(const Signal& signal);
void scale(Signal& signal, float gain);
// Adds `part` from sample `at` on. What would pass the end of `sum` is dropped.
void mixInto(Signal& sum, const Signal& part, float gain, size_t at = 0);

// The level that the ear gives the signal while it sounds, as an amplitude: rests and faint tails do not count.
float loudnessOf(const Signal& signal);

// What a room gives back of `dry`, at about its loudness, dying away in `seconds`. Each `ear` hears other echoes.
Signal reverberation(const Signal& dry, float seconds, int ear);

// Cuts the signal to `length` and lets what rang on sound over its start, so that it repeats without a seam.
void foldIntoLoop(Signal& signal, size_t length);

// A two-pole filter whose frequency may move while it runs.
class Filter {
 public:
  struct Output {
    float low, band, high;
  };
  explicit Filter(float hertz = 1000, float resonance = 0.7f) : damping_(1 / resonance) { tune(hertz); }
  void tune(float hertz);
  Output operator()(float sample);

 private:
  float damping_;
  float pitch_ = 0;
  float norm_ = 0;
  float band_ = 0;
  float low_ = 0;
};

// WAV or Ogg Vorbis, by the file's ending. Throws when the sound is silent or clipped.
void writeAudio(const std::filesystem::path& file, std::span<const Signal> channels);

}  // namespace qv::bake
