// Everything that a component's source file is likely to need. Headers should include only what they use.
#pragma once

#include <fmt/core.h>

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/numbers.h"
#include "engine/gfx/camera.h"
#include "engine/scene/attributes.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
