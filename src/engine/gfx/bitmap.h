// Pixels in memory, and the baked picture file that holds them at several levels of detail.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace qv {

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// Rows from the top, 0xAARRGGBB. Colours are already multiplied by alpha, so filtering leaves no dark fringes.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int across, int down) : width(across), height(down), pixels(static_cast<size_t>(across) * down) {}

  uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const uint32_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }

  // Each pixel the mean of four.
  Bitmap halved() const;
};

// Full size, half and quarter. A picture's sides are multiples of kPictureGrid, so that every level lines up.
inline constexpr int kPictureLevels = 3;
inline constexpr int kPictureGrid = 1 << (kPictureLevels - 1);

void writePicture(const std::filesystem::path& file, Bitmap finest);
// None for a file that is missing or damaged.
std::optional<Bitmap> readPicture(const std::filesystem::path& file, int level);

}  // namespace qv
