#include "app/components.h"

#include "data/data_manager_cntr.h"
#include "items/item_manager_cntr.h"
#include "story/chat_manager_cntr.h"
#include "tables/enemy_manager_cntr.h"

namespace qv {
namespace {

Registry listComponents() {
  Registry registry;

  // Data, tables and items.
  registry.add<Data_Manager_Cntr>("Data_Manager_Cntr");
  registry.add<Enemy_Manager_Cntr>("Enemy_Manager_Cntr");
  registry.add<Item_Manager_Cntr>("Item_Manager_Cntr");

  // Shell.

  // Story.
  registry.add<Chat_Manager_Cntr>("Chat_Manager_Cntr");

  // Services.

  // Battle and effects.

  // Units.

  // Lobby.

  return registry;
}

}  // namespace

const Registry& gameComponents() {
  static const Registry kRegistry = listComponents();
  return kRegistry;
}

}  // namespace qv
