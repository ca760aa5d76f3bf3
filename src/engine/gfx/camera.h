// The scene's view of the world, centred on its object.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace qv {

class Camera : public Component {
 public:
  float size = 5;  // half the height that it sees, in world units
  bool blur = false;
  Color background = kBlack;
  Vec2 shake{0};

  Transform worldToScreen() const;

 protected:
  void configure(Attributes& attributes) override;
};

}  // namespace qv
