/*
 * Answers rule questions from the princess, dungeon and grade rows, and from the saved best counts
 * for whether a dungeon is open. The charged cost and the button fill both go through
 * getSkillBehaviorCount, so its check of the slot covers them as well.
 */
#include "data/arithmetic.h"
#include "data/common.h"
#include "data/keys.h"
#include "engine/store/prefs.h"

namespace qv::Common {

int getSkillBehaviorCount(PrincessType type, int slot) { return isSkillSlot(slot) ? rowOf(type).skillCost[slot] : 0; }

int getSkillChargedCount(PrincessType type, int slot) {
  constexpr int kStripSlot = 1, kStripCastSlot = 3;
  return getSkillBehaviorCount(type, type == PrincessType::J && slot == kStripSlot ? kStripCastSlot : slot);
}

float getSkillFillFactor(PrincessType type, int slot) {
  constexpr float kFillByCost[] = {0, 1, 0.5f, 0.33f, 0.25f, 0.2f};
  // The cost is itself the index, so costs in the rows must stay within 0 to 5. A slot outside the
  // five costs 0 and fills nothing.
  return kFillByCost[getSkillBehaviorCount(type, slot)];
}

int getSkillBookCount(PrincessType type, int slot) { return isSkillSlot(slot) ? rowOf(type).bookCost[slot] : 100; }

// The square is clamped before the factor 25, which could otherwise overflow even 64 bits. Level
// 10 needs 100 * 25 + 25 = 2525.
int getExpMaxValue(int level) { return saturated(int64_t{saturated(int64_t{level} * level)} * 25 + 25); }

float getPotionBuffNo(std::string_view potion) {
  constexpr int kPotions = 10;
  for (int number = 1; number <= kPotions; ++number) {
    if (potion == "p_" + std::to_string(number)) return 0.5f;
  }
  return 0;
}

int getMaxStage(std::optional<Dungeon> dungeon) { return dungeon ? rowOf(*dungeon).floors : 0; }

bool getDungeonOpenYN(const Prefs& prefs, Dungeon dungeon) {
  const DungeonRow& row = rowOf(dungeon);
  if (!row.after) return true;
  const int floors = getMaxStage(row.after);
  // For 50 floors this asks for 25 or 49; recordWin never raises the best count beyond floors - 1.
  return prefs.getInt(keys::bestClearCount(*row.after)) >= (row.chapter == 0 ? floors / 2 : floors - 1);
}

int getEnemyBehaviorCountByDungeonType(const Sortie& sortie) {
  if (!sortie.dungeon) return 1;
  const auto [easy, usual, hardest] = rowOf(*sortie.dungeon).startBehavior;
  if (sortie.difficulty <= 1) return easy;
  return sortie.difficulty <= 4 ? usual : hardest;
}

int getUpgradeNo(std::optional<Grade> grade) { return static_cast<int>(indexOf(grade.value_or(Grade::Normal))) + 1; }

}  // namespace qv::Common
