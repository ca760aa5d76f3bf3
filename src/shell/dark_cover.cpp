/*
 * Sets or fades one shared image, changing only its alpha, since every colour here is derived from
 * kCoverColor.
 */
#include "shell/dark_cover.h"

#include "engine/engine.h"

namespace qv {

Image& darkCover(Scene& scene) { return scene["CanvasMain/Black"].image(); }

void setCover(Scene& scene, float alpha) { darkCover(scene).color = kCoverColor.withAlpha(alpha); }

Tween fadeCover(Scene& scene, float alpha, float seconds) {
  return tween::color(darkCover(scene), kCoverColor.withAlpha(alpha), seconds);
}

}  // namespace qv
