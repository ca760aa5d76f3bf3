// The item window and the compare window, and what each of them shows. On "Inventory_Manager", in lobby and battle.
#pragma once

#include "items/info_window.h"

namespace qv {

// What the windows need of the equipment panel, which only the lobby has.
class Wardrobe {
 public:
  virtual bool princessShown() const = 0;
  // Where she wears that kind; of two hands that take it, the main one. None if she has no such slot.
  virtual Slot_Cntr* slotFor(ItemKind kind) const = 0;
  // Lights the slots that take that kind, and no others.
  virtual void markSlotsFor(ItemKind kind) = 0;

 protected:
  ~Wardrobe() = default;
};

class ItemWindows : public Component {
 public:
  static ItemWindows& in(Scene& scene);
  static void expose(Operations<ItemWindows>& ops);

  // The kind of the equipment slot last tapped.
  ItemKind ClickedSlotType = ItemKind::None;
  // Whose item the upgrade's confirm window stands for.
  InfoWindow* UpgradeType = &info_;

  InfoWindow& info() { return info_; }
  InfoWindow& compare() { return compare_; }
  Wardrobe* wardrobe() const;
  // The set of the stone on show, or 0.
  int SelectedMaterialNo() const { return info_.stone(); }

  // An item of the bag brings the one that is worn in its place with it.
  void open(Slot_Cntr& slot, ItemView view);
  // Alone, in the middle of the screen.
  void showGoods(const Goods& goods);
  void showStone(int setNo);
  // After the slot's record has changed: its icon, and each window that shows it.
  void refresh(Slot_Cntr& slot);
  void NotNew();
  // Marks the equipment slots that take the item of that slot. In battle there are none.
  void ShowEquipSlot(const Slot_Cntr* source);
  void UnShowEquipSlot() { ShowEquipSlot(nullptr); }
  void CloseItemInfoWindow();

 private:
  void onCreate() override;

  InfoWindow info_, compare_;
};

std::string stoneSprite(int setNo);

// Lets every operation of a window's buttons be exposed twice: "LockOnItem" and "LockOnItem_Princess".
struct WindowSide {
  std::string_view suffix;
  InfoWindow& (ItemWindows::*window)();

  std::string name(std::string_view operation) const { return std::string(operation) + std::string(suffix); }
  InfoWindow& of(Scene& scene) const { return (ItemWindows::in(scene).*window)(); }
};
inline constexpr WindowSide kWindowSides[] = {{"", &ItemWindows::info}, {"_Princess", &ItemWindows::compare}};

}  // namespace qv
