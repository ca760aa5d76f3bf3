// The stones and skill books that the player holds, listed over the bag.
#pragma once

#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class GoodsPanel : public InventoryPart {
 public:
  static void expose(Operations<GoodsPanel>& ops);

  // "Material" or "SkillBook". The button of the list on view closes it.
  void ButtonClick_OpenItemInven(std::string_view ItemType);
  void OpenItemInven(std::string_view ItemType);
  void CloseItemInven();
  // For the closing of the bag that it lies on, which leaves no book on show either.
  void putAway();
  void ShowSkillBookInfo(std::string_view PrincessClass);
  void ShowMaterialInfo(int Setno);

 private:
  void onCreate() override;
  void lightTab(std::string_view ItemType);

  Handle<Object> InvItem;
  Handle<ScrollView> view_;
};

}  // namespace qv
