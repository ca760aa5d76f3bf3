// What the player is given outside battle rewards: princesses and boxes.
// With no slot free, the gift goes under slot number 0, which nothing shows.
#pragma once

#include "data/princess_types.h"

namespace qv {

class Prefs;

// Makes her the player's, at the level of the strongest princess. Does nothing if she already is.
void GetPrincess(Prefs& prefs, PrincessType type);
// Puts her on the bench and rewrites her record from what can be read of it. The caller has emptied the team slots.
void BugFixPrincess(Prefs& prefs, PrincessType type);

void GetItemBox(Prefs& prefs, Grade grade);

}  // namespace qv
