/*
 * Gathers the chosen sortie from the preferences and works out how many books and stones it earns.
 */
#include "data/dungeons.h"

#include <algorithm>

#include "data/arithmetic.h"
#include "data/keys.h"
#include "engine/store/prefs.h"

namespace qv {

Sortie Sortie::stored(const Prefs& prefs) {
  Sortie sortie{.dungeon = named<Dungeon>(prefs.getString(keys::DungeonType)),
                .chapter = prefs.getInt(keys::DungeonChapter),
                .multiplier = prefs.getInt(keys::Multy_Count)};
  // Difficulty and clear count are saved under the dungeon's own keys, so without a known dungeon
  // they keep their defaults.
  if (!sortie.dungeon) return sortie;
  sortie.difficulty = prefs.getInt(keys::difficulty(*sortie.dungeon));
  sortie.clearCount = std::max(0, prefs.getInt(keys::clearCount(*sortie.dungeon)));
  if (sortie.dungeon == Dungeon::UNLIMITED) sortie.mode = prefs.getInt(keys::Rank_Dungeon_Mode);
  return sortie;
}

int booksEarned(const Sortie& sortie) { return sortie.multiplier; }

int stonesEarned(const Sortie& sortie) {
  const bool knownChapter = sortie.chapter >= 0 && sortie.chapter < TotalChapterCount;
  // Multiplier 3, difficulty 2 and chapter 1 earn 3 * (2 + 1 + 1) = 12 stones; an unknown chapter
  // earns none.
  return knownChapter ? saturated(sortie.multiplier * (int64_t{sortie.difficulty} + 1 + sortie.chapter)) : 0;
}

}  // namespace qv
