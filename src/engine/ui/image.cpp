/*
 * Draws a sprite or plain colour into a rectangle, whole or in part. draw fits the rectangle, then
 * picks one of three ways: strips go to drawWhole, round or turning fills to drawFan, and the rest
 * to drawSliced. The last two cut the shape and its texture coordinates together, so a partial
 * fill hides part of the picture and does not squeeze it.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/scene/attributes.h"

namespace qv {
namespace {

// Where a point of `area` lies in the region that is stretched over it.
Vec2 uvAt(Vec2 point, const Rect& area, const Rect& uv) {
  // The area must have a size on both axes. Vertical shares are flipped: the lowest point of the
  // area gets uv.max.y.
  const Vec2 share = (point - area.min) / area.size();
  return {blend(uv.min.x, uv.max.x, share.x), blend(uv.max.y, uv.min.y, share.y)};
}

}  // namespace

void Image::configure(Attributes& attributes) {
  Picture::configure(attributes);
  // With neither sprite nor colour given, draw leaves the image out.
  plain_ = spritePath().empty() && !attributes.text("color").empty();
  setFill(attributes.number("fill", 1));
  fillFrom_ = attributes.choice<FillFrom>("fillFrom", {{"left", FillFrom::Left},
                                                       {"right", FillFrom::Right},
                                                       {"bottom", FillFrom::Bottom},
                                                       {"top", FillFrom::Top},
                                                       {"clockwise", FillFrom::Clockwise},
                                                       {"counterclockwise", FillFrom::CounterClockwise}});
  keepsAspect_ = attributes.flag("fit");
  round_ = attributes.choice<bool>("mask", {{"none", false}, {"circle", true}});
  borderScale_ = attributes.number("borderScale", 1);
}

Rect Image::fitted() const {
  const Rect whole = bounds();
  if (!keepsAspect_ || !art()) return whole;
  const Vec2 ratio = whole.size() / art()->size;
  // The smaller ratio wins: art of 50 by 50 in 200 by 100 has ratios 4 and 2, and becomes 100 by
  // 100 in the middle.
  const Vec2 half = art()->size * std::min(ratio.x, ratio.y) / 2.0f;
  return {whole.center() - half, whole.center() + half};
}

Rect Image::filledPart(Rect whole) const {
  // At a fill of 0.25 from the left, a width of 100 has 75 empty, taken off the right side.
  const Vec2 empty = whole.size() * (1 - fill_);
  switch (fillFrom_) {
    case FillFrom::Right: whole.min.x += empty.x; break;
    case FillFrom::Bottom: whole.max.y -= empty.y; break;
    case FillFrom::Top: whole.min.y += empty.y; break;
    default: whole.max.x -= empty.x;
  }
  return whole;
}

void Image::draw(const Brush& brush) {
  const Rect whole = fitted();
  if (fill_ <= 0 || whole.size().x <= 0 || whole.size().y <= 0) return;
  // A sprite that is named but has no art draws nothing, not a plain rectangle.
  if (!art() && !(plain_ && spritePath().empty())) return;
  if (art() && !art()->strips.empty()) return drawWhole(brush, whole);
  const Region region = art() ? art()->region : Region{};
  // Relies on the two turning kinds standing last in FillFrom. A round image fills by angle
  // whatever its fillFrom; all but CounterClockwise go clockwise.
  if (round_ || (fill_ < 1 && fillFrom_ >= FillFrom::Clockwise)) return drawFan(brush, whole, region);
  drawSliced(brush, whole, region);
}

// A sprite without borders is the middle piece alone.
void Image::drawSliced(const Brush& brush, const Rect& whole, const Region& region) const {
  const Borders borders = art() ? art()->borders : Borders{};
  const Vec2 low{borders.left, borders.bottom}, high{borders.right, borders.top};
  float scale = borderScale_;
  for (const int axis : {0, 1}) {
    // Shrinks the borders where they would cross: 20 and 20 on a width of 20 give a scale of 0.5,
    // so they just meet.
    if (low[axis] + high[axis] > 0) scale = std::min(scale, whole.size()[axis] / (low[axis] + high[axis]));
  }
  const Rect drawing{Vec2{0}, art() ? art()->size : Vec2{1}};
  const Vec2 lines[] = {whole.min, whole.min + low * scale, whole.max - high * scale, whole.max};
  // The same four lines in the sprite's own units, without the scale, so that corners show their
  // whole drawing at whatever size.
  const Vec2 cuts[] = {drawing.min, low, drawing.max - high, drawing.max};
  const Rect filled = filledPart(whole);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      const Rect seen = overlap(piece, filled);
      // Also drops the empty outer pieces of a sprite without borders.
      if (seen.size().x <= 0 || seen.size().y <= 0) continue;
      const Rect uv{uvAt({cuts[column].x, cuts[row + 1].y}, drawing, region.uv),
                    uvAt({cuts[column + 1].x, cuts[row].y}, drawing, region.uv)};
      brush.rectangle(seen, region.texture,
                      {uvAt({seen.min.x, seen.max.y}, piece, uv), uvAt({seen.max.x, seen.min.y}, piece, uv)});
    }
  }
}

// Wedges from the middle, starting at twelve o'clock.
void Image::drawFan(const Brush& brush, const Rect& whole, const Region& region) const {
  // An eighth of a turn puts rim points exactly on the rectangle's corners, so four quads cover
  // it. A circle takes sixteen for a smoother edge.
  const float wedge = round_ ? 1.0f / 32 : 1.0f / 8;
  const float turn = fillFrom_ == FillFrom::CounterClockwise ? -2 * kPi : 2 * kPi;
  const auto rim = [&](float share) {
    // Stops the last quad at the fill: at 0.3 without a mask, the second quad has rim points at
    // 0.25, 0.3 and 0.3.
    const float angle = std::min(share, fill_) * turn;
    const Vec2 heading{std::sin(angle), std::cos(angle)};
    // Stretches the heading until it meets the edge of the rectangle; at an eighth of a turn that
    // is about 1.41, the corner.
    const float reach = round_ ? 1 : 1 / std::max(std::abs(heading.x), std::abs(heading.y));
    return whole.center() + heading * reach * whole.size() / 2.0f;
  };
  for (float share = 0; share < fill_; share += 2 * wedge) {
    const std::array corners = {whole.center(), rim(share), rim(share + wedge), rim(share + 2 * wedge)};
    std::array<Vec2, 4> uv;
    std::ranges::transform(corners, uv.begin(), [&](Vec2 corner) { return uvAt(corner, whole, region.uv); });
    brush.quad(corners, region.texture, uv);
  }
}

}  // namespace qv
