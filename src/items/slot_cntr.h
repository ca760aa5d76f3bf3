// One place that shows what is stored under one key: in the bag, on a princess, in a team or among the rewards.
// Its object's name says which. It keeps no copy of its item.
#pragma once

#include "data/item.h"
#include "engine/scene/component.h"

namespace qv {

class Item_Cntr;

enum class SlotPlace { Bag, Equipment, Team, Bench, Reward };

// What the move rules know of a slot.
struct SlotKind {
  SlotPlace place = SlotPlace::Reward;
  ItemKind takes = ItemKind::None;                  // of an equipment slot
  BattlePosition position = BattlePosition::Front;  // of a team slot
};

class Slot_Cntr : public Component {
 public:
  static void expose(Operations<Slot_Cntr>& ops);

  std::string SlotName;
  SlotKind SlotType;

  bool isIn(SlotPlace place) const { return SlotType.place == place; }
  bool empty() const;
  Item GetItemInfo() const { return Item::stored(prefs(), SlotName); }

  // The icon that lies on it, or has just been lifted from it.
  Item_Cntr* icon() const;
  void removeIcon();
  // A reward slot shows the chosen dungeon's reward at its difficulty.
  void pointAtReward();

  void SetSelectedSlot();
  // Opens the bag, with marks on what this equipment slot takes.
  void ClickPrincessSlot();
  // What a tap means depends on what lies here: a card opens her status, a box itself, an item its window.
  void OpenItemInfoWindow(std::string_view ItemType);
  void OpenItemBox(Grade ItemClass);

 private:
  friend class Item_Cntr;
  void onCreate() override;
  void onHide() override { closeRewardWindow(); }
  // The window must not go on promising a reward that is no longer on show.
  void closeRewardWindow();

  Handle<Item_Cntr> icon_;
};

}  // namespace qv
