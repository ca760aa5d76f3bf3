// What the bake knows about each sound and piece of music.
#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/speaker.h"
#include "engine/core/strings.h"

namespace qv {

struct SoundClip {
  std::string path;
  std::filesystem::path file;
  float seconds = 0;
  Speaker::Kind kind = Speaker::Kind::Effect;
};

// Reads "Sounds.xml" on first use: <sounds><clip path="" file="" seconds="" music="true"/>...</sounds>.
class SoundLibrary {
 public:
  explicit SoundLibrary(std::filesystem::path baked) : baked_(std::move(baked)) {}

  // None for a path that was not baked.
  const SoundClip* clip(std::string_view path);

 private:
  std::filesystem::path baked_;
  StringMap<SoundClip> clips_;
  bool read_ = false;
};

}  // namespace qv
