/*
 * Gives princesses and boxes by writing into the stored preferences. A princess is made of two
 * flags, her token in a team or bench slot, and a record. GetPrincess adds what a new one needs,
 * while BugFixPrincess writes the flags, the token and the record again for one who may already be
 * owned.
 */
#include "items/grants.h"

#include "data/arithmetic.h"
#include "data/item.h"
#include "data/keys.h"
#include "data/princess.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

// Chapter 1 never drops the books of those who join after it.
constexpr int kLatecomerBooks = 100;

bool isThereFromTheStart(PrincessType type) { return rowOf(type).fromTheStart; }

void markOwned(Prefs& prefs, PrincessType type) {
  prefs.setFlag(keys::owned(type), true);
  prefs.setFlag(keys::online(type), true);
}

// A slot that the player has emptied herself stays empty.
std::string placeFor(const Prefs& prefs, PrincessType type) {
  // A princess with a first place takes it if she is there from the start, whatever is stored
  // there, or if that key was never written. The others go to the bench.
  if (const std::optional<BattlePosition> first = rowOf(type).firstPlace) {
    std::string place = keys::teamSlot(TeamType::A, *first);
    if (isThereFromTheStart(type) || !prefs.has(place)) return place;
  }
  return keys::bench(firstEmptyBenchSlot(prefs));
}

int topLevel(const Prefs& prefs) {
  int level = 0;
  for (const PrincessType type : PrincessTypes) level = std::max(level, Princess::getStat_Princess(prefs, type).LV);
  return level;
}

}  // namespace

void GetPrincess(Prefs& prefs, PrincessType type) {
  // Keeps a second grant from placing her twice or adding another 100 books.
  if (prefs.getFlag(keys::owned(type))) return;
  markOwned(prefs, type);
  prefs.setString(placeFor(prefs, type), teamToken(type));
  if (!isThereFromTheStart(type)) prefs.setString(keys::princess(type), freshPrincessRecord(type, topLevel(prefs)));
  if (rowOf(type).chapter > 1) {
    prefs.addInt(keys::skillBooks(type), kLatecomerBooks);
  }
}

void BugFixPrincess(Prefs& prefs, PrincessType type) {
  markOwned(prefs, type);
  prefs.setString(keys::bench(firstEmptyBenchSlot(prefs)), teamToken(type));
  Princess princess = Princess::getStat_Princess(prefs, type);
  // The class comes from her type, not from the record that was read.
  princess.Class = classOf(type);
  princess.SavePrincessStat(prefs);
}

void GetItemBox(Prefs& prefs, Grade grade) { prefs.setString(keys::bag(firstEmptyBagSlot(prefs)), boxRecord(grade)); }

}  // namespace qv
