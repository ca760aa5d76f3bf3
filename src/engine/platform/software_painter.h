// Paints into memory by the same rules as a graphics card, so that a screenshot looks like the window.
#pragma once

#include "engine/platform/painter.h"

namespace qv {

class SoftwarePainter : public Painter {
 public:
  Bitmap screen;

  std::unique_ptr<Image> upload(Bitmap bitmap) override;
  std::unique_ptr<Image> makeTarget(int width, int height) override { return upload({width, height}); }
  void patch(Image& image, int x, int y, const Bitmap& piece) override;
  void begin(Image* target) override;
  void draw(const Image* image, std::span<const Vertex> quads, PixelBox clip) override;

 private:
  Bitmap* target_ = &screen;
};

}  // namespace qv
