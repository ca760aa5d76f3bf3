/*
 * Makes, measures and saves sampled sound. The delay line and the two-pole filter carry state from
 * one sample to the next, so both must be fed in order of time. Reverberation chains them: eight
 * feedback loops side by side, four scattering stages in a row, then a high-pass. Writing checks
 * the peak of each channel before the file is opened.
 */
#include "bake/sound_signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sndfile.hh>
#include <stdexcept>

namespace qv::bake {
namespace {

// Keeps decaying feedback out of the denormal numbers, which are very slow.
constexpr float kWhisper = 1e-8f;
constexpr float kQuietestPeak = 0.01f;

class Delay {
 public:
  // Needs at least one sample. oldest() was pushed line_.size() pushes ago, so loops read it
  // before they push.
  explicit Delay(size_t samples) : line_(samples) {}
  float oldest() const { return line_[at_]; }
  void push(float sample) {
    line_[at_] = sample;
    if (++at_ == line_.size()) at_ = 0;
  }

 private:
  Signal line_;
  size_t at_ = 0;
};

float meanFrom(const std::vector<float>& powers, float gate) {
  float sum = 0, count = 0;
  for (const float power : powers) {
    if (power >= gate) sum += power, ++count;
  }
  return count > 0 ? sum / count : 0;
}

}  // namespace

size_t samplesIn(float seconds) { return static_cast<size_t>(std::lround(std::max(0.f, seconds) * kSampleRate)); }

float gainOf(float decibels) { return std::pow(10.f, decibels / 20); }

float peakOf(const Signal& signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void scale(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

void mixInto(Signal& sum, const Signal& part, float gain, size_t at) {
  for (size_t n = 0; n < part.size() && at + n < sum.size(); ++n) sum[at + n] += part[n] * gain;
}

float loudnessOf(const Signal& signal) {
  // The ear makes little of rumble and much of treble, and gathers about a fifth of a second.
  Filter rumble(70), treble(1500);
  const size_t window = samplesIn(0.2f);
  std::vector<float> powers(signal.size() / window + 1);
  for (size_t n = 0; n < signal.size(); ++n) {
    if (signal[n] == 0) continue;
    const float heard = rumble(signal[n]).high;
    const Filter::Output parts = treble(heard);
    const float weighted = heard + 0.6f * parts.high + 0.25f * parts.band + kWhisper;
    powers[n / window] += weighted * weighted / static_cast<float>(window);
  }
  // The first mean leaves out windows under a thousandth of the loudest, the second those under a
  // fifth of the first mean. Powers of 1, 0.5 and 0.0005 give gates of 0.001 and 0.15, a mean of
  // 0.75 and a result of about 0.87. Silence gives 0.
  return std::sqrt(meanFrom(powers, meanFrom(powers, std::ranges::max(powers) / 1000) / 5));
}

Signal reverberation(const Signal& dry, float seconds, int ear) {
  const size_t skew = 37 * static_cast<size_t>(ear);
  Signal wet(dry.size());
  for (const size_t length : {1213u, 1361u, 1499u, 1637u, 1783u, 1931u, 2087u, 2251u}) {
    Delay wall(length + skew);
    // The gain of one trip round the loop, chosen so that `seconds` of trips lose 60 dB: 1213
    // samples at one second lose about 1.65 dB, a factor of 0.83.
    const float feedback = gainOf(-60 * static_cast<float>(length) / (seconds * kSampleRate));
    // A loop's echoes pile up to 1 / (1 - feedback * feedback) times the input's power. This
    // undoes that and splits the power among eight loops.
    const float share = std::sqrt((1 - feedback * feedback) / 8);
    float dulled = 0;
    for (size_t n = 0; n < dry.size(); ++n) {
      // A low-pass inside the loop, so treble dies away faster than the rest.
      dulled += 0.6f * (wall.oldest() - dulled);
      wall.push(dry[n] + dulled * feedback + kWhisper);
      wet[n] += dulled * share;
    }
  }
  for (const size_t length : {587u, 401u, 263u, 127u}) {
    Delay scatter(length + skew);
    for (float& sample : wet) {
      const float inner = sample + 0.6f * scatter.oldest();
      // The same 0.6 fed back and forward makes an all-pass, which smears echoes in time without
      // colouring them.
      sample = scatter.oldest() - 0.6f * inner;
      scatter.push(inner);
    }
  }
  Filter mud(180);
  for (float& sample : wet) sample = mud(sample).high;
  return wet;
}

void foldIntoLoop(Signal& signal, size_t length) {
  // A long tail wraps more than once: with a length of 100, sample 230 lands on 30. A signal
  // shorter than `length` is padded with silence.
  for (size_t n = length; n < signal.size(); ++n) signal[n % length] += signal[n];
  signal.resize(length);
}

void Filter::tune(float hertz) {
  // The clamp stays below half the sample rate, where the tangent has its pole. band_ and low_ are
  // kept, so retuning does not restart the filter.
  pitch_ = std::tan(std::numbers::pi_v<float> * std::clamp(hertz, 10.f, 20000.f) / kSampleRate);
  norm_ = 1 / (1 + pitch_ * (pitch_ + damping_));
}

Filter::Output Filter::operator()(float sample) {
  const float high = (sample + kWhisper - (pitch_ + damping_) * band_ - low_) * norm_;
  const float band = pitch_ * high + band_;
  const float low = pitch_ * band + low_;
  band_ = band + pitch_ * high + kWhisper;
  low_ = low + pitch_ * band;
  return {low, band * damping_, high};
}

void writeAudio(const std::filesystem::path& file, std::span<const Signal> channels) {
  for (const Signal& channel : channels) {
    const float peak = peakOf(channel);
    if (peak < kQuietestPeak) throw std::runtime_error("is silent");
    if (peak >= 1) throw std::runtime_error("is clipped");
  }
  const int format = file.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SndfileHandle out(file.c_str(), SFM_WRITE, format, static_cast<int>(channels.size()), kSampleRate);
  // In small pieces: the Vorbis encoder keeps each on the stack.
  constexpr size_t kPiece = 4096;
  Signal frames;
  for (size_t from = 0; from < channels[0].size(); from += kPiece) {
    frames.clear();
    for (size_t n = from; n < std::min(from + kPiece, channels[0].size()); ++n) {
      // Interleaves the channels. The first one's length counts for all, so there must be one, and
      // no other may be shorter.
      for (const Signal& channel : channels) frames.push_back(channel[n]);
    }
    if (out.write(frames.data(), std::ssize(frames)) != std::ssize(frames)) throw std::runtime_error(out.strError());
  }
}

}  // namespace qv::bake
