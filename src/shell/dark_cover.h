// The full-screen image that the lobby and the battle fade through. It catches taps only while it is told to.
#pragma once

#include "engine/time/tween.h"
#include "engine/ui/image.h"

namespace qv {

inline constexpr Color kCoverColor = Color::bytes(25, 20, 23);

Image& darkCover(Scene& scene);
// Alpha runs from 0 (clear) to 1.
void setCover(Scene& scene, float alpha);
Tween fadeCover(Scene& scene, float alpha, float seconds);

}  // namespace qv
