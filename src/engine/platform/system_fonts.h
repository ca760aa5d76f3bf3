// Noto Sans CJK, in the face of each language. Read through FreeType, which gives the fractional advances that keep a
// layout the same at every window size.
#pragma once

#include <memory>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/fonts.h"

namespace qv {

// One glyph at one size; lengths are in pixels.
struct GlyphShape {
  char32_t code = 0;
  Language face = Language::English;
  bool bold = false;
  bool hinted = false;
  float size = 0;
  float outline = 0;
  float shift = 0;  // to the right, by part of a pixel

  bool operator==(const GlyphShape&) const = default;
};

// White on clear. Its top left corner lies `left` to the right of the pen and `top` above it.
struct GlyphImage {
  Bitmap bitmap;
  int left = 0, top = 0;
};

// Faces are opened on first use; any call throws when the typeface is not installed.
class SystemFonts : public Fonts {
 public:
  SystemFonts();
  ~SystemFonts() override;

  float advance(char32_t code, Language face, bool bold) override;
  bool has(char32_t code, Language face) override;
  GlyphImage render(const GlyphShape& shape);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace qv
