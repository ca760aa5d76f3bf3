// The little that the renderer needs from whatever fills the pixels: the graphics card, or our own rasteriser.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/core/geometry.h"
#include "engine/gfx/bitmap.h"

namespace qv {

class Painter {
 public:
  struct Image {
    virtual ~Image() = default;
  };
  // Red, green, blue and alpha. Premultiplied like the pictures, so an alpha of 0 adds light.
  using Tint = std::array<uint8_t, 4>;
  struct Vertex {
    Vec2 position;  // in pixels, y down
    Vec2 uv;
    Tint tint;
  };

  virtual ~Painter() = default;

  // Each gives none when the image cannot be made.
  virtual std::unique_ptr<Image> upload(Bitmap bitmap) = 0;
  virtual std::unique_ptr<Image> makeTarget(int width, int height) = 0;
  virtual void patch(Image& image, int x, int y, const Bitmap& piece) = 0;

  // Clears a target, or the screen for none, to black and draws there from now on.
  virtual void begin(Image* target) = 0;
  // Four vertices to a quad, filtered bilinearly. No image means plain colour.
  virtual void draw(const Image* image, std::span<const Vertex> quads, PixelBox clip) = 0;
};

}  // namespace qv
