// Rewards are rolled ahead, once a day, so that the map can show what a battle will give.
#pragma once

#include "items/catalog.h"

namespace qv {

// Rolls the chapter chosen on the map if the day is new, and chapter 2 if it has never been rolled.
void MakeRewardItem_Step_1(const ItemCatalog& catalog, Prefs& prefs, Random& random);
// Rewrites every reward of chapter 1 or 2. What the catalog cannot supply is left empty.
void MakeRewardItem_Step_2(const ItemCatalog& catalog, Prefs& prefs, Random& random, int chapter);

}  // namespace qv
