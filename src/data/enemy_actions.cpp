/*
 * Parses the bands of an enemy's file row and looks them up by roll. readBands accepts only bands
 * in rising order that end at 99, and bandOf relies on that order to find the right one by its
 * upper end alone.
 */
#include "data/enemy_actions.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "engine/core/lookup.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace qv {
namespace {

// The words after a band's points. Returns what is wrong, or "".
std::string readExtras(std::span<const std::string_view> words, Band& band) {
  for (const std::string_view word : words) {
    if (word == "retested") {
      band.retested = true;
    } else if (word.starts_with("refund=")) {
      const std::optional<float> refund = parseFloat(word.substr(7));
      if (!refund) return fmt::format("{} is no refund", word);
      band.refund = *refund;
    } else if (const std::optional<Need> need = named<Need>(word)) {
      // Needs do not add up: a band holds one, and a later word replaces an earlier.
      band.need = *need;
    } else {
      return fmt::format("{} is no need", word);
    }
  }
  return "";
}

}  // namespace

// "69 1 1, 99 2 1" gives skill 1 the rolls 0 to 69 and skill 2 the rolls 70 to 99. After a fault,
// `bands` still holds those read before it, so the returned text must be checked.
std::string readBands(std::string_view text, std::vector<Band>& bands) {
  bands.clear();
  if (trim(text).empty()) return "there are none";
  // One below the lowest roll, so the first band may end at 0 but not at a negative number.
  int lastRoll = -1;
  for (const std::string_view written : split(text, ',')) {
    const std::vector<std::string_view> words = splitWords(written);
    Band band{};
    // The count is tested first, since words[0] to words[2] and the subspan below need three
    // words.
    const std::optional<int> roll = words.size() >= 3 ? parseInt(words[0]) : std::nullopt;
    const std::optional<float> points = words.size() >= 3 ? parseFloat(words[2]) : std::nullopt;
    if (!roll || !points || *points < 0) {
      return fmt::format(R"(band "{}" is not "last roll, skill, points")", trim(written));
    }
    if (*roll <= lastRoll) return fmt::format("band \"{}\" does not end after the one before", trim(written));
    if (*roll > 99) return fmt::format("band \"{}\" ends past 99", trim(written));
    band.lastRoll = lastRoll = *roll;
    band.skill = words[1];
    band.points = *points;
    if (std::string fault = readExtras(std::span(words).subspan(3), band); !fault.empty()) return fault;
    bands.push_back(std::move(band));
  }
  if (lastRoll != 99) return "the last band does not end at 99";
  return "";
}

// The first band that reaches the roll wins. The pointer is into `bands` and lasts only until that
// vector changes.
const Band* ActionRow::bandOf(int roll) const {
  return findIf(bands, [&](const Band& one) { return roll <= one.lastRoll; });
}

float ActionRow::dearest() const {
  float most = 0;
  for (const Band& band : bands) most = std::max(most, band.points);
  return most;
}

// A one-character skill such as "2" becomes "skill_2"; longer names such as kRaiseGuard are
// triggers already.
std::string triggerOf(std::string_view skill) { return (skill.size() == 1 ? "skill_" : "") + std::string(skill); }

}  // namespace qv
