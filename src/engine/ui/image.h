// A rectangle of the interface: a sprite (nine-sliced if it has borders) or plain colour, whole or partly filled.
#pragma once

#include "engine/gfx/sprite.h"

namespace qv {

class Image : public Picture {
 public:
  // Always within 0 to 1.
  float fill() const { return fill_; }
  void setFill(float amount) { fill_ = clamp01(amount); }

  void draw(const Brush& brush) override;
  Rect bounds() const override { return area(1); }

 protected:
  void configure(Attributes& attributes) override;

 private:
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

  Rect fitted() const;
  Rect filledPart(Rect whole) const;
  void drawSliced(const Brush& brush, const Rect& whole, const Region& region) const;
  void drawFan(const Brush& brush, const Rect& whole, const Region& region) const;

  float fill_ = 1;
  FillFrom fillFrom_ = FillFrom::Left;
  bool keepsAspect_ = false;
  bool round_ = false;
  bool plain_ = false;
  float borderScale_ = 1;
};

}  // namespace qv
