// Draws frames to files, as the window would show them, without a display.
#pragma once

#include <filesystem>

#include "engine/platform/renderer.h"
#include "engine/platform/software_painter.h"

namespace qv {

class Screenshots {
 public:
  explicit Screenshots(SystemFonts& fonts) : renderer_(fonts, painter_) {}

  // 16:9. Good until the next call.
  const Bitmap& draw(const DrawList& list, int height = 720);
  bool save(const DrawList& list, const std::filesystem::path& png, int height = 720);

 private:
  SoftwarePainter painter_;
  Renderer renderer_;
};

}  // namespace qv
