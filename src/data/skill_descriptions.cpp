#include <fmt/core.h>

#include "data/common.h"
#include "data/princess.h"
#include "engine/core/numbers.h"
#include "engine/core/words.h"

namespace qv::Common {
namespace {

// A number that grows with the skill's level.
struct Figure {
  float perLevel;
  float base;
};

// The percentage of an attack that gains the usual damage per level `times` over.
constexpr Figure damage(float times, float base) { return {DamageUpBySkillLevel * 100 * times, base}; }

// In the pattern, "w" is the description's next word, "N" and "M" are the two figures, and the rest stands as it is.
struct Description {
  std::string_view pattern;
  Figure n;
  Figure m;
};

// clang-format off
constexpr Description kDescriptions[TotalPrincessCount][kSkillSlots] = {
    // A
    {{"wN% w", damage(1, 100)}, {"ww N% w", {1, 20}}, {"ww N% w", damage(1, 120)},
     {"wN% w M% w", damage(1, 100), {1, 50}}, {"ww N% w", {1, 20}}},
    // B
    {{"wN% w", damage(1, 100)}, {"ww N% w", {1, 50}}, {"ww N% w", damage(3, 150)},
     {"ww N% w", {1, 20}}, {"ww N%,M% w", damage(5, 400), damage(5, 200)}},
    // C
    {{"wN% w", damage(1, 100)}, {"ww N% w", {1, 20}}, {"ww N% w", {1, 30}},
     {"wN% w", damage(3, 240)}, {"ww N% w N% w", damage(1, 100)}},
    // D
    {{"wN % w", damage(1, 100)}, {"ww N% w", {1, 20}}, {"ww N% w", damage(1, 100)},
     {"ww N% w", {1, 20}}, {"wN% w", damage(5, 500)}},
    // E
    {{"wN% w", damage(1, 100)}, {"w N% w", {-1, 40}}, {"ww N% w", damage(1, 150)},
     {"ww N% w", {1, 50}}, {"ww N% w", damage(5, 300)}},
    // F
    {{"wN% w", damage(1, 100)}, {"wN% w", damage(1, 200)}, {"ww N% w", {1, 30}},
     {"ww N % w N% w", {1, 20}}, {"ww N%,M% w", damage(5, 250), damage(5, 500)}},
    // G
    {{"wN% w", damage(1, 100)}, {"ww N% w", {1, 30}}, {"ww N% w", damage(2, 120)},
     {"w Nw", {1, 2}}, {"ww N% w", damage(7, 420)}},
    // H
    {{"wN% w", damage(1, 100)}, {"wN% w", damage(1, 200)}, {"wN% w", damage(5, 100)},
     {"ww N% w", damage(5, 150)}, {"ww N% w", {1, 30}}},
    // I
    {{"w N% w", {0.5f, 10}}, {"w N% w", {0.5f, 5}}, {"w N% w", {1, 10}},
     {"w N% w", {1, 10}}, {"ww N% w", {0.5f, 5}}},
    // J
    {{"wN% w", damage(1, 100)}, {"w"}, {"ww N% w", damage(10, 100)},
     {"w N w", {2, 10}}, {"w N% w", {0.1f, 3}}},
    // K
    {{"wN% w", damage(4, 80)}, {"ww N% w", damage(12, 240)}, {"ww N% w", damage(1, 100)},
     {"w N w", {1, 1}}, {"ww N% w", {0.5f, 5}}},
    // L
    {{"wN% w", damage(1, 100)}, {"ww N% w", {1, 30}}, {"wN% w", damage(10, 100)},
     {"ww N% w", damage(10, 100)}, {"ww N% w", {1, 50}}},
};
// clang-format on

}  // namespace

std::string getSkillDesc(const Words& words, const Prefs& prefs, PrincessType type, int slot, int plusLevels) {
  if (!isSkillSlot(slot)) return "";
  const Description& description = kDescriptions[indexOf(type)][slot];
  const auto level = static_cast<float>(int64_t{Princess::getAllStat(prefs, type).Skill_Level[slot]} + plusLevels);
  std::string text;
  int piece = 0;
  for (const char symbol : description.pattern) {
    if (symbol == 'w') {
      text += words.text(fmt::format("SKILL_DESC_{}_{}_{}", nameOf(type), slot, ++piece));
    } else if (symbol == 'N' || symbol == 'M') {
      const Figure& figure = symbol == 'N' ? description.n : description.m;
      text += floatText(level * figure.perLevel + figure.base);
    } else {
      text += symbol;
    }
  }
  return text;
}

}  // namespace qv::Common
