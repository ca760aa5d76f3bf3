/*
 * Renders a draw list into a bitmap in memory, which save() then writes as a PNG.
 */
#include "engine/platform/screenshots.h"

#include <SDL_image.h>

namespace qv {

const Bitmap& Screenshots::draw(const DrawList& list, int height) {
  // Sized before drawing, because the painter fills whatever screen it finds; a height of 720
  // gives a width of 1280.
  painter_.screen = Bitmap(height * 16 / 9, height);
  renderer_.releaseUnused();
  renderer_.draw(list, {0, 0, painter_.screen.width, height});
  return painter_.screen;
}

bool Screenshots::save(const DrawList& list, const std::filesystem::path& png, int height) {
  draw(list, height);
  std::error_code savingWillTell;
  std::filesystem::create_directories(png.parent_path(), savingWillTell);
  Bitmap& screen = painter_.screen;
  // The surface borrows the pixels, so screen must stay unchanged until it is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(screen.row(0), screen.width, screen.height, 32,
                                                            screen.width * 4, SDL_PIXELFORMAT_ARGB8888);
  const bool saved = surface && IMG_SavePNG(surface, png.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace qv
