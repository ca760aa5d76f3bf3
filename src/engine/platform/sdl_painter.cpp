/*
 * Passes batches of quads to SDL as indexed triangles. A frame starts with begin(), which picks
 * and clears the target, goes on with draw() calls and is shown by present(). Textures and plain
 * colour share one premultiplied blend mode.
 */
#include "engine/platform/sdl_painter.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace qv {
namespace {

// Owns its texture. Destroying an SDL renderer frees its textures too, so images must go before
// their painter.
struct SdlImage : Painter::Image {
  explicit SdlImage(SDL_Texture* made) : texture(made) {}
  ~SdlImage() override { SDL_DestroyTexture(texture); }

  SDL_Texture* texture;
};

// Null has a meaning for both callers: the window in begin(), plain colour in draw().
SDL_Texture* textureOf(const Painter::Image* image) {
  return image ? static_cast<const SdlImage*>(image)->texture : nullptr;
}

// The result is source + ground * (1 - source alpha), so a source with colour but an alpha of 0
// purely adds.
SDL_BlendMode premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::unique_ptr<Painter::Image> makeImage(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, premultiplied());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return std::make_unique<SdlImage>(texture);
}

}  // namespace

SdlPainter::SdlPainter(SDL_Window* window)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                SDL_DestroyRenderer) {
  // SDL refuses a blend mode that the driver lacks, so this also tests for support. Quads without
  // a texture blend by this mode.
  if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), premultiplied()) != 0) {
    throw std::runtime_error(std::string("OpenGL is not available: ") + SDL_GetError());
  }
  // SDL_RenderClear in begin() uses this colour.
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
}

PixelBox SdlPainter::output() const {
  PixelBox box;
  SDL_GetRendererOutputSize(renderer_.get(), &box.width, &box.height);
  return box;
}

void SdlPainter::present() { SDL_RenderPresent(renderer_.get()); }

std::unique_ptr<Painter::Image> SdlPainter::upload(Bitmap bitmap) {
  auto image = makeImage(renderer_.get(), SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (image) patch(*image, 0, 0, bitmap);
  return image;
}

std::unique_ptr<Painter::Image> SdlPainter::makeTarget(int width, int height) {
  return makeImage(renderer_.get(), SDL_TEXTUREACCESS_TARGET, width, height);
}

void SdlPainter::patch(Image& image, int x, int y, const Bitmap& piece) {
  const SDL_Rect place{x, y, piece.width, piece.height};
  SDL_UpdateTexture(textureOf(&image), &place, piece.row(0), piece.width * 4);
}

void SdlPainter::begin(Image* target) {
  SDL_SetRenderTarget(renderer_.get(), textureOf(target));
  SDL_RenderClear(renderer_.get());
}

void SdlPainter::draw(const Image* image, std::span<const Vertex> quads, PixelBox clip) {
  const int vertices = static_cast<int>(quads.size()), indices = vertices / 4 * 6;
  // The index pattern is the same for any batch, so the list is kept and only grows. With 12
  // indices at hand and 16 vertices to draw, it resumes at vertex 8 and adds 12 more.
  for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < vertices; first += 4) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }
  const SDL_Rect box{clip.x, clip.y, clip.width, clip.height};
  SDL_RenderSetClipRect(renderer_.get(), &box);
  // quads must not be empty, as there would be no front; the renderer's flush() sees to that.
  const Vertex& first = quads.front();
  // Positions, tints and coordinates lie interleaved, hence the same stride for each. A tint's
  // four bytes are in SDL_Color's order.
  SDL_RenderGeometryRaw(renderer_.get(), textureOf(image), &first.position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(first.tint.data()), sizeof(Vertex), &first.uv.x,
                        sizeof(Vertex), vertices, indices_.data(), indices, sizeof(int));
}

}  // namespace qv
