/*
 * Reads an ABC tune in two passes. `readScore` goes through its text for the players, the tempo
 * and the form, and adds up the bars; `readNotation` has abc2midi and midi2abc turn the same text
 * into rows of notes, and sorts these into voices and one chord for each beat. The second pass
 * depends on the first, whose bars and beats size the list of chords and turn ticks into seconds.
 * Errors in a line of the score are rethrown with its name and line number.
 */
#include "bake/music_score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "bake/expand.h"
#include "engine/core/files.h"
#include "engine/core/lookup.h"

namespace qv::bake {
namespace {

// abc2midi puts the first voice on channel 1, its chord symbols on 2 and 3, and the other voices after them.
constexpr size_t kBassChannel = 2;
constexpr size_t kChordChannel = 3;

// Reads the fields in order; white space and the signs of "3/8=60" part them.
void readFields(std::string_view text, auto&... fields) {
  std::istringstream in(replaceAll(replaceAll(std::string(text), "/", " "), "=", " "));
  // Stops at the first field that is missing or does not convert; text after the last field is
  // ignored.
  if (!(in >> ... >> fields)) throw std::runtime_error(fmt::format("needs {} fields", sizeof...(fields)));
}

void addGroove(Score& score, std::string_view fields, const Grooves& grooves) {
  std::string name, when;
  float decibels = 0;
  readFields(fields, name, when, decibels);
  const auto groove = grooves.find(name);
  if (groove == grooves.end()) throw std::runtime_error("no groove " + name);
  // Works on a copy, since other scores use the same groove. The drum takes its stretches from the
  // score's line, whose decibels are added to the drum's own.
  for (Player drum : groove->second) {
    drum.when = when;
    drum.decibels += decibels;
    score.players.push_back(drum);
  }
}

// The bars of each voice of one section.
using Section = std::map<char, int>;

// `voices` is the number that the form's first section has. Once no neighbours differ, all counts
// are equal and the first one speaks for the section.
int barsOf(const Score& score, char name, const Section& section, size_t voices) {
  const auto differ = [](const auto& a, const auto& b) { return a.second != b.second; };
  if (section.empty() || section.size() != voices || std::ranges::adjacent_find(section, differ) != section.end()) {
    throw ContentError(fmt::format("{}: section {} needs every voice, all with as many bars", score.name, name));
  }
  return section.begin()->second;
}

// Folds a key to less than an octave above the bass: with a bass of 7, key 60 gives 7 + 65 % 12 =
// 12. Doubled tones are dropped and the rest stay in rising order, so that `keysOf` can pick them
// by index.
void addChordTone(Chord& chord, int key) {
  const int tone = chord[0] + (key + 12 - chord[0]) % 12;
  if (!lists(chord, tone)) chord.insert(std::ranges::upper_bound(chord, tone), tone);
}

// Reads to the end before `pclose` gives the exit status, so a failure can show everything the
// command printed, its errors included.
std::string outputOf(const std::string& command) {
  // NOLINTNEXTLINE(bugprone-command-processor): a fixed program on files in a temporary folder
  FILE* pipe = popen((command + " 2>&1").c_str(), "re");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  char piece[4096];
  for (size_t count; (count = std::fread(piece, 1, sizeof piece, pipe)) > 0;) output.append(piece, count);
  if (pclose(pipe) != 0) throw std::runtime_error(command + " failed: " + output);
  return output;
}

}  // namespace

Score readScore(std::string name, std::string abc, const Grooves& grooves) {
  Score score{std::move(name), std::move(abc)};
  std::string form;
  std::map<char, Section> sections;
  char section = 0;
  int barTop = 0, barBottom = 1, number = 0;
  for (const std::string_view line : split(score.abc, '\n')) {
    ++number;
    try {
      if (line.starts_with("%%play ")) {
        Player& player = score.players.emplace_back();
        readFields(line.substr(7), player.instrument, player.when, player.decibels, player.line, player.key);
      } else if (line.starts_with("%%groove ")) {
        addGroove(score, line.substr(9), grooves);
      } else if (line.starts_with("%%room ")) {
        readFields(line.substr(7), score.roomSeconds);
      } else if (line.starts_with("M:")) {
        readFields(line.substr(2), barTop, barBottom);
      } else if (line.starts_with("Q:")) {
        int top = 0, bottom = 0;
        float perMinute = 0;
        readFields(line.substr(2), top, bottom, perMinute);
        // With M:6/8 and Q:3/8=60 this is 6 * 8 / (8 * 3) = 2 beats. Without an earlier M:
        // `barTop` is still 0, and so is the result, which the check at the end refuses.
        score.beatsInBar = barTop * bottom / std::max(1, barBottom * top);
        score.beatSeconds = 60 / perMinute;
      } else if (line.starts_with("P:")) {
        // The first P: line is the order of play; each later one names the section that the
        // following voice lines belong to.
        form.empty() ? readFields(line.substr(2), form) : readFields(line.substr(2), section);
      } else if (line.starts_with("[V:")) {
        // Each '|' counts as a bar, for the voice named by the character after "[V:".
        sections[section][line.at(3)] += static_cast<int>(std::ranges::count(line, '|'));
      }
    } catch (const std::exception& error) {
      throw ContentError(fmt::format("{}:{}: {}", score.name, number, error.what()));
    }
  }
  // The form AAB with 8 bars in A and 4 in B makes 20. A section that the form names but the tune
  // lacks is created empty here, and `barsOf` refuses it.
  for (const char each : form) score.bars += barsOf(score, each, sections[each], sections[form[0]].size());
  if (score.bars * score.beatsInBar <= 0) throw ContentError(score.name + ": needs M:, then Q:, and a form in P:");
  return score;
}

Notation readNotation(const Score& score) {
  const TemporaryFolder folder;
  // Asks for bass and chord on every beat, which is how the chord symbols are read back.
  std::string abc = score.abc;
  // Pads an empty text with b to the number of beats, so four beats give "bbbb". The 5 steps over
  // "[V:1]" itself.
  abc.insert(abc.find("[V:1]") + 5, fmt::format("[I:MIDI gchord {:b<{}}]", "", score.beatsInBar));
  writeFile(folder.path() / "tune.abc", abc);
  const std::string output = outputOf(fmt::format(
      "cd '{}' && abc2midi tune.abc -o tune.mid && midi2abc -f tune.mid -midigram", folder.path().string()));

  Notation notation;
  notation.chords.resize(static_cast<size_t>(score.bars * score.beatsInBar));
  struct Row {
    float on, off;
    size_t channel;
    int key, velocity;
  };
  std::vector<Row> rows;
  float lastTick = 0;
  std::string complaints;
  for (const std::string_view line : split(output, '\n')) {
    if (line.starts_with("Warning") || line.starts_with("Error"))
      complaints += fmt::format("\n{}: {}", score.name, line);
    // Rows of notes have six words and start with a digit. The words are counted first, so
    // `line[0]` is not read from an empty line.
    if (splitWords(line).size() != 6 || !std::isdigit(line[0]) || contains(line, "abc2midi")) continue;
    Row& row = rows.emplace_back();
    int track = 0;
    readFields(line, row.on, row.off, track, row.channel, row.key, row.velocity);
    lastTick = std::max(lastTick, row.off);
  }
  if (!complaints.empty()) throw ContentError(complaints);

  // The bass sorts before the tones of its chord.
  std::ranges::stable_sort(rows, {}, &Row::channel);
  // Stretches the ticks so that the latest note end falls on the end of the piece. Ticks count
  // from 1 here: a row from 1 to 480 starts at 0 and lasts 480 ticks.
  const float tickSeconds = score.seconds() / lastTick;
  for (const Row& row : rows) {
    const Note note{(row.on - 1) * tickSeconds, (row.off - row.on + 1) * tickSeconds, row.key, row.velocity};
    if (row.channel == kBassChannel || row.channel == kChordChannel) {
      // Rounding to the nearest beat absorbs small differences in the ticks; a beat past the end
      // of the piece throws.
      Chord& chord = notation.chords.at(static_cast<size_t>(std::lround(note.start / score.beatSeconds)));
      if (chord.empty()) {
        chord.push_back(row.key % 12);
      } else {
        addChordTone(chord, row.key);
      }
    } else {
      // Channel 4 becomes voice 1, channel 5 voice 2. As the rows are sorted by channel, the
      // resize can only grow the list and drops no voice.
      const size_t voice = row.channel < kBassChannel ? 0 : row.channel - kChordChannel;
      notation.voices.resize(voice + 1);
      notation.voices[voice].push_back(note);
    }
  }
  // A beat without a chord symbol is still empty and fails here too, so `keysOf` can read
  // `chord[0]` without a test.
  if (std::ranges::any_of(notation.chords, [](const Chord& chord) { return chord.size() < 3; })) {
    throw ContentError(score.name + ": every beat needs a chord symbol of three tones or more");
  }
  return notation;
}

}  // namespace qv::bake
