// Turns a draw list into batches of quads for a painter, at the window's own resolution.
#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/platform/glyph_cache.h"
#include "engine/platform/picture_cache.h"

namespace qv {

// The largest 16:9 box in the middle of a window.
PixelBox letterbox(int width, int height);
// From screen space to the pixels of that box.
Transform screenToPixels(PixelBox view);

class Renderer {
 public:
  Renderer(SystemFonts& fonts, Painter& painter) : painter_(painter), pictures_(painter), glyphs_(fonts, painter) {}

  void draw(const DrawList& list, PixelBox view);
  void releaseUnused() { pictures_.releaseUnused(); }
  // For when the graphics device has lost them.
  void forgetImages();

 private:
  using Quad = std::array<Vec2, 4>;

  void drawItems(std::span<const DrawItem> items, const Color* background);
  void drawBlurred(std::span<const DrawItem> items, Color background);
  void addPicture(const DrawItem& item);
  void addGlyph(const DrawItem& item);
  void addQuad(const Painter::Image* image, const Quad& corners, const Quad& uv, const DrawItem& item);
  void stretch(const Painter::Image& image, PixelBox box, Vec2 uvOffset = Vec2{0}, float opacity = 1);
  void flush();

  Painter& painter_;
  PictureCache pictures_;
  GlyphCache glyphs_;
  std::array<std::unique_ptr<Painter::Image>, 3> blurTargets_;

  PixelBox view_;
  Transform toView_;    // decides the detail of pictures and glyphs
  Transform toTarget_;  // the same, except while drawing for the blur

  std::vector<Painter::Vertex> batch_;
  const Painter::Image* batchImage_ = nullptr;
  Rect batchClip_;
  const DrawItem* lastPicture_ = nullptr;
  int lastLevel_ = 0;
};

}  // namespace qv
