/*
 * Turns a score into a stereo loop. `perform` reads the notation once, then renders each player
 * alone, evens out its loudness and adds it to both ears and to a shared feed for the
 * reverberation. `notesFor` supplies the notes: a player's line is read as drum hits, as a voice
 * of the notation, or as a pattern laid over the chords, and the notes that start where the player
 * rests are dropped.
 */
#include "bake/music_band.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bake/expand.h"

namespace qv::bake {
namespace {

constexpr float kMusicDecibels = -25;  // in each ear
constexpr float kTailSeconds = 5;
constexpr int kLowestMiddleKey = 45;

// The keys that a sign of a pattern stands for, from `lowest` up.
std::vector<int> keysOf(char sign, const Chord& chord, int lowest) {
  // The first key of the tone's pitch class at or above `lowest`; the 120 keeps the left side of %
  // from going negative. With a tone of 0 and a `lowest` of 45 it is 45 + 75 % 12 = 48.
  const auto lifted = [&](int tone) { return lowest + (tone + 120 - lowest) % 12; };
  // Counts upward from the lifted root. An index past the end of the chord gives the octave, so
  // '7' on a triad is the root again, 12 keys up.
  const auto tone = [&](size_t index) {
    return lifted(chord[0]) + (index < chord.size() ? chord[index] - chord[0] : 12);
  };
  switch (sign) {
    case '1': return {tone(0)};
    case '3': return {tone(1)};
    case '5': return {tone(2)};
    case '7': return {tone(3)};
    case '8': return {tone(0) + 12};
    case 'a': return {tone(1) + 12};
    case 'b': return {tone(2) + 12};
    case 'c': return {tone(0) + 24};
    case 'v': return {tone(2) - 12};
    case 'p': return {tone(0), tone(2), tone(0) + 12};
    case 'x': {
      // Folded into one octave, so that each chord moves to the next by the shortest way.
      std::vector<int> keys(chord.size());
      std::ranges::transform(chord, keys.begin(), lifted);
      return keys;
    }
    default: throw std::runtime_error(fmt::format("a pattern has no sign {}", sign));
  }
}

// Calls `action(sign, start, length, accent)` for every step of the pattern, repeated through the piece.
void forEachStep(const Player& player, const Score& score, auto action) {
  const auto bars = split(player.line, '|');
  for (int bar = 0; bar < score.bars; ++bar) {
    // A line of two bars repeats as 0 1 0 1. Each bar is divided by its own number of signs, so
    // bars of one line can differ in their steps.
    const std::string_view signs = bars[static_cast<size_t>(bar) % bars.size()];
    const float length = score.barSeconds() / static_cast<float>(signs.size());
    for (size_t step = 0; step < signs.size(); ++step) {
      // Eight signs in a bar of four beats put the beats on steps 0, 2, 4 and 6. Step 0 then gets
      // an accent of 10 and the other three get 5.
      const bool onBeat = step * static_cast<size_t>(score.beatsInBar) % signs.size() == 0;
      const float start = static_cast<float>(bar) * score.barSeconds() + static_cast<float>(step) * length;
      const int accent = (onBeat ? 5 : 0) + (step == 0 ? 5 : 0);
      action(signs[step], start, length, accent);
    }
  }
}

std::vector<Note> drumNotes(const Player& player, const Score& score) {
  std::vector<Note> notes;
  forEachStep(player, score, [&](char sign, float start, float length, int accent) {
    const size_t force = std::string_view("oxX").find(sign);
    if (force != std::string_view::npos) {
      // Before the accent, o, x and X give velocities of 62, 84 and 106.
      notes.push_back({start, length, player.key, 62 + 22 * static_cast<int>(force) + accent});
    } else if (!notes.empty()) {
      // Any other sign prolongs the latest hit, across a bar line too; before the first hit there
      // is nothing to prolong.
      notes.back().length += length;
    }
  });
  return notes;
}

std::vector<Note> patternNotes(const Player& player, const Score& score, const Notation& notation) {
  std::vector<Note> notes;
  char held = '.';
  std::vector<int> sounding;
  forEachStep(player, score, [&](char sign, float start, float length, int accent) {
    if (sign != '-') held = sign;
    // The hundredth keeps a start that rounding left just under a beat, such as 3.9999, from
    // reading the chord of the beat before.
    const Chord& chord = notation.chords.at(static_cast<size_t>(start / score.beatSeconds + 0.01f));
    const std::vector<int> keys = held == '.' ? std::vector<int>() : keysOf(held, chord, player.key);
    // A held sign is struck again when the chord changes under it.
    if (sign == '-' && keys == sounding) {
      // The keys that still sound were the last to be added, so they are the tail of `notes`.
      // During a rest `keys` is empty and nothing is prolonged.
      for (size_t n = notes.size() - keys.size(); n < notes.size(); ++n) notes[n].length += length;
    } else {
      for (const int key : keys) notes.push_back({start, length, key, 84 + accent});
    }
    sounding = keys;
  });
  return notes;
}

std::vector<Note> voiceNotes(const Player& player, const Notation& notation) {
  // "V1" is voice 0. A character below '1' wraps round to a huge index, which the next line
  // refuses.
  const auto voice = static_cast<size_t>(player.line.back() - '1');
  if (voice >= notation.voices.size()) throw std::runtime_error("no voice " + player.line);
  std::vector<Note> notes = notation.voices[voice];
  for (Note& note : notes) {
    note.key += player.key;
    // Halves the accents of the bar, which are too stiff for a singing line.
    note.velocity = (note.velocity + 100) / 2;
  }
  return notes;
}

std::vector<Note> notesThroughout(const Player& player, const Score& score, const Notation& notation) {
  if (player.drum) return drumNotes(player, score);
  return player.line.starts_with('V') ? voiceNotes(player, notation) : patternNotes(player, score, notation);
}

}  // namespace

std::vector<Note> notesFor(const Player& player, const Score& score, const Notation& notation) {
  std::vector<Note> notes = notesThroughout(player, score, notation);
  // Each sign of `when` covers an equal share: "x.xx" over 40 seconds has shares of 10. A note
  // goes by its start alone, so one that starts under an "x" can sound on into a ".".
  const float stretch = score.seconds() / static_cast<float>(player.when.size());
  std::erase_if(
      notes, [&](const Note& note) { return player.when[static_cast<size_t>((note.start + 0.01f) / stretch)] != 'x'; });
  return notes;
}

std::array<Signal, 2> perform(const Score& score) {
  const Notation notation = readNotation(score);
  const size_t samples = samplesIn(score.seconds() + kTailSeconds);
  std::array<Signal, 2> ears = {Signal(samples), Signal(samples)};
  Signal toRoom(samples);
  float side = 0.4f;
  for (const Player& player : score.players) {
    const Signal part = playNotes(player.instrument, notesFor(player, score, notation), samples);
    // Also keeps the division by loudness below from meeting a silent part.
    if (peakOf(part) < 1e-5f) throw ContentError(fmt::format("{}: {} is silent", score.name, player.instrument));
    // Instruments differ widely in strength; measured one by one, a score's decibels mean what they say.
    const float gain = gainOf(player.decibels) / loudnessOf(part);
    // Tune, bass and the big drums stand in the middle, and the others take sides in turn.
    const bool low = !player.line.starts_with('V') && player.key < (player.drum ? 41 : kLowestMiddleKey);
    // `side` flips only for players outside the middle, so these get -0.4, 0.4, -0.4 and so on.
    // The squares of the two gains add up to 2 at any pan, which keeps a player's power the same
    // wherever it stands.
    const float pan = low || player.decibels >= 0 ? 0 : (side = -side);
    mixInto(ears[0], part, gain * std::sqrt(1 - pan));
    mixInto(ears[1], part, gain * std::sqrt(1 + pan));
    mixInto(toRoom, part, gain * (low ? 0.15f : 0.4f));
  }
  for (size_t ear = 0; ear < ears.size(); ++ear) {
    mixInto(ears[ear], reverberation(toRoom, score.roomSeconds, static_cast<int>(ear)), 1);
    foldIntoLoop(ears[ear], samplesIn(score.seconds()));
  }
  // One gain, from the mean of both ears; a gain for each would undo the balance that panning gave
  // them.
  const float gain = gainOf(kMusicDecibels) * 2 / (loudnessOf(ears[0]) + loudnessOf(ears[1]));
  for (Signal& ear : ears) scale(ear, gain);
  return ears;
}

}  // namespace qv::bake
