// Whatever is drawn or can be hit, and the brush that it draws with.
#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/scene/component.h"

namespace qv {

// Sprites are drawn at this many world units to a drawing unit; on a canvas the two are the same.
inline constexpr float kWorldUnit = 0.01f;

// Appends to a draw list in one graphic's own units.
struct Brush {
  DrawList& list;
  Transform toScreen;
  Color color;
  Blend blend = Blend::Normal;
  Rect clip = kScreen;
  Color shade;  // the part of `color` that comes from the objects above, such as a disabled button

  // `uv` has its top left corner in `min`, like a Region.
  void rectangle(const Rect& area, const Texture* texture, const Rect& uv) const;
  void quad(const std::array<Vec2, 4>& corners, const Texture* texture, const std::array<Vec2, 4>& uv) const;
  void glyph(const Glyph& glyph, Vec2 pen, Color glyphColor) const;
};

class Graphic : public Component {
 public:
  Color color;
  Blend blend = Blend::Normal;
  // Whether the pointer stops here, whatever the alpha. Controls and objects with bindings start with it on.
  bool catches = false;

  virtual void draw(const Brush& brush) = 0;
  // In the object's own units.
  virtual Rect bounds() const;

 protected:
  void configure(Attributes& attributes) override;
};

// Unseen, and there only to be hit.
class HitArea : public Graphic {
 public:
  HitArea() { catches = true; }
  void draw(const Brush&) override {}
};

}  // namespace qv
