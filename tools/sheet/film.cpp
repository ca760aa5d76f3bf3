/*
 * Collects captioned frames of the game on a page and writes it as a PNG. expose() begins a page
 * when there is none, fills the next cell and calls develop() when the last cell is taken; the
 * caller must call develop() for a page left partly filled.
 */
#include "sheet/film.h"

#include <fmt/core.h>

namespace qv::sheet {
namespace {

constexpr int kPageWidth = 1800, kPageHeight = 1250;
// A cell leaves out these shares of the screen, where only the stage's plate and the pad are.
constexpr double kCutAbove = 0.06, kCutBelow = 0.12;

}  // namespace

// The initializers build on one another, so the members must stay declared in this order. With 4
// columns and a keep of 0.62 a cell is 450 wide, the frame is 408 high and 725 wide, 275 are cut
// at the left, the cell is 334 high and 3 rows fit.
Film::Film(playtest::Driver& driver, std::filesystem::path png, int columns, double keep, bool whole)
    : driver_(driver),
      png_(std::move(png)),
      columns_(std::max(columns, 1)),
      cutAbove_(whole ? 0 : kCutAbove),
      cutBelow_(whole ? 0 : kCutBelow),
      frameHeight_(static_cast<int>(kPageWidth / columns_ / std::clamp(keep, 0.1, 1.0) * 9 / 16)),
      cutLeft_(frameHeight_ * 16 / 9 - kPageWidth / columns_),
      cell_(kPageWidth / columns_, frameHeight_ * (1 - cutAbove_ - cutBelow_)),
      rows_(kPageHeight / cell_.y),
      screenshots_(driver.device().fonts()) {}

void Film::expose(const std::string& caption) {
  if (!page_)
    page_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPageWidth, rows_ * cell_.y), cairo_surface_destroy);
  DrawList list;
  driver_.game().draw(list);
  Bitmap frame = screenshots_.draw(list, frameHeight_);
  // The surface borrows the bitmap's pixels, so `frame` must outlive it.
  cairo_surface_t* source = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(frame.row(0)), CAIRO_FORMAT_RGB24, frame.width, frame.height, frame.width * 4);
  cairo_t* pen = cairo_create(page_.get());
  const int row = frames_ / columns_, column = frames_ % columns_;
  cairo_translate(pen, column * cell_.x, row * cell_.y);
  cairo_set_source_surface(pen, source, -cutLeft_, -std::floor(frameHeight_ * cutAbove_));
  cairo_rectangle(pen, 0, 0, cell_.x - 2, cell_.y - 2);
  cairo_fill(pen);

  cairo_set_font_size(pen, 13);
  cairo_move_to(pen, 4, 14);
  cairo_text_path(pen, caption.c_str());
  cairo_set_source_rgb(pen, 0, 0, 0);
  cairo_set_line_width(pen, 3);
  // The path is kept for the fill: white over a black outline stays readable on any picture.
  cairo_stroke_preserve(pen);
  cairo_set_source_rgb(pen, 1, 1, 1);
  cairo_fill(pen);
  cairo_destroy(pen);
  cairo_surface_destroy(source);
  if (++frames_ == columns_ * rows_) develop();
}

void Film::develop() {
  if (!page_) return;
  std::filesystem::path file = png_;
  // The page count runs on for the film's whole life, so a later page does not overwrite an
  // earlier one.
  if (++pages_ > 1) file.replace_filename(fmt::format("{}_{}.png", png_.stem().string(), pages_));
  const int rows = (frames_ + columns_ - 1) / columns_;
  // Trims the empty rows: 5 frames in 4 columns write 2 rows.
  cairo_surface_t* used = cairo_surface_create_for_rectangle(page_.get(), 0, 0, kPageWidth, rows * cell_.y);
  const cairo_status_t status = cairo_surface_write_to_png(used, file.c_str());
  cairo_surface_destroy(used);
  page_.reset();
  frames_ = 0;
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace qv::sheet
