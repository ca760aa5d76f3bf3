/*
 * Leads from a sortie to its waves: chooseFloor picks the index, FloorEnemyList fetches the text
 * of that entry, and wavesOf cuts the text into enemy codes.
 */
#include "tables/floors.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "tables/floor_lists.h"

namespace qv {

std::string FloorEnemyList(Dungeon dungeon, TeamType team, int index) {
  const bool endless = dungeon == Dungeon::UNLIMITED;
  // The endless dungeon is bounded by its modes: 0 for the long run, plus the timed ones.
  if (index < 0 || index >= (endless ? Max_Rank_Dungeon_Mode + 1 : rowOf(dungeon).floors)) return "";
  if (endless) return endlessFloor(index);
  return rowOf(dungeon).chapter == 0 ? firstChapterFloor(dungeon, index) : secondChapterFloor(dungeon, team, index);
}

int chooseFloor(const Sortie& sortie, Random& random) {
  constexpr int kLastFloors = 5;
  if (!sortie.dungeon) return 0;
  if (sortie.dungeon == Dungeon::UNLIMITED) return sortie.mode;
  const int floors = rowOf(*sortie.dungeon).floors;
  // With 50 floors, a count of 3 gives entry 3, the fourth floor, and a count of 50 or more draws
  // from 45 to 49.
  return sortie.clearCount < floors ? sortie.clearCount : random.draw(floors - kLastFloors, floors);
}

std::vector<Wave> wavesOf(std::string_view floor) {
  std::vector<Wave> waves;
  if (floor.empty()) return waves;
  for (const std::string_view wave : split(floor, '*')) {
    const auto codes = split(wave, ':');
    waves.emplace_back(codes.begin(), codes.end());
  }
  return waves;
}

}  // namespace qv
