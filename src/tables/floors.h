// Who is fought on which floor. A floor is a text: waves joined by "*", each one to three enemy codes joined by ":".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/dungeons.h"
#include "data/princess_types.h"

namespace qv {

class Random;

// Entry `index` of a dungeon's list, "" outside it. The endless dungeon has one entry per mode.
// Only chapter 2 has a list for each team.
std::string FloorEnemyList(Dungeon dungeon, TeamType team, int index);

// The entry that a sortie fights: the next floor, or for a count past the end one of the last five at random.
int chooseFloor(const Sortie& sortie, Random& random);

// The enemy codes of each wave, front first. An empty floor has no waves.
using Wave = std::vector<std::string>;
std::vector<Wave> wavesOf(std::string_view floor);

}  // namespace qv
