/*
 * Maps the world to the screen, and makes the camera its scene's own when configured.
 */
#include "engine/gfx/camera.h"

#include <algorithm>

#include "engine/gfx/draw_list.h"
#include "engine/scene/attributes.h"
#include "engine/scene/scene.h"

namespace qv {

Transform Camera::worldToScreen() const {
  // Size 5 gives 360 / 5 = 72 screen units to a world unit; the floor prevents division by zero.
  const float zoom = kScreen.max.y / std::max(size, 0.01f);
  return Transform::of(-(object().worldPosition() + shake) * zoom, 0, Vec2{zoom});
}

void Camera::configure(Attributes& attributes) {
  size = attributes.number("view", size);
  background = attributes.color("background", background);
  scene().camera_ = this;
}

}  // namespace qv
