#include "soak/coverage.h"

#include "app/components.h"
#include "engine/ui/bindings.h"

namespace qv::soak {

Registry overheardComponents(const std::function<void(const std::string&)>& hear) {
  Registry registry = gameComponents();
  // This copy is ours to change; the game itself has no reason to offer that.
  for (auto& [typeName, type] : const_cast<StringMap<ComponentType>&>(registry.types())) {
    for (auto& [name, operation] : type.operations) {
      operation = [hear, name = name, run = operation](Component& component, const Argument& argument) {
        hear(name);
        run(component, argument);
      };
    }
  }
  return registry;
}

void tallyBindings(Scene& scene, Tally& tally) {
  scene.root().each<Bindings>([&](const Bindings& bindings) {
    for (const Binding& binding : bindings.list()) {
      if (binding.operation != "SetActive") tally[std::string(kBoundPrefix) + binding.operation] = 1;
    }
  });
}

}  // namespace qv::soak
