// Sparks, smoke and petals. Each particle is worked out from its number and age when drawn, so they cost nothing
// unseen.
#pragma once

#include "engine/gfx/sprite.h"

namespace qv {

// Not a Sprite: tinting a figure leaves its sparks alone. It starts afresh whenever it is shown. Riding, they go
// wherever a clip or a hop takes the picture of the nearest figure above them, as what burns on a body does.
class Particles : public Picture {
 public:
  void draw(const Brush& brush) override;
  Rect bounds() const override { return {}; }
  // From now on they age in real time, also at time scale 0, or again in the scene's; none is born again or skips.
  void setUnscaled(bool unscaled);
  bool unscaled() const { return unscaled_; }

 protected:
  void configure(Attributes& attributes) override;
  void onShow() override;

 private:
  void drawOne(const Brush& brush, uint64_t number, float age) const;
  Vec2 ridden() const;
  double now() const;

  // Lengths are in the object's own units. A Vec2 named as a range is the least and the most.
  int burst_ = 0;
  float rate_ = 0;
  float delay_ = 0;
  float duration_ = 0;
  Vec2 lifeRange_{1};
  Vec2 speedRange_{0};
  Vec2 angleRange_{0, 360};
  Vec2 spread_{0};
  float radius_ = 0;
  Vec2 gravity_{0};
  float drag_ = 0;
  float sway_ = 0;
  Vec2 widthRange_{0.2f};
  float grow_ = 1;
  Vec2 spinRange_{0};
  bool aligned_ = false;
  Color endColor_;
  Vec2 fade_{0.1f, 0.4f};

  uint64_t seed_ = 0;
  double shownAt_ = 0;  // on the clock that they age by
  bool unscaled_ = false;
  bool riding_ = false;
};

}  // namespace qv
