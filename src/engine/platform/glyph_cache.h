// Glyphs, rendered on first use and shelved on a few pages.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/platform/painter.h"
#include "engine/platform/system_fonts.h"

namespace qv {

class GlyphCache {
 public:
  struct Entry {
    const Painter::Image* page = nullptr;  // none for a glyph without ink
    Rect uv;
    Rect bounds;  // in pixels from the pen, y down
  };

  GlyphCache(SystemFonts& fonts, Painter& painter) : fonts_(fonts), painter_(painter) {}

  const Entry& get(const GlyphShape& shape);
  // Between frames: starts afresh once it has grown large, which bounds it whatever sizes are asked for.
  void trim();
  void clear();

 private:
  struct Hash {
    size_t operator()(const GlyphShape& shape) const;
  };
  struct Shelf {
    Painter::Image* page = nullptr;
    PixelBox free;
  };

  Entry add(const GlyphImage& image);
  Shelf& shelfFor(int width, int height);

  SystemFonts& fonts_;
  Painter& painter_;
  std::unordered_map<GlyphShape, Entry, Hash> entries_;
  std::vector<std::unique_ptr<Painter::Image>> pages_;
  std::vector<Shelf> shelves_;
  int nextShelfY_ = 0;
};

}  // namespace qv
