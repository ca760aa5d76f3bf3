// A <sound> element: layers of tones, noise and notes. docs/sound.md lists the attributes.
#pragma once

#include <pugixml.hpp>

#include "bake/sound_signal.h"

namespace qv::bake {

// Both throw ContentError. The length is known without rendering.
float recipeSeconds(pugi::xml_node sound);
Signal renderRecipe(pugi::xml_node sound);

}  // namespace qv::bake
