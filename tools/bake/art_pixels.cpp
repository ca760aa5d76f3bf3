/*
 * Draws SVG into bitmaps with librsvg and cairo, trims them to what is drawn and packs the pieces
 * into one atlas. A rig's layer passes through Drawing::render, inkedBox, cut and pack in turn,
 * while sprites go from render straight to pack. Boxes and atlas cells are aligned to
 * kPictureGrid, and the padding around a piece is one grid step. The functions share no state; a
 * Drawing holds just its parsed document.
 */
#include "bake/art_pixels.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace qv::bake {
namespace {

constexpr int kPadding = kPictureGrid;

// Masking works only while the grid is a power of two. It rounds negative values down as well,
// which inkedBox needs: on a grid of 8, 13 gives 8 and -3 gives -8.
int downToGrid(int value) { return value & -kPictureGrid; }
int upToGrid(int value) { return downToGrid(value + kPictureGrid - 1); }
// The room a side takes in the atlas, with padding at both ends: on a grid of 8, 13 takes 16 + 16
// = 32. An empty piece takes none.
int cellSide(int side) { return side > 0 ? upToGrid(side) + 2 * kPadding : 0; }

// Takes over the error: the message is copied before the error is freed.
void check(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// Drops the cells, tallest first, each where it comes to rest lowest. Returns the size used.
PixelBox arrange(const std::vector<Bitmap>& pieces, int width, std::vector<PixelBox>& places) {
  std::vector<size_t> order(pieces.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so that pieces of equal height keep their order and the same input packs the same way.
  std::ranges::stable_sort(order, std::greater{}, [&](size_t index) { return pieces[index].height; });

  // The height filled so far in each grid column.
  std::vector<int> skyline(width / kPictureGrid);
  // Starts at one grid step, so that even an atlas of empty pieces has a size.
  PixelBox used{0, 0, kPictureGrid, kPictureGrid};
  places.assign(pieces.size(), {});
  for (const size_t index : order) {
    const Bitmap& piece = pieces[index];
    if (piece.pixels.empty()) continue;
    const int span = cellSide(piece.width) / kPictureGrid;
    int column = 0, top = INT_MAX;
    // The width must hold the widest cell, as pack ensures; then column 0 fits and top gets a real
    // value.
    for (int at = 0; at + span <= std::ssize(skyline); ++at) {
      // With equal heights, starting one column further left rests no higher, so this start cannot
      // win.
      if (at > 0 && skyline[at] == skyline[at - 1]) continue;
      const int rest = *std::max_element(skyline.begin() + at, skyline.begin() + at + span);
      if (rest < top) column = at, top = rest;
    }
    // Gaps below the cell are given up. With heights 32, 16, 0, 0 and a span of 2, the starts rest
    // at 32, 16 and 0, so the cell goes to column 2.
    std::fill_n(skyline.begin() + column, span, top + cellSide(piece.height));
    places[index] = {column * kPictureGrid + kPadding, top + kPadding, piece.width, piece.height};
    used.width = std::max(used.width, (column + span) * kPictureGrid);
    used.height = std::max(used.height, skyline[column]);
  }
  return used;
}

}  // namespace

Drawing::Drawing(const std::string& svg) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  check(error);
  // Copies of a Drawing share the handle, and the last one releases it.
  handle_.reset(handle, g_object_unref);
}

Bitmap Drawing::render(int width, int height, const std::string& onlyId) const {
  Bitmap bitmap(width, height);
  // Cairo draws straight into the bitmap, so its rows must follow each other without gaps.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.row(0)),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* pen = cairo_create(surface);
  const RsvgRectangle whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  // Rendering as a layer leaves the element where it sits in the whole drawing, so inkedBox can
  // tell its position.
  rsvg_handle_render_layer(static_cast<RsvgHandle*>(handle_.get()), pen,
                           onlyId.empty() ? nullptr : ("#" + onlyId).c_str(), &whole, &error);
  cairo_destroy(pen);
  cairo_surface_destroy(surface);
  // Checked after the cleanup, since a throw before it would leak the pen and the surface.
  check(error);
  return bitmap;
}

PixelBox inkedBox(const Bitmap& bitmap) {
  int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.row(y)[x] == 0) continue;
      left = std::min(left, x), top = std::min(top, y);
      right = std::max(right, x + 1), bottom = y + 1;
    }
  }
  if (right == 0) return {};
  constexpr int kRim = kPictureGrid / 2;
  // The box may reach past the bitmap. On a grid of 8 with a rim of 4, ink in columns 3 to 20
  // gives left -8 and right 32, so a width of 40.
  left = downToGrid(left - kRim), top = downToGrid(top - kRim);
  return {left, top, upToGrid(right + kRim) - left, upToGrid(bottom + kRim) - top};
}

Bitmap cut(const Bitmap& bitmap, PixelBox box) {
  Bitmap piece(box.width, box.height);
  // Copies just the overlap: with box.x at -8, the bitmap's column 0 lands in column 8 of the
  // piece.
  const int left = std::max(box.x, 0), right = std::min(box.x + box.width, bitmap.width);
  for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, bitmap.height); ++y) {
    std::copy(bitmap.row(y) + left, bitmap.row(y) + right, piece.row(y - box.y) + (left - box.x));
  }
  return piece;
}

Atlas pack(const std::vector<Bitmap>& pieces) {
  double area = 0;
  int widest = kPictureGrid;
  for (const Bitmap& piece : pieces) {
    area += cellSide(piece.width) * cellSide(piece.height);
    widest = std::max(widest, cellSide(piece.width));
  }

  Atlas atlas;
  PixelBox best;
  // Tries several widths around the side of a square of the total area and keeps the smallest
  // result; a tie stays with the earlier one.
  for (const double share : {0.8, 0.9, 1.0, 1.1, 1.25, 1.5}) {
    std::vector<PixelBox> places;
    const PixelBox used =
        arrange(pieces, std::max(widest, upToGrid(static_cast<int>(std::sqrt(area) * share))), places);
    if (best.width == 0 || used.width * used.height < best.width * best.height) best = used, atlas.places = places;
  }

  atlas.bitmap = Bitmap(best.width, best.height);
  for (size_t index = 0; index < pieces.size(); ++index) {
    const Bitmap& piece = pieces[index];
    const PixelBox place = atlas.places[index];
    // An empty piece has no edge to repeat, and the clamp below would get an upper bound of -1.
    if (piece.pixels.empty()) continue;
    for (int y = -kPadding; y < cellSide(piece.height) - kPadding; ++y) {
      const uint32_t* from = piece.row(std::clamp(y, 0, piece.height - 1));
      uint32_t* to = atlas.bitmap.row(place.y + y) + place.x;
      // Fills the whole cell: on a grid of 8, a piece 13 wide runs from -8 to 23, where -8 to -1
      // repeat column 0 and 13 to 23 repeat column 12.
      for (int x = -kPadding; x < cellSide(piece.width) - kPadding; ++x)
        to[x] = from[std::clamp(x, 0, piece.width - 1)];
    }
  }
  return atlas;
}

}  // namespace qv::bake
