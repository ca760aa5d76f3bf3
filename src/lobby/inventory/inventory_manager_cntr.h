// The lobby's object "Inventory_Manager" carries one small component for each job: the bag, the equipment, moves,
// upgrades and so on. A call by name reaches whichever of them exposes it. This one holds what they all share.
#pragma once

#include "data/princess_types.h"
#include "engine/engine.h"

namespace qv {

class Inventory_Manager_Cntr : public Component {
 public:
  static Inventory_Manager_Cntr& in(Scene& scene);
  static void expose(Operations<Inventory_Manager_Cntr>& ops);

  // The princess on the status panel.
  std::optional<PrincessType> InvPrincessType;

  // A child of "CanvasInv".
  Object& panel(std::string_view name) const { return (*CanvasInv)[name]; }
  // The lobby is blurred behind the status panel, the bag and the formation.
  void CheckBlur();
  // Everything on screen that depends on what the princess shown wears.
  void refreshPrincess();

 private:
  void onCreate() override { CanvasInv = scene()["CanvasInv"]; }
  bool panelOpen(std::string_view name) const;

  Handle<Object> CanvasInv;
};

// One of those components. It is listed in app/components.cpp and named in the object's `script`, after the manager.
class InventoryPart : public Component {
 protected:
  template <class Part>
  Part& part() const {
    return object().require<Part>();
  }
  Inventory_Manager_Cntr& manager() const { return part<Inventory_Manager_Cntr>(); }
};

}  // namespace qv
