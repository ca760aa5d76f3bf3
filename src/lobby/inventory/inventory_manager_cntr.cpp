/*
 * Keeps track of the princess on show and redraws what depends on her. Components that change a
 * worn item write the record first and then call refreshPrincess, which reaches the other parts by
 * messages to the shared object.
 */
#include "lobby/inventory/inventory_manager_cntr.h"

#include "items/drag_state.h"
#include "lobby/inventory/worn_sets.h"

namespace qv {

Inventory_Manager_Cntr& Inventory_Manager_Cntr::in(Scene& scene) {
  return scene[kInventoryManager].require<Inventory_Manager_Cntr>();
}

void Inventory_Manager_Cntr::expose(Operations<Inventory_Manager_Cntr>& ops) {
  ops.add("CheckBlur", &Inventory_Manager_Cntr::CheckBlur);
}

bool Inventory_Manager_Cntr::panelOpen(std::string_view name) const {
  const Object* found = CanvasInv->child(name);
  // A panel that is not found counts as closed.
  return found && found->active();
}

void Inventory_Manager_Cntr::CheckBlur() {
  scene().camera()->blur = panelOpen("InvPrincess") || panelOpen("InvCommon") || panelOpen("InvBatch");
}

void Inventory_Manager_Cntr::refreshPrincess() {
  if (!InvPrincessType) return;
  object().send("ShowPrincessInfo", nameOf(*InvPrincessType));
  // Sent only while the skill panel is open, so that a refresh does not open it.
  if (panelOpen("InvSkill")) object().send("OpenSkillWindow", nameOf(*InvPrincessType));
  object().require<WornSets>().SetApplyInfoWindow();
}

}  // namespace qv
