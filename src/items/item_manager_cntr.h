// The catalog of the scene's language, and everything that is made from it or given away. In the lobby and in battle.
#pragma once

#include "data/dungeons.h"
#include "engine/engine.h"
#include "items/catalog.h"

namespace qv {

class Item_Manager_Cntr : public Component {
 public:
  static Item_Manager_Cntr& in(Scene& scene) { return scene["Item_Manager"].require<Item_Manager_Cntr>(); }
  static void expose(Operations<Item_Manager_Cntr>& ops);

  // From the end of the creation step on.
  const ItemCatalog& catalog() const { return *catalog_; }
  // A box has no dungeon. Gives nothing when the catalog has no usable item of that grade.
  std::optional<Item> MakeItemByClass(Grade grade, std::optional<Dungeon> dungeon = std::nullopt);

 private:
  void onCreate() override { LoadItemXML(); }
  void onStart() override;
  void LoadItemXML();

  const ItemCatalog* catalog_ = nullptr;
};

}  // namespace qv
