/*
 * Builds a skill's description from its pattern: each w becomes the next translated piece of text,
 * N and M become figures that grow with the skill's level, and other symbols are copied.
 */
#include <fmt/core.h>

#include "data/common.h"
#include "data/princess.h"
#include "engine/core/numbers.h"
#include "engine/core/words.h"

namespace qv::Common {

std::string getSkillDesc(const Words& words, const Prefs& prefs, PrincessType type, int slot, int plusLevels) {
  if (!isSkillSlot(slot)) return "";
  const SkillText& description = rowOf(type).skills[slot].text;
  // Added in 64 bits, so that a large level plus plusLevels cannot overflow an int. The level
  // includes what worn gear adds.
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
