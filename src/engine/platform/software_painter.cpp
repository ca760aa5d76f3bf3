/*
 * Rasterises textured, tinted quads into bitmaps on the processor. begin() picks the bitmap that
 * the following draw() calls write to, and draw() splits each quad along the diagonal from its
 * first corner to its third. fillTriangle() walks the pixels, takes a filtered colour from
 * sample() and lays it on the ground with over(). Pixels hold premultiplied colour with alpha in
 * the top byte.
 */
#include "engine/platform/software_painter.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace qv {
namespace {

using Vertex = Painter::Vertex;

// Images passed in are cast to this type unchecked, so they must come from this painter.
struct MemoryImage : Painter::Image {
  Bitmap bitmap;
};

// `share` runs from 0 to 256. Works on two channels at a time.
uint32_t mix(uint32_t from, uint32_t to, uint32_t share) {
  // Each channel gets 16 bits to work in. The largest sum, 255 * 256 + 128 = 65408, still fits, so
  // nothing carries into its neighbour.
  constexpr uint32_t kPair = 0x00FF00FF, kHalf = 0x00800080;
  const uint32_t even = (from & kPair) * (256 - share) + (to & kPair) * share + kHalf;
  const uint32_t odd = (from >> 8 & kPair) * (256 - share) + (to >> 8 & kPair) * share + kHalf;
  return (even >> 8 & kPair) | (odd & ~kPair);
}

uint32_t sample(const Bitmap& bitmap, Vec2 uv) {
  // Texel positions with 8 bits of fraction, less half a texel because centres lie at halves. On a
  // side of 4, a share of 0.5 gives 512 - 128 = 384, halfway between texels 1 and 2.
  const auto fixed = [](float share, int side) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and too hot for lround
    return std::clamp(static_cast<int>(clamp01(share) * static_cast<float>(side * 256) + 0.5f) - 128, 0,
                      (side - 1) * 256);
  };
  const int x = fixed(uv.x, bitmap.width), y = fixed(uv.y, bitmap.height);
  // Without a fraction, right equals left, so the last texel never reads past the edge.
  const int left = x >> 8, right = (x + 255) >> 8;
  const uint32_t *upper = bitmap.row(y >> 8), *lower = bitmap.row((y + 255) >> 8);
  return mix(mix(upper[left], upper[right], x & 255), mix(lower[left], lower[right], x & 255), y & 255);
}

uint32_t over(uint32_t source, Painter::Tint tint, uint32_t ground) {
  const uint32_t kept = 255 - ((source >> 24) * tint[3] + 127) / 255;
  const auto channel = [&](int shift, uint32_t factor) {
    // Added light can exceed 255, as a tint alpha of 0 keeps all of the ground.
    return std::min(255u, ((source >> shift & 255) * factor + (ground >> shift & 255) * kept + 127) / 255) << shift;
  };
  return 0xFF000000 | channel(16, tint[0]) | channel(8, tint[1]) | channel(0, tint[2]);
}

// A pixel belongs to the triangle that holds its centre, so neighbours neither overlap nor leave a seam.
void fillTriangle(Bitmap& target, const Bitmap* source, std::array<Vertex, 3> corners, PixelBox clip) {
  std::ranges::sort(corners, {}, [](const Vertex& vertex) { return vertex.position.y; });
  const auto& [top, middle, bottom] = corners;
  const Transform place{middle.position - top.position, bottom.position - top.position, top.position};
  // Flat triangles and broken coordinates stop here, before the inverse divides by the
  // determinant.
  if (!std::isnormal(place.determinant())) return;
  const Transform toUv = Transform{middle.uv - top.uv, bottom.uv - top.uv, top.uv} * place.inverse();

  // The first pixel whose centre is at or past the edge: 2.5 gives 2, but 2.6 gives 3. Starts and
  // ends both use it, which makes neighbours meet exactly.
  const auto firstPixel = [](float edge, int from, int count) {
    return std::clamp(toInt(std::ceil(edge - 0.5f)), from, from + count);
  };
  const int endRow = firstPixel(bottom.position.y, clip.y, clip.height);
  for (int y = firstPixel(top.position.y, clip.y, clip.height); y < endRow; ++y) {
    const float centre = static_cast<float>(y) + 0.5f;
    const auto crossing = [&](const Vertex& from, const Vertex& to) {
      const float share = (centre - from.position.y) / (to.position.y - from.position.y);
      return firstPixel(blend(from.position.x, to.position.x, share), clip.x, clip.width);
    };
    const int one = crossing(top, bottom);
    // With a level top, the centre is not above the middle corner, so the sloping side is taken
    // and the division is not by zero.
    const int other = centre < middle.position.y ? crossing(top, middle) : crossing(middle, bottom);
    uint32_t* row = target.row(y);
    for (int x = std::min(one, other); x < std::max(one, other); ++x) {
      const uint32_t color = source ? sample(*source, toUv({static_cast<float>(x) + 0.5f, centre})) : 0xFFFFFFFF;
      // One tint serves the whole triangle, so the corners of a quad must share theirs.
      if (color != 0) row[x] = over(color, top.tint, row[x]);
    }
  }
}

}  // namespace

std::unique_ptr<Painter::Image> SoftwarePainter::upload(Bitmap bitmap) {
  auto image = std::make_unique<MemoryImage>();
  image->bitmap = std::move(bitmap);
  return image;
}

void SoftwarePainter::patch(Image& image, int x, int y, const Bitmap& piece) {
  Bitmap& bitmap = static_cast<MemoryImage&>(image).bitmap;
  // Nothing is clipped here; the piece must fit inside the image.
  for (int row = 0; row < piece.height; ++row) std::copy_n(piece.row(row), piece.width, bitmap.row(y + row) + x);
}

void SoftwarePainter::begin(Image* target) {
  target_ = target ? &static_cast<MemoryImage*>(target)->bitmap : &screen;
  std::ranges::fill(target_->pixels, 0xFF000000);
}

void SoftwarePainter::draw(const Image* image, std::span<const Vertex> quads, PixelBox clip) {
  const Bitmap* source = image ? &static_cast<const MemoryImage*>(image)->bitmap : nullptr;
  for (size_t at = 0; at < quads.size(); at += 4) {
    fillTriangle(*target_, source, {quads[at], quads[at + 1], quads[at + 2]}, clip);
    fillTriangle(*target_, source, {quads[at], quads[at + 2], quads[at + 3]}, clip);
  }
}

}  // namespace qv
