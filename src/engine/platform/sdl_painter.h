// Paints through SDL's accelerated renderer.
#pragma once

#include <vector>

#include "engine/platform/painter.h"

struct SDL_Renderer;
struct SDL_Window;

namespace qv {

class SdlPainter : public Painter {
 public:
  // Throws when the window cannot be drawn in.
  explicit SdlPainter(SDL_Window* window);

  // The window's drawable area.
  PixelBox output() const;
  void present();

  std::unique_ptr<Image> upload(Bitmap bitmap) override;
  std::unique_ptr<Image> makeTarget(int width, int height) override;
  void patch(Image& image, int x, int y, const Bitmap& piece) override;
  void begin(Image* target) override;
  void draw(const Image* image, std::span<const Vertex> quads, PixelBox clip) override;

 private:
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::vector<int> indices_;
};

}  // namespace qv
