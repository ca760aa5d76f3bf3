// Baked pictures, each level loaded when it is first drawn and let go when it no longer is.
#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/platform/painter.h"

namespace qv {

class PictureCache {
 public:
  explicit PictureCache(Painter& painter) : painter_(painter) {}

  // None for a file that cannot be read, which is said once on standard error.
  const Painter::Image* get(const Texture& texture, int level);
  // Call before drawing `list`, so that what is let go makes room for what it needs.
  void beginFrame(const DrawList& list);
  // The next frame keeps only the pictures that it shows.
  void releaseUnused() { releaseDue_ = true; }
  void clear() { pictures_.clear(); }

 private:
  struct Level {
    std::unique_ptr<Painter::Image> image;
    int64_t lastUse = 0;
    int framesKept = 0;
  };
  struct Picture {
    std::array<Level, kPictureLevels> levels;
    bool damaged = false;
  };

  Painter& painter_;
  StringMap<Picture> pictures_;  // by file: a Texture does not outlive its game
  int64_t frame_ = 0;
  bool zooming_ = false;
  bool releaseDue_ = false;
};

}  // namespace qv
