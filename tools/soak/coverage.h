// Which of the operations that controls are bound to have run.
#pragma once

#include "engine/engine.h"
#include "soak/trials.h"

namespace qv::soak {

// How the tally names them.
inline constexpr std::string_view kBoundPrefix = "bound ", kRanPrefix = "ran ";

// The game's components, each of whose calls by name is told to `hear` before it runs.
Registry overheardComponents(const std::function<void(const std::string& operation)>& hear);
void tallyBindings(Scene& scene, Tally& tally);

}  // namespace qv::soak
