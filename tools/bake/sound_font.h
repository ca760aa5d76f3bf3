// Notes played on the instruments of the General MIDI sound font.
#pragma once

#include <string>
#include <vector>

#include "bake/sound_signal.h"

namespace qv::bake {

struct Note {
  float start = 0;  // seconds
  float length = 0;
  int key = 60;  // 60 is middle C
  int velocity = 100;
};

// `instrument` is a preset's name with "_" for each blank. The result is dry. Throws for an unknown instrument.
Signal playNotes(const std::string& instrument, const std::vector<Note>& notes, size_t samples);

}  // namespace qv::bake
