// The three kinds of floor list behind FloorEnemyList. The index must lie within the list.
#pragma once

#include <string>

#include "data/dungeons.h"
#include "data/princess_types.h"

namespace qv {

std::string firstChapterFloor(Dungeon dungeon, int index);
std::string endlessFloor(int mode);
std::string secondChapterFloor(Dungeon dungeon, TeamType team, int index);

}  // namespace qv
