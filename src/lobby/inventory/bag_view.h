// The bag on screen: opening and closing it, its icons, scrolling and sorting.
#pragma once

#include "items/slot_cntr.h"
#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class BagView : public InventoryPart {
 public:
  static void expose(Operations<BagView>& ops);

  // Rebuilds a bag that is open.
  void OpenInventory();
  void CloseInventory(bool withSound);
  void ButtonClick_OpenInventory();

  // From 1.
  Slot_Cntr& slot(int number) const { return *slots_.at(static_cast<size_t>(number - 1)); }

  void CommonInvScroll(std::string_view Type);
  // "SetNo", "Value" or "Type"; anything else only closes the gaps.
  void AlignItem(std::string_view AlignType);

  // Marks the items that fit the equipment slot last tapped, in the bag and on the princess.
  void ShowSameTypeItem();
  void UnShowSameTypeItem() { markItems(ItemKind::None); }

 private:
  void onCreate() override;
  void LoadInvItem();
  void checkScrollBounds();
  void markItems(ItemKind kind);

  Handle<Object> InvCommon;
  Handle<ScrollView> list_;
  std::vector<Slot_Cntr*> slots_;
};

}  // namespace qv
