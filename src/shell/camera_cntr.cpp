/*
 * Moves and sizes the main camera around a resting view. home_ and homeSize_ hold that view when
 * no wave needs more room; Camera_Origin_Position and Camera_Origin_Size hold the one in force,
 * which frameRight may widen and zooms return to. A zoom is a pair of tweens under kMoveId and
 * kSizeId, by which zooming() finds it and further zooms are turned away. Changes of the resting
 * view run under kFrameId, and wait for a running zoom to finish.
 */
#include "shell/camera_cntr.h"

#include "data/keys.h"
#include "engine/engine.h"
#include "shell/scene_flow.h"

namespace qv {
namespace {

constexpr const char* kMoveId = "Zoom1";
constexpr const char* kSizeId = "Zoom2";
constexpr float kPanReach = 10;
constexpr float kPanSeconds = 0.1f;
constexpr const char* kFrameId = "Frame";
// In real time, since the kill that it uncovers plays slowed.
constexpr float kLetGoSeconds = 0.12f;
constexpr float kFrameSeconds = 0.6f;
// A camera's size is half the height it sees, so size times this is half the width.
constexpr float kAspect = kScreen.max.x / kScreen.max.y;

}  // namespace

void Camera_Cntr::expose(Operations<Camera_Cntr>& ops) {
  ops.add("LongZoom", &Camera_Cntr::LongZoom);
  ops.add("LongOnlyZoom", &Camera_Cntr::LongOnlyZoom);
  ops.add("ShortZoom_Support", &Camera_Cntr::ShortZoom_Support);
  ops.add("ShortZoom_Buff", &Camera_Cntr::ShortZoom_Buff);
  ops.add("ShortZoom", &Camera_Cntr::ShortZoom);
  ops.add("LobbyCameraMoveSet", &Camera_Cntr::LobbyCameraMoveSet);
  ops.add("ChangeBG", &Camera_Cntr::ChangeBG);
  ops.add("CallbackShortZoom", &Camera_Cntr::CallbackShortZoom);
}

Camera_Cntr& Camera_Cntr::in(Scene& scene) { return scene["MainCamera"].require<Camera_Cntr>(); }

Camera& Camera_Cntr::camera() const { return object().require<Camera>(); }

void Camera_Cntr::onCreate() {
  // Both are set together, so setRestingSize finds the camera at home and changes only the size.
  // In a battle the player's ZoomVolume is added to the scene's own size.
  Camera_Origin_Position = home_ = object().worldPosition();
  setRestingSize(camera().size + (isBattle(scene()) ? prefs().getFloat(keys::ZoomVolume) : 0));
}

// A view that a wave has widened goes back home.
void Camera_Cntr::setRestingSize(float size) {
  if (Camera_Origin_Position != home_) {
    // The easing must stop first, or it would carry the camera off again after it is put back.
    scene().tweens().kill(kFrameId);
    object().setWorldPosition(Camera_Origin_Position = home_);
  }
  camera().size = Camera_Origin_Size = homeSize_ = size;
}

void Camera_Cntr::goHome() {
  play(tween::move(object(), Camera_Origin_Position, kFrameSeconds).ease(Ease::InOutSine).id(kFrameId));
  play(tween::size(camera(), Camera_Origin_Size, kFrameSeconds).ease(Ease::InOutSine).id(kFrameId));
}

Rect Camera_Cntr::restingView() const {
  const Vec2 half{Camera_Origin_Size * kAspect, Camera_Origin_Size};
  return {Camera_Origin_Position - half, Camera_Origin_Position + half};
}

bool Camera_Cntr::inCloseUp() const {
  // Under this share of the resting size; a shake leaves the size as it is.
  constexpr float kCloseUp = 0.98f;
  // With a resting size of 5, anything under 4.9 is a close-up.
  return camera().size < restingView().size().y / 2 * kCloseUp;
}

float Camera_Cntr::frameRight(float right) {
  // The left edge is fixed, and the centre and size follow from it. With home at x 0, a home size
  // of 5 and an aspect of 2, left is -10. A `right` of 14 gives half 12, so centre 2 and size 6; a
  // `right` of 6 gives half 10, which is the home view, and 10 is returned.
  const float left = home_.x - homeSize_ * kAspect;
  const float half = std::max(homeSize_ * kAspect, (right - left) / 2);
  const Vec2 position{left + half, home_.y};
  const float size = half / kAspect;
  // An unchanged view starts nothing, so repeated calls with the same reach do not restart the
  // easing.
  if (position != Camera_Origin_Position || size != Camera_Origin_Size) {
    Camera_Origin_Position = position;
    Camera_Origin_Size = size;
    // A zoom that runs comes back to the old view, and then goes on to this one.
    if (!zooming()) goHome();
  }
  return restingView().max.x;
}

bool Camera_Cntr::zooming() const { return scene().tweens().running(kMoveId) || scene().tweens().running(kSizeId); }

void Camera_Cntr::holdWide(bool hold) {
  wide_ = hold;
  // With no zoom running the flag is enough, since zoomAndReturn reads it when the next one
  // starts. The tweens below carry no id, so zooming() still follows the close-up's own pair.
  if (!hold || !zooming()) return;
  // These overtake the close-up's steps, which keep their time.
  play(tween::move(object(), Camera_Origin_Position, kLetGoSeconds).ease(Ease::OutCubic).unscaled());
  play(tween::size(camera(), Camera_Origin_Size, kLetGoSeconds).ease(Ease::OutCubic).unscaled());
}

void Camera_Cntr::zoomAndReturn(ZoomRequest request, Ease in, Tween between, void (Camera_Cntr::*done)()) {
  // The zoom is flattened to the resting view, not dropped, so that `done` still runs:
  // ShortZoom_Buff needs it to bring the time scale back.
  if (wide_) {
    request.Position = Camera_Origin_Position;
    request.InSize = Camera_Origin_Size;
  }
  // Raises only the upper edge. A request at y 0 with size 2 and a top of 4 keeps its bottom at -2
  // and becomes size 3 at y 1. Until keepInView is called keptTop_ is far below any view, and
  // nothing changes.
  const float top = std::min(keptTop_, Camera_Origin_Position.y + Camera_Origin_Size);
  if (const float bottom = request.Position.y - request.InSize; request.Position.y + request.InSize < top) {
    request.InSize = (top - bottom) / 2;
    request.Position.y = bottom + request.InSize;
  }
  // The move carries the completion for the pair. It compares the resting view captured at the
  // start with the present one, and eases on if frameRight changed it meanwhile.
  play(tween::move(object(), request.Position, request.InTime)
           .ease(in)
           .then(std::move(between))
           .then(tween::move(object(), Camera_Origin_Position, request.OutTime).ease(Ease::InExpo))
           .onComplete([this, done, back = Camera_Origin_Position, backSize = Camera_Origin_Size] {
             if (back != Camera_Origin_Position || backSize != Camera_Origin_Size) goHome();
             (this->*done)();
           })
           .id(kMoveId));
  // Has no step for `between`, so when there is one the size starts back before the position does.
  play(tween::size(camera(), request.InSize, request.InTime)
           .ease(in)
           .then(tween::size(camera(), Camera_Origin_Size, request.OutTime).ease(Ease::InExpo))
           .id(kSizeId));
}

void Camera_Cntr::LongZoom(const ZoomRequest& request) {
  // The backdrop changes once the camera is back; LongOnlyZoom changes it at the far end.
  if (!zooming()) zoomAndReturn(request, Ease::InExpo, {}, &Camera_Cntr::ChangeBG);
}

void Camera_Cntr::LongOnlyZoom(const ZoomRequest& request) {
  if (zooming()) return;
  // The resting view is not touched, so a later zoom still returns to it.
  play(tween::move(object(), request.Position, request.InTime)
           .ease(Ease::InExpo)
           .onComplete([this] { ChangeBG(); })
           .id(kMoveId));
  play(tween::size(camera(), request.InSize, request.InTime).ease(Ease::InExpo).id(kSizeId));
}

void Camera_Cntr::ShortZoom_Support(const ZoomRequest& request) {
  if (zooming()) return;
  zoomAndReturn(request, Ease::InExpo, tween::shake(camera(), Vec2{0.3f}, 0.1f), &Camera_Cntr::CallbackShortZoom);
}

void Camera_Cntr::ShortZoom_Buff(const ZoomRequest& request) {
  if (zooming()) return;
  // Only after the check above: a dropped zoom has no completion to set the scale back to 1.
  scene().setTimeScale(0.5f);
  zoomAndReturn(request, Ease::OutExpo, {}, &Camera_Cntr::CallbackShortZoom);
}

void Camera_Cntr::CallbackShortZoom() { scene().setTimeScale(1); }

void Camera_Cntr::ChangeBG() {
  // A scene without "BG", or whose "BG" has no sprite, is left as it is.
  const Object* backdrop = scene().find("BG");
  if (Sprite* sprite = backdrop ? backdrop->get<Sprite>() : nullptr) sprite->setSprite("Sprite/Wall");
}

void Camera_Cntr::LobbyCameraMoveSet(std::string_view Type) {
  // Steps count from where the camera is now, and the limit is tested before the step: from 9 it
  // goes right to 10, and at 10 it stays. Any other Type does nothing.
  const float x = object().position.x;
  if (Type == "Center") play(tween::moveX(object(), 0, kPanSeconds));
  if (Type == "Left" && x > -kPanReach) play(tween::moveLocalX(object(), x - 1, kPanSeconds));
  if (Type == "Right" && x < kPanReach) play(tween::moveLocalX(object(), x + 1, kPanSeconds));
}

}  // namespace qv
