// One frame's picture as plain data, back to front. Scenes fill it; a renderer draws it.
#pragma once

#include <array>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/words.h"
#include "engine/gfx/art.h"

namespace qv {

// Screen space is 1280 x 720 whatever the window, y up, with its origin in the middle.
inline constexpr Rect kScreen{{-640, -360}, {640, 360}};

enum class Blend { Normal, Add };

struct Glyph {
  char32_t code = 0;  // 0 when the item is a picture
  Language face = Language::English;
  bool bold = false;
  float size = 0;     // the em, in the item's own units
  float outline = 0;  // above 0: the glyph grown by this much on every side, to be drawn beneath the plain one
};

struct DrawItem {
  // A picture: a convex quad in screen space, in order round its edge. No texture means plain colour.
  const Texture* texture = nullptr;
  std::array<Vec2, 4> corners;
  std::array<Vec2, 4> uv;
  // Or a glyph: `pen` maps its own space (origin on the baseline at the pen, y up) to the screen.
  Glyph glyph;
  Transform pen;

  Color color;
  Blend blend = Blend::Normal;
  Rect clip = kScreen;
};

struct DrawList {
  Color background = kBlack;
  std::vector<DrawItem> items;
  size_t blurredItems = 0;  // so many of the first items are seen through the camera's blur
  bool zooming = false;     // sizes are passing, and not worth loading finer pictures for

  void clear() {
    items.clear();
    blurredItems = 0;
  }
};

}  // namespace qv
