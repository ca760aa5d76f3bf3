// What a sensible player does with her winnings between two sorties.
#pragma once

#include "campaign/lobby.h"
#include "data/princess.h"

namespace qv::campaign {

// Spends points and books, hands out the bag, breaks up what nobody wants, and upgrades what is worn.
void strengthen(Driver& driver);
// Breaks up everything in the bag. Both leave a status screen open.
void emptyBag(Driver& driver);

// How good a totalled record is. Only comparisons mean anything.
float prowess(const Princess& princess);
// The attribute that her next point goes to.
Stat nextAttribute(const Princess& stored);
// The skill that her next books go to; none when she has mastered them all.
std::optional<int> nextSkill(const Princess& stored);

}  // namespace qv::campaign
