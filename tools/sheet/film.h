// Frames of the running game, side by side. What does not fit on a page goes on to the next: out.png, out_2.png...
#pragma once

#include <cairo.h>

#include "engine/platform/screenshots.h"
#include "playtest/driver.h"

namespace qv::sheet {

class Film {
 public:
  // `keep` is the share of the screen's width that a frame shows, from its right edge, where the enemies stand. A
  // frame leaves out the strips above and below the field, unless it is `whole`.
  Film(playtest::Driver& driver, std::filesystem::path png, int columns, double keep = 1, bool whole = false);

  void expose(const std::string& caption);
  // Writes the page that has been begun, if there is one.
  void develop();

 private:
  playtest::Driver& driver_;
  std::filesystem::path png_;
  int columns_;
  double cutAbove_, cutBelow_;  // shares of the screen's height
  int frameHeight_, cutLeft_;
  glm::ivec2 cell_;
  int rows_;
  int frames_ = 0, pages_ = 0;
  Screenshots screenshots_;
  std::shared_ptr<cairo_surface_t> page_;
};

}  // namespace qv::sheet
