// The picture of every skill, for the action menus and the skill window alike.
#pragma once

#include "data/princess_types.h"

namespace qv {

inline std::string skillIcon(std::string_view code) { return "Sprite/Item/Skill/" + std::string(code); }

inline std::string skillIcon(PrincessType type, int slot) {
  return skillIcon(rowOf(type).skills.at(static_cast<size_t>(slot)).icon);
}

}  // namespace qv
