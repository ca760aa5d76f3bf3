// A piece of music as its ABC file gives it: voices, chord symbols and the players. See docs/sound.md.
#pragma once

#include <string>
#include <vector>

#include "bake/sound_font.h"
#include "engine/core/strings.h"

namespace qv::bake {

// One "%%play" line, or one drum of a groove.
struct Player {
  std::string instrument;
  std::string when;  // the piece in equal stretches: "x" plays, "." rests
  float decibels = 0;
  std::string line;  // a voice ("V1"), or a pattern
  int key = 0;       // a voice's transposition, a pattern's lowest key, or the drum
  bool drum = false;
};

using Grooves = StringMap<std::vector<Player>>;

struct Score {
  std::string name;  // of its file, for messages
  std::string abc;
  std::vector<Player> players;
  int bars = 0;
  int beatsInBar = 0;
  float beatSeconds = 0;
  float roomSeconds = 1.8f;

  float barSeconds() const { return beatSeconds * static_cast<float>(beatsInBar); }
  float seconds() const { return barSeconds() * static_cast<float>(bars); }
};

// Throws ContentError, also when the voices of a section differ in their number of bars.
Score readScore(std::string name, std::string abc, const Grooves& grooves);

// The bass note's pitch class, then the chord's other tones upward from it, within one octave.
using Chord = std::vector<int>;

struct Notation {
  std::vector<std::vector<Note>> voices;
  std::vector<Chord> chords;  // one for each beat
};

// Runs abc2midi. Throws on anything that it warns of, such as a bar of the wrong length.
Notation readNotation(const Score& score);

}  // namespace qv::bake
