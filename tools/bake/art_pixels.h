// The pixel work of the art bake: rendering SVG, trimming and packing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/bitmap.h"

namespace qv::bake {

// A parsed SVG document. Throws when it cannot be read or drawn.
class Drawing {
 public:
  explicit Drawing(const std::string& svg);

  // The whole view box, or only the element with that id in its place.
  Bitmap render(int width, int height, const std::string& onlyId = "") const;

 private:
  std::shared_ptr<void> handle_;
};

// The box around everything drawn, with a clear rim for the filter to fade into. Empty when nothing is drawn.
PixelBox inkedBox(const Bitmap& bitmap);
// What lies outside the bitmap comes out clear.
Bitmap cut(const Bitmap& bitmap, PixelBox box);

struct Atlas {
  Bitmap bitmap;
  std::vector<PixelBox> places;  // in the order of the pieces
};

// Each piece's edge is repeated around it, so that no level of detail mixes neighbours.
Atlas pack(const std::vector<Bitmap>& pieces);

}  // namespace qv::bake
