// The panel on which the two teams and the bench are laid out. Moving a card is ItemMoves' business.
#pragma once

#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class Formation : public InventoryPart {
 public:
  static void expose(Operations<Formation>& ops);

  void OpenBatch();
  void CloseBatch();
  // Sends whoever may not fight to the bench, and lays a card on every slot that holds a token.
  void LoadInvBatch();
  // After a change of outfit.
  void refreshCards();

 private:
  Object& panel() const { return manager().panel("InvBatch"); }
  void benchIfAway(const std::string& key);
  void layCard(const std::string& key);
  void showDestination();
};

}  // namespace qv
