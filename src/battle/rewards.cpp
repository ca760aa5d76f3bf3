/*
 * Writes a battle's outcome into the saved preferences. payRewards looks up what was stored for
 * the sortie's dungeon and difficulty and adds it to the bag, books and stones. recordWin and
 * recordLoss move the dungeon's clear count, with hasNextFloor deciding whether a win may raise
 * it. BonusGold carries its roll from RewardGoldOnOff to ClickRewardGold, so the roll has to come
 * first.
 */
#include "battle/rewards.h"

#include <utility>

#include "data/arithmetic.h"
#include "data/common.h"
#include "data/item.h"
#include "data/keys.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

struct GoldOdds {
  int perDifficulty, perMultiplier;
};
// clang-format off
constexpr EnumArray<Dungeon, GoldOdds> kGoldOdds = {{{
    {1, 5}, {1, 5}, {1, 6}, {2, 6}, {2, 7}, {2, 7}, {3, 8}, {3, 8}, {3, 9}, {3, 9},           // A to I, Z
    {0, 0},                                                                                   // endless
    {4, 10}, {4, 11}, {4, 12}, {5, 13}, {5, 14}, {5, 15}, {6, 16}, {6, 17}, {6, 18}, {7, 19}  // J to S
}}};
// clang-format on

}  // namespace

// Each call pays in full, so it belongs once to a win.
void payRewards(Prefs& prefs, const Sortie& sortie) {
  if (!sortie.dungeon) return;
  const auto material = [&](int slot) {
    return Item::stored(prefs, keys::rewardMaterial(slot, *sortie.dungeon, sortie.difficulty));
  };
  // Any set number that is given counts, 0 too; a stone without one adds nothing.
  const auto stoneSet = [&](int slot) -> std::optional<int> {
    std::string setNo;
    RecordReader(prefs.getString(keys::rewardMaterial(slot, *sortie.dungeon, sortie.difficulty)),
                 RecordReader::EmptyValues::Skipped)("SetNo", setNo);
    return parseInt(setNo);
  };
  // Slots 1 and 2 name an item and a book, slots 3 and 4 the stones. The free bag slot is looked
  // up again for each item, since the first may have filled one; with 0 the item is skipped but
  // books and stones are still paid.
  for (const int slot : {1, 2}) {
    if (const int free = firstEmptyBagSlot(prefs)) {
      prefs.setString(keys::bag(free), prefs.getString(keys::rewardItem(slot, *sortie.dungeon, sortie.difficulty)));
    }
    const std::string book = material(slot).Code;
    for (const PrincessType type : PrincessTypes) {
      if (book == skillBookCode(type)) prefs.addInt(keys::skillBooks(type), booksEarned(sortie));
    }
    if (const std::optional<int> set = stoneSet(slot + 2)) prefs.addInt(keys::stones(*set), stonesEarned(sortie));
  }
}

bool hasNextFloor(const Sortie& sortie) {
  // With 50 floors a count of 48 has a next floor and 49 has none. Without a dungeon the limit is
  // -1, which no count from 0 up is below.
  return sortie.dungeon != Dungeon::UNLIMITED && sortie.clearCount < Common::getMaxStage(sortie.dungeon) - 1;
}

void recordWin(Prefs& prefs, const Sortie& sortie) {
  if (sortie.dungeon == Dungeon::UNLIMITED) return;
  prefs.addInt(keys::Day, 1);
  if (!hasNextFloor(sortie)) return;
  const int cleared = sortie.clearCount + 1;
  prefs.setInt(keys::clearCount(sortie.dungeon.value()), cleared);
  const std::string best = keys::bestClearCount(sortie.dungeon.value());
  // The best count only rises. Dungeons open by it, so a loss, which lowers the other count,
  // closes none.
  if (prefs.getInt(best) < cleared) prefs.setInt(best, cleared);
}

void recordLoss(Prefs& prefs, const Sortie& sortie) {
  if (sortie.clearCount >= 1) prefs.setInt(keys::clearCount(sortie.dungeon.value()), sortie.clearCount - 1);
}

int bonusGoldChance(const Sortie& sortie) {
  const GoldOdds odds = sortie.dungeon ? kGoldOdds[*sortie.dungeon] : GoldOdds{};
  // Difficulty 2 and multiplier 3 on the odds {1, 5} give 2 + 15 = 17, so the rolls 0 to 16 win.
  return saturated(int64_t{odds.perDifficulty} * sortie.difficulty + int64_t{odds.perMultiplier} * sortie.multiplier);
}

bool BonusGold::RewardGoldOnOff(const Sortie& sortie, Random& random) {
  GoldReward_YN = random.draw(0, 101) < bonusGoldChance(sortie);
  return GoldReward_YN;
}

void BonusGold::ClickRewardGold(Prefs& prefs) {
  // The exchange runs only after a winning roll and marks the gold as given, so a second click
  // adds nothing.
  if (GoldReward_YN && !std::exchange(GoldGive_YN, true)) prefs.addInt(keys::Gold, 1);
}

}  // namespace qv
