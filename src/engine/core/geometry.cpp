/*
 * Does the rectangle and affine arithmetic and reads hex colours.
 */
#include "engine/core/geometry.h"

#include <charconv>
#include <glm/common.hpp>

namespace qv {

Rect overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  // The outer max keeps the size from going negative: 0..1 and 3..4 give 3..3, which crosses()
  // sees as empty.
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

bool crosses(const Rect& a, const Rect& b) {
  const Vec2 shared = overlap(a, b).size();
  return shared.x > 0 && shared.y > 0;
}

Rect around(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
  // Skips the trigonometry, so unrotated axes stay exact.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(degrees * kPi / 180), cosine = std::cos(degrees * kPi / 180);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Transform Transform::inverse() const {
  const float area = determinant();
  if (area == 0) return {};
  Transform result{Vec2{y.y, -x.y} / area, Vec2{-y.x, x.x} / area};
  // Needs the inverted axes already in place, as direction() uses them to carry the old origin
  // back.
  result.origin = -result.direction(origin);
  return result;
}

Rect Transform::bounds(const Rect& rect) const {
  const Vec2 middle = (*this)(rect.center());
  // Absolute axes give the half extent without mapping four corners: a 2 by 2 square turned 45
  // degrees reaches about 1.41 each way.
  const Vec2 reach = (glm::abs(x) * rect.size().x + glm::abs(y) * rect.size().y) * 0.5f;
  return {middle - reach, middle + reach};
}

std::optional<Color> parseColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  unsigned value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha: FF0000 becomes FF0000FF.
  if (text.size() == 7) value = value << 8 | 0xFF;
  const auto byte = [&](int shift) { return static_cast<int>(value >> shift & 0xFF); };
  return Color::bytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace qv
