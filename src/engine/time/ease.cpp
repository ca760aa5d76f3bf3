/*
 * Turns a share of the time into a share of the way. The value of Ease doubles as an index:
 * divided by the number of directions it gives the family, and the remainder gives the direction.
 * parseEase() counts in the same order, so the enum, kFamilies and kDirections must change
 * together, with Linear and Step after the families.
 */
#include "engine/time/ease.h"

#include <array>

#include "engine/core/geometry.h"

namespace qv {
namespace {

// Four parabolas of equal steepness, each lowest at `middle`, where it is worth `floor`. They meet
// at 1: at t = 2 / kSpan both neighbours give 0.25 + 0.75 and 0.0625 + 0.9375.
float bounceOut(float t) {
  constexpr float kSteepness = 7.5625f, kSpan = 2.75f;
  const auto arc = [&](float middle, float floor) {
    return kSteepness * (t - middle / kSpan) * (t - middle / kSpan) + floor;
  };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// Each family gives its "in" curve; "out" and "inOut" are mirrors of it. In the order of Ease.
struct Family {
  std::string_view name;
  float (*in)(float);
};
constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Bounce", [](float t) { return 1 - bounceOut(1 - t); }},
    {"Elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); }},
};
constexpr std::array<std::string_view, 3> kDirections = {"in", "out", "inOut"};

}  // namespace

float eased(Ease ease, float share) {
  // The ends are settled first because some curves only come near them: Expo at 0 would give
  // 2^-10.
  if (share >= 1) return 1;
  if (share <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return share;
  const auto index = static_cast<size_t>(ease);
  // InOutCubic is 8: 8 / 3 is 2, Cubic, and 8 % 3 is 2, inOut.
  const auto in = kFamilies[index / kDirections.size()].in;
  switch (index % kDirections.size()) {
    case 0: return in(share);
    case 1: return 1 - in(1 - share);
    // With Quad, 0.25 gives in(0.5) / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    default: return share < 0.5f ? in(share * 2) / 2 : 1 - in(2 - share * 2) / 2;
  }
}

std::optional<Ease> parseEase(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  if (name == "step") return Ease::Step;
  int index = 0;
  for (const Family& family : kFamilies) {
    for (const std::string_view direction : kDirections) {
      // "inOutSine" also starts with "in", but the rest, "OutSine", is no family, so the search
      // goes on.
      if (name.starts_with(direction) && name.substr(direction.size()) == family.name) return static_cast<Ease>(index);
      ++index;
    }
  }
  return std::nullopt;
}

}  // namespace qv
