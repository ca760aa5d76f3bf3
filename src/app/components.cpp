#include "app/components.h"

namespace qv {
namespace {

Registry listComponents() {
  Registry registry;

  // Data, tables and items.

  // Shell.

  // Story.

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
