// The one drag of an icon that can be under way. Slots and icons fill it; the lobby's move reads and clears it.
#pragma once

#include "engine/engine.h"

namespace qv {

class Item_Cntr;
class Slot_Cntr;

// The object that carries everything to do with the player's items, in the lobby and in battle.
inline constexpr std::string_view kInventoryManager = "Inventory_Manager";

class DragState : public Component {
 public:
  static DragState& in(Scene& scene) { return scene[kInventoryManager].require<DragState>(); }
  static void expose(Operations<DragState>& ops) { ops.add("Init", &DragState::Init); }

  // The source is the icon's own slot and the partner the target's own icon, so neither can go stale.
  Handle<Item_Cntr> Draging_Item;
  Handle<Slot_Cntr> Selected_Slot;

  void Init() {
    Draging_Item = nullptr;
    Selected_Slot = nullptr;
  }
};

}  // namespace qv
