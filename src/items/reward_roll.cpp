/*
 * Rolls the rewards of a chapter and stores each as a record under its slot, dungeon and
 * difficulty. Step 1 decides which chapters are due and calls step 2, which passes a maker for
 * items, books and stones to fillPair. Old records are overwritten, also by an empty one when a
 * maker gives nothing.
 */
#include "items/reward_roll.h"

#include "data/keys.h"
#include "engine/core/random.h"
#include "engine/store/prefs.h"
#include "items/item_roll.h"

namespace qv {
namespace {

// Books and stones share the rewardMaterial keys: books take slots 1 and 2, stones 3 and 4.
constexpr int kFirstBookSlot = 1;
constexpr int kFirstStoneSlot = 3;

std::string recordOf(const auto& item) { return item ? item->GetItemInfoByString() : ""; }

// Fills two slots for every difficulty with what make(grade) gives; with `once`, all difficulties share a draw.
void fillPair(Prefs& prefs, Dungeon dungeon, auto key, int firstSlot, bool once, auto make) {
  // The record is declared outside the difficulty loop so that a shared draw carries over. It is
  // then made with the grade of difficulty 0, while the two slots still get a draw each.
  for (const int slot : {firstSlot, firstSlot + 1}) {
    std::string record;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
      if (difficulty == 0 || !once) record = recordOf(make(rowOf(dungeon).rewardGrade[difficulty]));
      prefs.setString(key(slot, dungeon, difficulty), record);
    }
  }
}

}  // namespace

void MakeRewardItem_Step_1(const ItemCatalog& catalog, Prefs& prefs, Random& random) {
  // This one record tells whether chapter 2 has been rolled; an empty one counts as not yet.
  if (prefs.getString(keys::rewardItem(1, Dungeon::J, 0)).empty()) MakeRewardItem_Step_2(catalog, prefs, random, 2);
  const int day = prefs.getInt(keys::Day);
  const int chosen = prefs.getInt(keys::DungeonChapter);
  // An invalid chapter returns without marking the day, so a valid choice later the same day still
  // gets its roll.
  if (prefs.getInt(keys::DayReward) == day || chosen < 0 || chosen >= TotalChapterCount) return;
  // The stored chapter counts from 0, while step 2 counts from 1.
  MakeRewardItem_Step_2(catalog, prefs, random, chosen + 1);
  prefs.setInt(keys::DayReward, day);
}

void MakeRewardItem_Step_2(const ItemCatalog& catalog, Prefs& prefs, Random& random, int chapter) {
  if (chapter != 1 && chapter != 2) return;
  const auto books = chapter == 1 ? Chapter1SkillBookTypes : Chapter2SkillBookTypes;
  for (const Dungeon dungeon : chapter == 1 ? BossTypes : BossTypes_Chapter_2) {
    const bool endless = dungeon == Dungeon::UNLIMITED;
    fillPair(prefs, dungeon, keys::rewardItem, 1, endless,
             [&](Grade grade) { return MakeItemByClass(catalog, prefs, random, grade, dungeon); });
    // Books ignore the grade and are drawn anew for each difficulty, even in the endless dungeon.
    fillPair(prefs, dungeon, keys::rewardMaterial, kFirstBookSlot, false,
             [&](Grade) { return catalog.MakeSkillBoockByCode(random.pick(books)); });
    fillPair(prefs, dungeon, keys::rewardMaterial, kFirstStoneSlot, endless,
             [&](Grade grade) { return catalog.MakeMaterialByClass(grade, random); });
  }
}

}  // namespace qv
