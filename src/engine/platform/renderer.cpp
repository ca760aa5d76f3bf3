#include "engine/platform/renderer.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/numbers.h"

namespace qv {
namespace {

// Bilinear filtering starts to shimmer at two texels to a pixel; a little before, the next level takes over.
constexpr float kMostTexelsPerPixel = 1.8f;

constexpr float kSmallestGlyph = 2, kLargestGlyph = 256;
// Up to this size in pixels, even scaled text is worth a glyph of its very size.
constexpr float kSmallText = 28;
// Up to this size, snapping to whole pixels would show as uneven spacing.
constexpr float kFinelySpacedText = 48, kShiftsPerPixel = 3;
constexpr float kSizesPerDoubling = 3;

// The blur works at fixed sizes, so it looks the same in any window.
constexpr PixelBox kBlurBoxes[] = {{0, 0, 640, 360}, {0, 0, 320, 180}, {0, 0, 320, 180}};

std::array<Vec2, 4> cornersOf(const Rect& rect, const Transform& map = {}) {
  return {map(rect.min), map({rect.max.x, rect.min.y}), map(rect.max), map({rect.min.x, rect.max.y})};
}

Rect rectOf(PixelBox box) { return {Vec2(box.x, box.y), Vec2(box.x + box.width, box.y + box.height)}; }

constexpr Rect kWholeImage{{0, 0}, {1, 1}};

float roundTo(float value, float step) { return std::round(value / step) * step; }

Painter::Tint tintOf(Color color, Blend blend) {
  const float alpha = clamp01(color.a);
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and too hot for lround
  const auto byte = [&](float share) { return static_cast<uint8_t>(clamp01(share) * alpha * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Add ? 0 : 1)};
}

// Judged by the more squeezed side, but not so far that a flipping card goes soft.
int levelFor(const DrawItem& item, float pixelsPerUnit) {
  const auto densityAlong = [&](size_t corner) {
    const float texels = length((item.uv[corner] - item.uv[0]) * item.texture->pixels);
    const float pixels = length(item.corners[corner] - item.corners[0]) * pixelsPerUnit;
    return pixels > 0 ? texels / pixels : 0;
  };
  const float across = densityAlong(1), down = densityAlong(3);
  float density = std::min(std::max(across, down), 2 * std::max(1.0f, std::min(across, down)));
  int level = 0;
  for (; density > kMostTexelsPerPixel && level + 1 < kPictureLevels; density /= 2) ++level;
  return level;
}

bool touches(const DrawItem& item, const DrawItem& other) {
  return item.texture == other.texture &&
         std::ranges::find_first_of(item.corners, other.corners) != item.corners.end() &&
         std::ranges::find_first_of(item.uv, other.uv) != item.uv.end();
}

}  // namespace

PixelBox letterbox(int width, int height) {
  const int across = std::clamp((height * 16 + 4) / 9, 1, std::max(width, 1));
  const int down = std::clamp((width * 9 + 8) / 16, 1, std::max(height, 1));
  return {(width - across) / 2, (height - down) / 2, across, down};
}

Transform screenToPixels(PixelBox view) {
  const Rect box = rectOf(view);
  const Vec2 scale = box.size() / kScreen.size();
  return {{scale.x, 0}, {0, -scale.y}, box.center()};
}

void Renderer::draw(const DrawList& list, PixelBox view) {
  pictures_.beginFrame(list);
  if (view.height == view_.height) {
    glyphs_.trim();
  } else {
    glyphs_.clear();
  }
  view_ = view;
  toView_ = screenToPixels(view);

  const std::span<const DrawItem> items = list.items;
  const size_t blurred = std::min(list.blurredItems, items.size());
  if (blurred > 0) {
    drawBlurred(items.first(blurred), list.background);
  } else {
    painter_.begin(nullptr);
  }
  toTarget_ = toView_;
  drawItems(items.subspan(blurred), blurred > 0 ? nullptr : &list.background);
}

void Renderer::forgetImages() {
  pictures_.clear();
  glyphs_.clear();
  blurTargets_ = {};
}

void Renderer::drawItems(std::span<const DrawItem> items, const Color* background) {
  if (background && *background != kBlack) addPicture({.corners = cornersOf(kScreen), .color = *background});
  for (const DrawItem& item : items) {
    if (item.color.a > 0) item.glyph.code ? addGlyph(item) : addPicture(item);
  }
  flush();
  lastPicture_ = nullptr;
}

// Draws small, halves, averages with four shifted copies twice over, and stretches the result across the screen.
void Renderer::drawBlurred(std::span<const DrawItem> items, Color background) {
  for (size_t index = 0; index < blurTargets_.size(); ++index) {
    if (!blurTargets_[index])
      blurTargets_[index] = painter_.makeTarget(kBlurBoxes[index].width, kBlurBoxes[index].height);
    if (!blurTargets_[index]) return painter_.begin(nullptr);
  }
  painter_.begin(blurTargets_[0].get());
  toTarget_ = screenToPixels(kBlurBoxes[0]);
  drawItems(items, &background);

  const PixelBox small = kBlurBoxes[1];
  Painter::Image *from = blurTargets_[1].get(), *to = blurTargets_[2].get();
  painter_.begin(from);
  stretch(*blurTargets_[0], small);
  for (const float reach : {0.5f, 1.5f}) {
    painter_.begin(to);
    stretch(*from, small);  // also fills the edges that the shifted copies leave bare
    float copies = 1;
    for (const Vec2 shift : cornersOf({Vec2{-reach}, Vec2{reach}})) {
      stretch(*from, small, shift / rectOf(small).size(), 1 / ++copies);
    }
    std::swap(from, to);
  }
  painter_.begin(nullptr);
  stretch(*from, view_);
}

void Renderer::stretch(const Painter::Image& image, PixelBox box, Vec2 uvOffset, float opacity) {
  // The quad moves rather than its texture coordinates, which must stay between 0 and 1.
  const Quad corners = cornersOf(rectOf(box), {.origin = uvOffset * rectOf(box).size()}), uv = cornersOf(kWholeImage);
  const Painter::Tint tint = tintOf(kWhite.withAlpha(opacity), Blend::Normal);
  std::array<Painter::Vertex, 4> vertices;
  for (size_t at = 0; at < 4; ++at) vertices[at] = {corners[at], uv[at], tint};
  painter_.draw(&image, vertices, box);
}

void Renderer::addPicture(const DrawItem& item) {
  Rect bounds{item.corners[0], item.corners[0]};
  Quad corners;
  for (size_t at = 0; at < 4; ++at) {
    bounds = {glm::min(bounds.min, item.corners[at]), glm::max(bounds.max, item.corners[at])};
    corners[at] = toTarget_(item.corners[at]);
  }
  // What cannot be seen loads nothing.
  const Vec2 seen = glm::min(bounds.max, item.clip.max) - glm::max(bounds.min, item.clip.min);
  if (!(seen.x > 0 && seen.y > 0 && std::isfinite(length(corners[0] + corners[1] + corners[2] + corners[3])))) return;
  if (!item.texture) return addQuad(nullptr, corners, item.uv, item);
  // The stretched pieces of a nine-slice follow its corners, instead of loading a finer level for nothing.
  if (!lastPicture_ || !touches(item, *lastPicture_)) lastLevel_ = levelFor(item, toView_.x.x);
  lastPicture_ = &item;
  if (const Painter::Image* image = pictures_.get(*item.texture, lastLevel_)) addQuad(image, corners, item.uv, item);
}

void Renderer::addGlyph(const DrawItem& item) {
  const Glyph& glyph = item.glyph;
  const Transform& pen = item.pen;
  const float scale = std::max(length(pen.x), length(pen.y));
  const float size = glyph.size * scale * toView_.x.x;
  const Vec2 reach{2 * (glyph.size + glyph.outline) * scale};
  if (!(size >= kSmallestGlyph) || !std::isfinite(size)) return;
  if (!Rect{item.clip.min - reach, item.clip.max + reach}.contains(pen.origin)) return;

  constexpr float kSlack = 1e-3f;
  const bool upright = length(pen.x - Vec2{scale, 0}) + length(pen.y - Vec2{0, scale}) < kSlack * scale;
  const bool steady = size <= kSmallText || std::abs(scale - 1) < kSlack;
  GlyphShape shape{.code = glyph.code, .face = glyph.face, .bold = glyph.bold};
  Transform place;  // from the rendered glyph's pixels to the target's
  if (upright && steady && size <= kLargestGlyph) {
    const Vec2 at = toView_(pen.origin);
    const float x = roundTo(at.x, size <= kFinelySpacedText ? 1 / kShiftsPerPixel : 1), whole = std::floor(x + 0.01f);
    shape.hinted = true;
    shape.size = roundTo(size, 0.5f);
    shape.shift = roundTo(std::abs(x - whole), 1 / kShiftsPerPixel);
    place = toTarget_ * toView_.inverse() * Transform{.origin = {whole, std::round(at.y)}};
  } else {
    // Turned or growing text takes the next of a few sizes and is scaled from there.
    shape.size = std::min(kLargestGlyph, std::exp2(std::ceil(std::log2(size) * kSizesPerDoubling) / kSizesPerDoubling));
    const float unit = glyph.size / shape.size;
    place = toTarget_ * pen * Transform{{unit, 0}, {0, -unit}};
  }
  if (glyph.outline > 0) shape.outline = std::max(0.25f, roundTo(glyph.outline * shape.size / glyph.size, 0.25f));
  const GlyphCache::Entry& entry = glyphs_.get(shape);
  if (entry.page) addQuad(entry.page, cornersOf(entry.bounds, place), cornersOf(entry.uv), item);
}

void Renderer::addQuad(const Painter::Image* image, const Quad& corners, const Quad& uv, const DrawItem& item) {
  if (image != batchImage_ || item.clip != batchClip_) flush();
  batchImage_ = image;
  batchClip_ = item.clip;
  const Painter::Tint tint = tintOf(item.color, item.blend);
  for (size_t at = 0; at < 4; ++at) batch_.push_back({corners[at], {clamp01(uv[at].x), clamp01(uv[at].y)}, tint});
}

void Renderer::flush() {
  const Vec2 low = glm::max(batchClip_.min, kScreen.min), high = glm::min(batchClip_.max, kScreen.max);
  const Vec2 first = glm::round(toTarget_({low.x, high.y})), size = glm::round(toTarget_({high.x, low.y})) - first;
  if (!batch_.empty() && size.x > 0 && size.y > 0) {
    painter_.draw(batchImage_, batch_, {toInt(first.x), toInt(first.y), toInt(size.x), toInt(size.y)});
  }
  batch_.clear();
}

}  // namespace qv
