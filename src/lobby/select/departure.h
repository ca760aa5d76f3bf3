// The last step from the lobby into a battle: the checks, and the walk through the door.
#pragma once

#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

// Whether the bag can take a battle's rewards. If not, a princess says so.
bool askForRoomInBag(Scene& scene);

class Departure : public InventoryPart {
 public:
  static void expose(Operations<Departure>& ops);

  void EnterDungeon();
  void Invoke_EnterDungeon();

 private:
  // Says what is wrong, if anything.
  bool checkReadiness();
  bool hasFighter(TeamType team) const;
  void depart();
};

}  // namespace qv
