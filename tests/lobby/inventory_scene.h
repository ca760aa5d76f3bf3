// The real lobby, with items to put into it.
#pragma once

#include "data/sets.h"
#include "items/grants.h"
#include "items/item_cntr.h"
#include "items/item_manager_cntr.h"
#include "items/item_roll.h"
#include "support/main_scene.h"

namespace qv::test {

class InventoryScene : public MainScene {
 protected:
  InventoryScene() {
    for (const PrincessType type : PrincessTypes) GetPrincess(prefs(), type);
    enterLobby();
    driver_.wait(2);
  }

  const ItemCatalog& catalog() { return Item_Manager_Cntr::in(scene()).catalog(); }
  // A rolled piece of the first set from `setNo` on that has the kind.
  Item piece(ItemKind kind, int setNo = 1) {
    while (!catalog().MakeItemByCode(setPieceCode(setNo, kind))) setNo = setNo % SetCount + 1;
    return rollItem(*catalog().MakeItemByCode(setPieceCode(setNo, kind)), {}, driver_.random());
  }
  void put(const std::string& key, const Item& item) { prefs().setString(key, item.GetItemInfoByString()); }
  Item at(const std::string& key) { return Item::stored(prefs(), key); }

  void showPrincess(PrincessType type) { run("send Inventory_Manager OpenPrincessStatus " + nameOf(type)); }

  Object& iconOn(std::string_view slot) { return driver_.iconOn(slot); }
  void tapItem(std::string_view slot) { driver_.tap(iconOn(slot)); }
  void dragItem(std::string_view from, std::string_view to) { driver_.drag(iconOn(from), object(to)); }
};

}  // namespace qv::test
