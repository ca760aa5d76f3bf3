// Sums the playing voices. It is our own because ready-made mixers stream only one track at a time and keep every
// effect as float stereo, at four times its size.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/limiter.h"
#include "engine/audio/speaker.h"
#include "engine/core/strings.h"

namespace qv {

class Mixer : public Speaker {
 public:
  static constexpr int kRate = 44100;  // as baked
  static constexpr size_t kMostVoices = 48;

  Mixer();
  ~Mixer() override;

  // Fills left and right samples in turn, never beyond full scale. The one call that may come from another thread.
  void mix(std::span<float> out);

  Voice play(const std::filesystem::path& file, Kind kind, float volume, bool loop) override;
  void setVolume(Voice voice, float volume) override;
  void stop(Voice voice) override;
  void releaseUnused() override;

 private:
  struct Samples;
  struct Playing;

  std::shared_ptr<const Samples> decoded(const std::filesystem::path& file);

  StringMap<std::shared_ptr<const Samples>> effects_;
  Voice lastVoice_ = 0;

  std::mutex lock_;  // guards what follows
  std::vector<Playing> playing_;
  std::vector<float> scratch_;
  Limiter limiter_;
};

}  // namespace qv
