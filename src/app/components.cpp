#include "app/components.h"

#include "story/chat_manager_cntr.h"

namespace qv {
namespace {

Registry listComponents() {
  Registry registry;

  // Data, tables and items.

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
