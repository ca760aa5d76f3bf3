// The sound device as the engine sees it. This base class is also the silent one.
#pragma once

#include <filesystem>

namespace qv {

class Speaker {
 public:
  // Names one playing of a clip. 0 is none; calls on a voice that has ended do nothing.
  using Voice = int;
  enum class Kind { Effect, Music };  // effects are decoded once and kept; music streams

  virtual ~Speaker() = default;

  virtual Voice play(const std::filesystem::path&, Kind, float /*volume*/, bool /*loop*/) { return 0; }
  virtual void setVolume(Voice, float) {}
  virtual void stop(Voice) {}
  // Forgets the decoded effects that are not playing.
  virtual void releaseUnused() {}
};

}  // namespace qv
