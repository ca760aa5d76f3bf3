/*
 * Loads picture levels on first use and lends out pointers that the cache still owns. get() stamps
 * a level with the frame that beginFrame() counts, and every thirtieth frame a sweep frees levels
 * left unused for longer than their allowance.
 */
#include "engine/platform/picture_cache.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace qv {
namespace {

constexpr int kFramesBetweenSweeps = 30;
// Large pictures are backdrops, which do not come and go from moment to moment as effects do.
constexpr int kFramesKept = 1200, kFramesKeptLarge = 60;
// A backdrop of 1920 by 1080 has 2,073,600 pixels and so counts as large.
constexpr size_t kLargePixels = 1'000'000;

}  // namespace

const Painter::Image* PictureCache::get(const Texture& texture, int level) {
  Picture& picture = pictures_[texture.file.native()];
  // While zooming, a coarser level that is already loaded stands in for a missing finer one.
  if (zooming_ && !picture.levels[level].image && level + 1 < kPictureLevels && picture.levels[level + 1].image)
    ++level;
  Level& wanted = picture.levels[level];
  wanted.lastUse = frame_;
  if (!wanted.image && !picture.damaged) {
    if (auto bitmap = readPicture(texture.file, level)) {
      wanted.framesKept = bitmap->pixels.size() >= kLargePixels ? kFramesKeptLarge : kFramesKept;
      wanted.image = painter_.upload(std::move(*bitmap));
    }
    // One failure stops further loading for the whole file, though levels already loaded are still
    // given out.
    picture.damaged = !wanted.image;
    if (picture.damaged) fmt::print(stderr, "Cannot load the picture {}\n", texture.file.string());
  }
  return wanted.image.get();
}

void PictureCache::beginFrame(const DrawList& list) {
  zooming_ = list.zooming;
  if (std::exchange(releaseDue_, false)) {
    std::erase_if(pictures_, [&](const auto& entry) {
      return std::ranges::none_of(
          list.items, [&](const DrawItem& item) { return item.texture && item.texture->file.native() == entry.first; });
    });
  }
  if (++frame_ % kFramesBetweenSweeps != 0) return;
  for (auto& [file, picture] : pictures_) {
    for (Level& level : picture.levels) {
      if (frame_ - level.lastUse > level.framesKept) level.image.reset();
    }
  }
}

}  // namespace qv
