/*
 * Finds a glyph's place on a texture page, rendering and packing it when first asked for. Pages
 * are divided into shelves of a fixed height, filled from left to right. Entries point into the
 * pages, so clearing drops both together.
 */
#include "engine/platform/glyph_cache.h"

#include <bit>

namespace qv {
namespace {

constexpr int kPageWidth = 1024, kPageHeight = 512;
constexpr size_t kMostPages = 8;
constexpr int kShelfStep = 8;
// Clear pixels around each glyph, for the filter to fade into when it is turned or scaled.
constexpr int kRim = 1;

}  // namespace

size_t GlyphCache::Hash::operator()(const GlyphShape& shape) const {
  const size_t lengths = std::bit_cast<uint32_t>(shape.size * 64 + shape.outline * 4099 + shape.shift);
  return (lengths * 31 + static_cast<size_t>(shape.face) * 2 + shape.bold) * 1000003 + shape.code;
}

const GlyphCache::Entry& GlyphCache::get(const GlyphShape& shape) {
  if (const auto found = entries_.find(shape); found != entries_.end()) return found->second;
  // An entry without a page is kept too, so a glyph without ink is not rendered again. References
  // stay good until the cache is cleared, even as the map grows.
  return entries_[shape] = add(fonts_.render(shape));
}

void GlyphCache::trim() {
  if (pages_.size() > kMostPages) clear();
}

void GlyphCache::clear() {
  entries_.clear();
  shelves_.clear();
  // nextShelfY_ may stay as it is, since having no pages makes shelfFor start it again at 0.
  pages_.clear();
}

GlyphCache::Entry GlyphCache::add(const GlyphImage& image) {
  const int width = image.bitmap.width + 2 * kRim, height = image.bitmap.height + 2 * kRim;
  if (image.bitmap.pixels.empty() || width > kPageWidth || height > kPageHeight) return {};
  Shelf& shelf = shelfFor(width, height);
  if (!shelf.page) return {};
  painter_.patch(*shelf.page, shelf.free.x + kRim, shelf.free.y + kRim, image.bitmap);

  const Vec2 corner(shelf.free.x, shelf.free.y), size(width, height), page(kPageWidth, kPageHeight);
  // `top` counts upwards and bounds downwards: left 2 and top 10 give (1, -11) with the rim.
  const Vec2 offset(image.left - kRim, -image.top - kRim);
  shelf.free.x += width;
  shelf.free.width -= width;
  return {shelf.page, {corner / page, (corner + size) / page}, {offset, offset + size}};
}

GlyphCache::Shelf& GlyphCache::shelfFor(int width, int height) {
  // Rounding 13 up to 16 lets glyphs of similar height share a shelf. The page height is itself a
  // multiple of the step, so what fitted still fits.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.free.height == height && shelf.free.width >= width) return shelf;
  }
  if (pages_.empty() || nextShelfY_ + height > kPageHeight) {
    pages_.push_back(painter_.upload({kPageWidth, kPageHeight}));
    nextShelfY_ = 0;
  }
  shelves_.push_back({pages_.back().get(), {0, nextShelfY_, kPageWidth, height}});
  nextShelfY_ += height;
  return shelves_.back();
}

}  // namespace qv
