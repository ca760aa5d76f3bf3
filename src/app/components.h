#pragma once

#include "engine/scene/registry.h"

namespace qv {

// Every component that a scene or template can name.
const Registry& gameComponents();

}  // namespace qv
