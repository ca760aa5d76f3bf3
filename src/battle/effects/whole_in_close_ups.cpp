/*
 * Decides each frame whether an effect's picture fits on the screen during a close-up. It joins
 * the screen rectangles of the active sprites, tests the result against the free room and turns
 * the answer into the alpha of the whole object.
 */
#include "battle/effects/whole_in_close_ups.h"

#include "battle/effects/damage_value_manager_cntr.h"
#include "shell/camera_cntr.h"

namespace qv {
namespace {

void gatherDrawn(const Object& part, std::optional<Rect>& drawn) {
  if (!part.active()) return;
  if (part.get<Sprite>()) {
    const Rect seen = part.seenOnScreen();
    drawn = around(drawn.value_or(seen), seen);
  }
  for (const Object* child : part.children()) gatherDrawn(*child, drawn);
}

}  // namespace

float wholeAgain(float alpha, bool whole, float realSeconds) {
  constexpr float kComingBack = 0.15f;  // in real seconds
  // A frame of 0.03 real seconds adds 0.2. The cap makes the alpha land on exactly 1, which
  // onLateUpdate needs to stop its work.
  return whole ? std::min(1.0f, alpha + realSeconds / kComingBack) : 0;
}

void WholeInCloseUps::onCreate() {
  const Object* eye = scene().locate("MainCamera");
  camera_ = eye ? eye->get<Camera_Cntr>() : nullptr;
}

// A pooled effect starts whole every time it comes.
void WholeInCloseUps::onShow() {
  alpha_ = 1;
  object().alpha = 1;
}

void WholeInCloseUps::onLateUpdate() {
  const bool closeUp = camera_ && camera_->inCloseUp();
  if (!closeUp && alpha_ == 1) return;
  std::optional<Rect> drawn;
  gatherDrawn(object(), drawn);
  const Rect room{kScreen.min + kCloseUpEdge, kScreen.max - Vec2{kCloseUpEdge, kTopRow + kCloseUpEdge}};
  // Both are upright rectangles, so two opposite corners inside mean that all of it is inside.
  // With no sprite drawn it counts as whole.
  const bool whole = !closeUp || !drawn || (room.contains(drawn->min) && room.contains(drawn->max));
  alpha_ = wholeAgain(alpha_, whole, scene().clock().realDelta);
  object().alpha = alpha_;
}

}  // namespace qv
