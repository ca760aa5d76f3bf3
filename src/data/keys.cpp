/*
 * Builds the store's keys from fixed text, table names and numbers. Longer keys grow out of
 * shorter ones, so a change to one prefix moves the keys built on it too. The text is the saved
 * format itself: after a changed spelling or a renamed table row, values stored under the old key
 * are no longer found.
 */
#include "data/keys.h"

#include <fmt/core.h>

namespace qv::keys {

std::string princess(PrincessType type) { return "Princess_" + nameOf(type); }
std::string owned(PrincessType type) { return princess(type) + "_Have_YN"; }
std::string online(PrincessType type) { return princess(type) + "_Online_YN"; }
std::string skin(PrincessType type) { return princess(type) + "_Skin"; }
// Skin 2 of A gives "Princess_A_Skin_2_Have_YN".
std::string skinOwned(PrincessType type, int number) { return fmt::format("{}_{}_Have_YN", skin(type), number); }

std::string bag(int number) { return fmt::format("Inv_{}", number); }
std::string equipment(PrincessType type, EquipSlot slot) { return nameOf(slot) + "_" + nameOf(type); }
std::string bench(int number) { return fmt::format("InvBatchPrincess_{}", number); }
std::string teamSlot(int number) { return fmt::format("InvBatchPrincess_Battle_{}", number); }
// Back in team B is 1 * 5 + 2, plus 1 because slots count from 1: "InvBatchPrincess_Battle_8".
std::string teamSlot(qv::TeamType team, BattlePosition position) {
  return teamSlot(static_cast<int>(indexOf(team) * kTeamSize + indexOf(position)) + 1);
}

// Goes by her class, not her letter: for A it is "SkillBook_Count_BigSword".
std::string skillBooks(PrincessType type) { return "SkillBook_Count_" + classOf(type); }
std::string stones(int setNo) { return fmt::format("Material_Count_{}", setNo); }

std::string difficulty(Dungeon dungeon) { return "DungeonDifficulty_" + nameOf(dungeon); }
std::string clearCount(Dungeon dungeon) { return "DungeonClearCount_" + nameOf(dungeon); }
std::string bestClearCount(Dungeon dungeon) { return clearCount(dungeon) + "_Max"; }
std::string bestDamage(int mode) { return fmt::format("Max_Damage_Mode_{}", mode); }
std::string bossKills(std::string_view enemyType) { return fmt::format("{}_KillCount", enemyType); }

std::string rewardItem(int slot, Dungeon dungeon, int difficulty) {
  return fmt::format("InvRewardItem_{}_{}_{}", slot, nameOf(dungeon), difficulty);
}
std::string rewardMaterial(int slot, Dungeon dungeon, int difficulty) {
  return fmt::format("InvRewardMeterial_{}_{}_{}", slot, nameOf(dungeon), difficulty);
}

std::string trash(Grade grade) { return "Trash_" + nameOf(grade) + "_YN"; }

}  // namespace qv::keys
