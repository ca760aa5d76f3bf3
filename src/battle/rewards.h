// What a battle's result does to the player's progress, bag and purse.
#pragma once

#include "data/dungeons.h"

namespace qv {

class Prefs;
class Random;

void payRewards(Prefs& prefs, const Sortie& sortie);
void recordWin(Prefs& prefs, const Sortie& sortie);
void recordLoss(Prefs& prefs, const Sortie& sortie);
bool hasNextFloor(const Sortie& sortie);

// The winning rolls among 0 to 100.
int bonusGoldChance(const Sortie& sortie);

// The one gold that a win may pay: rolled when the battle begins, paid at most once.
class BonusGold {
 public:
  bool RewardGoldOnOff(const Sortie& sortie, Random& random);
  void ClickRewardGold(Prefs& prefs);

 private:
  bool GoldReward_YN = false;
  bool GoldGive_YN = false;
};

}  // namespace qv
