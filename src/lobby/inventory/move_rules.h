// Whether an item or a card may be dropped on a slot, and what is said if not. Nothing here changes anything.
#pragma once

#include "items/slot_cntr.h"

namespace qv {

// One end of a move: a slot and what lies on it.
struct MoveEnd {
  SlotKind slot;
  std::optional<Item> item;
};

struct Verdict {
  enum class Outcome { Allowed, Refused, Redirected } outcome = Outcome::Allowed;
  PrincessType speaker = kHallSpeaker;
  std::string line;  // a refusal without one is silent
};

// The source's item is dropped on the target, whose own item would take its place. `shown` is on the status panel.
Verdict judgeMove(const Prefs& prefs, const Words& words, const MoveEnd& source, const MoveEnd& target,
                  std::optional<PrincessType> shown);

// "Axes are for the Berserker alone.", for the equip button; "" for a kind that nobody wields.
std::string whoWields(const Words& words, ItemKind kind);

}  // namespace qv
