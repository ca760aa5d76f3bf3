// Keeps the battle's painting over the whole view when the player has zoomed the camera out.
#pragma once

#include <algorithm>

#include "engine/gfx/camera.h"
#include "engine/scene/scene.h"

namespace qv {

class Backdrop : public Component {
  // A little under half the painting's height, to leave room for shakes.
  static constexpr float kCoveredSize = 6.2f;

  void onUpdate() override { object().scale = Vec2{std::max(1.0f, scene().camera()->size / kCoveredSize)}; }
};

}  // namespace qv
