// The picture of every skill, for the action menus and the skill window alike.
#pragma once

#include "data/princess_types.h"

namespace qv {

inline std::string skillIcon(std::string_view code) { return "Sprite/Item/Skill/" + std::string(code); }

inline std::string skillIcon(PrincessType type, int slot) {
  constexpr std::array<std::string_view, kSkillSlots> kCodes[TotalPrincessCount] = {
      {"Skill_164", "Skill_162", "Skill_104", "Skill_035", "Skill_121"},
      {"Skill_164", "Skill_034", "Skill_046", "Skill_156", "Skill_085"},
      {"Skill_154", "Skill_020", "Skill_153", "Skill_161", "Skill_029"},
      {"Skill_164", "Skill_140", "Skill_049", "Skill_039", "Skill_163"},
      {"Skill_164", "Skill_044", "Skill_069", "DEFUP", "Skill_081"},
      {"Skill_164", "Skill_053", "Skill_134", "Skill_165", "Skill_100"},
      {"Skill_164", "DefenceStart", "Skill_096", "Skill_034_2", "Skill_098"},
      {"Skill_164", "Skill_053", "Skill_144", "Skill_102", "Skill_126"},
      {"Skill_048", "Skill_097", "Skill_070", "Skill_042", "Skill_018"},
      {"Skill_164", "Skill_172", "Skill_155", "Skill_045", "Skill_015"},
      {"Skill_154", "Skill_092", "Skill_076", "Skill_171", "Skill_173"},
      {"Skill_164", "DefenceStart", "Skill_212", "Skill_213", "HurtBy"},
  };
  return skillIcon(kCodes[indexOf(type)].at(static_cast<size_t>(slot)));
}

}  // namespace qv
