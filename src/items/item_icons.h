// Makes every icon: each lies on a slot (an object with Slot_Cntr) and replaces the one that lay there.
#pragma once

#include "items/item_cntr.h"

namespace qv {

// What the slot's key holds, to be dragged and tapped. None for an empty slot.
Item_Cntr* showItem(Slot_Cntr& slot);

// A princess's card. The caller gives its "Img_Item" her picture.
Item_Cntr& makeCard(Object& slot);

enum class RewardLook {
  Preview,  // on the map: what it is, but not how good
  Result,   // won: with its value and options
};

// The chosen dungeon's reward for that slot, whose frame takes its grade's colour. Rewards cannot be dragged.
Item_Cntr* showReward(Object& slot, RewardLook look);
// The same for books and stones.
Item_Cntr* showCountedReward(Object& slot, int count);

}  // namespace qv
