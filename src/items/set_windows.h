// A set's pieces and bonuses, laid over the item window that asked for them. On "Item_Manager".
#pragma once

#include "items/item_windows.h"

namespace qv {

class SetWindows : public Component {
 public:
  static SetWindows& in(Scene& scene);
  static void expose(Operations<SetWindows>& ops);

  void CloseSetInfoWindow();
  // The set of the stone on show.
  void ShowSetItemInfoForItemInven();

 private:
  struct Listing {
    int setNo;
    std::optional<Grade> grade;
    ItemKind lastKind;
    std::string_view dash;
  };

  void showSetOf(InfoWindow& window);
  void show(InfoWindow& over, const Listing& listing);
  struct Pieces {
    int rows = 0;
    int armour = 0;  // how many of them are not weapons
  };
  Pieces listPieces(const Object& group, const Listing& listing);
  // Gives how many it lists.
  int listBonuses(const Object& group, const Listing& listing, int mostPieces);
};

}  // namespace qv
