// The curves that tweens and clips move along.
#pragma once

#include <optional>
#include <string_view>

namespace qv {

// clang-format off
enum class Ease {
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
  Linear, Step,
};
// clang-format on

// 0 at 0 and 1 at 1, exactly.
float eased(Ease ease, float share);
// "linear", "outBack", "inOutSine"...
std::optional<Ease> parseEase(std::string_view name);

}  // namespace qv
