/*
 * Stores a picture as separately compressed levels and reads back one of them. The writer halves
 * its bitmap from level to level and notes in the header where each block starts, and the reader
 * uses two neighbouring starts to find its block. The header is copied as raw memory, so changing
 * its fields changes the format.
 */
#include "engine/gfx/bitmap.h"

#include <zstd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <utility>

#include "engine/core/files.h"

namespace qv {
namespace {

constexpr uint32_t kLongestSide = 16384;
constexpr int kCompressionLevel = 3;

// The file is this header, then each level compressed by itself, so that a small window never reads the large one.
struct Header {
  uint32_t width = 0;
  uint32_t height = 0;
  std::array<uint32_t, kPictureLevels + 1> starts{};
};

}  // namespace

Bitmap Bitmap::halved() const {
  Bitmap half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    const uint32_t *upper = row(2 * y), *lower = row(2 * y + 1);
    for (int x = 0; x < half.width; ++x) {
      // Two channels at a time, with room between them for the carry.
      uint32_t even = 0x00020002, odd = 0x00020002;
      // Four channels of 255 plus the 2 make 1022, which stays within the 16 bits each channel has
      // here. The 2 rounds to nearest: 1, 2, 2, 2 give 9 >> 2 = 2.
      for (const uint32_t pixel : {upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]}) {
        even += pixel & 0x00FF00FF;
        odd += pixel >> 8 & 0x00FF00FF;
      }
      half.row(y)[x] = (even >> 2 & 0x00FF00FF) | (odd << 6 & 0xFF00FF00);
    }
  }
  return half;
}

void writePicture(const std::filesystem::path& file, Bitmap finest) {
  // The first level starts right behind the header, whose room stays blank until the starts are
  // all known.
  Header header{static_cast<uint32_t>(finest.width), static_cast<uint32_t>(finest.height), {sizeof(Header)}};
  std::string bytes;
  Bitmap bitmap = std::move(finest);
  for (int level = 0; level < kPictureLevels; ++level) {
    if (level > 0) bitmap = bitmap.halved();
    const size_t start = header.starts[level], size = bitmap.pixels.size() * sizeof(uint32_t);
    // Grown to zstd's worst case, then cut to what was written, so the next level begins where
    // this one ends.
    bytes.resize(start + ZSTD_compressBound(size));
    bytes.resize(start +
                 ZSTD_compress(&bytes[start], bytes.size() - start, bitmap.pixels.data(), size, kCompressionLevel));
    header.starts[level + 1] = static_cast<uint32_t>(bytes.size());
  }
  std::memcpy(bytes.data(), &header, sizeof header);
  writeFile(file, bytes);
}

std::optional<Bitmap> readPicture(const std::filesystem::path& file, int level) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::streamoff fileSize = in.tellg();
  Header header;
  if (!in.seekg(0).read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  // The caller keeps `level` from 0 to kPictureLevels - 1.
  const uint32_t start = header.starts[level], end = header.starts[level + 1];
  if (header.width > kLongestSide || header.height > kLongestSide) return std::nullopt;
  // A start beyond the end would wrap round to a huge unsigned size.
  if (start > end || std::cmp_greater(end, fileSize)) return std::nullopt;

  std::vector<char> bytes(end - start);
  in.seekg(start).read(bytes.data(), std::ssize(bytes));
  Bitmap bitmap(static_cast<int>(header.width >> level), static_cast<int>(header.height >> level));
  const size_t size = bitmap.pixels.size() * sizeof(uint32_t);
  // An error from zstd comes back as a huge size, so this one comparison catches it too.
  if (size == 0 || ZSTD_decompress(bitmap.pixels.data(), size, bytes.data(), bytes.size()) != size) return std::nullopt;
  return bitmap;
}

}  // namespace qv
