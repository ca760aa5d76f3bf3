// The zooms of "MainCamera", and the lobby's pan. A zoom that is asked for while one runs is dropped.
#pragma once

#include "engine/time/tween.h"

namespace qv {

struct ZoomRequest {
  Vec2 Position{0};
  float InSize = 0;
  float InTime = 0;
  float OutTime = 0;
};

class Camera_Cntr : public Component {
 public:
  static void expose(Operations<Camera_Cntr>& ops);
  static Camera_Cntr& in(Scene& scene);

  void LongZoom(const ZoomRequest& request);
  // Goes in and stays there.
  void LongOnlyZoom(const ZoomRequest& request);
  // Both end by setting the time scale to 1.
  void ShortZoom_Support(const ZoomRequest& request);
  void ShortZoom_Buff(const ZoomRequest& request);
  // Plain attacks leave the camera at rest.
  void ShortZoom(const ZoomRequest&) {}
  bool zooming() const;
  // While a last kill plays in slow motion the camera sees the whole field: a close-up that runs lets go at once, and
  // one asked for meanwhile stays wide. Their time and what they call at their end stay as they were.
  void holdWide(bool hold);

  // Takes effect at once, and is what zooms come back to.
  void setRestingSize(float size);
  // Widens the resting view over a moment, keeping its left edge where the princesses stand, until it sees as far right
  // as `right`; it never rests narrower than its own size. How far right it then sees.
  float frameRight(float right);
  // What it sees once it has come to rest, in world units.
  Rect restingView() const;
  // Whether it has come in closer than it rests, as on a boss or a strike.
  bool inCloseUp() const;
  // How high the tallest figure on the field may reach as it winds up, in world units: a close-up that would cut it
  // off keeps its lower edge and its time, and sees that far up, never over the resting view's top.
  void keepInView(float top) { keptTop_ = top; }
  // "Left", "Right" or "Center".
  void LobbyCameraMoveSet(std::string_view Type);
  void ChangeBG();
  void CallbackShortZoom();

  Camera& camera() const;

 private:
  void onCreate() override;
  // `between` plays at the far end of the move.
  void zoomAndReturn(ZoomRequest request, Ease in, Tween between, void (Camera_Cntr::*done)());
  // Eases back to the resting view, if it is not there.
  void goHome();

  Vec2 Camera_Origin_Position{0};
  float Camera_Origin_Size = 0;
  // Where it rests when no wave asks for more room.
  Vec2 home_{0};
  float homeSize_ = 0;
  bool wide_ = false;
  float keptTop_ = -1e9f;
};

}  // namespace qv
