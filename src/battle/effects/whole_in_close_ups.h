// A picture of an effect that stands high over a unit, such as a level's crown, which a close-up would cut at the top
// of the screen or under its row of plates: it shows whole or not at all.
#pragma once

#include "engine/engine.h"

namespace qv {

class Camera_Cntr;

// In pixels, what a picture that a close-up would cut keeps from the screen's edges and from the plates on it.
constexpr float kCloseUpEdge = 4;
// Its alpha a frame on: gone at once while it would be cut, and back over a moment, in real seconds, once it is whole.
float wholeAgain(float alpha, bool whole, float realSeconds);

// While the camera is in a close-up, the object and all it holds go wherever one of its sprites would be cut, and fade
// back in as the camera goes back. At rest it stands as it is drawn.
class WholeInCloseUps : public Component {
 private:
  void onCreate() override;
  void onShow() override;
  void onUpdate() override {}
  void onLateUpdate() override;

  const Camera_Cntr* camera_ = nullptr;
  float alpha_ = 1;
};

}  // namespace qv
