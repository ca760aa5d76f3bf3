/*
 * Turns shapes in a graphic's own units into items of a draw list. Rectangles become quads, and
 * quads and glyphs are placed on the screen before they are appended, carrying the brush's blend
 * and clip.
 */
#include "engine/gfx/graphic.h"

#include "engine/scene/attributes.h"
#include "engine/scene/object.h"

namespace qv {

void Brush::rectangle(const Rect& area, const Texture* texture, const Rect& uv) const {
  // From the top left corner clockwise. Here y points up but uv runs down from its `min`, so
  // area.max.y goes with uv.min.y.
  quad({Vec2{area.min.x, area.max.y}, area.max, Vec2{area.max.x, area.min.y}, area.min}, texture,
       {uv.min, Vec2{uv.max.x, uv.min.y}, uv.max, Vec2{uv.min.x, uv.max.y}});
}

void Brush::quad(const std::array<Vec2, 4>& corners, const Texture* texture, const std::array<Vec2, 4>& uv) const {
  list.items.push_back(
      {.texture = texture,
       .corners = {toScreen(corners[0]), toScreen(corners[1]), toScreen(corners[2]), toScreen(corners[3])},
       .uv = uv,
       .color = color,
       .blend = blend,
       .clip = clip});
}

void Brush::glyph(const Glyph& glyph, Vec2 pen, Color glyphColor) const {
  // The pen keeps the brush's axes and moves only the origin; the texture stays null.
  list.items.push_back({.glyph = glyph,
                        .pen = {toScreen.x, toScreen.y, toScreen(pen)},
                        .color = glyphColor,
                        .blend = blend,
                        .clip = clip});
}

Rect Graphic::bounds() const { return object().rect(); }

void Graphic::configure(Attributes& attributes) {
  color = attributes.color("color");
  blend = attributes.choice<Blend>("blend", {{"normal", Blend::Normal}, {"add", Blend::Add}});
  catches = attributes.flag("catches", catches);
}

}  // namespace qv
