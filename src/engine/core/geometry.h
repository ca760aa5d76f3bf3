// Points, rectangles, placements and colours. Scenes are y-up; angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>
#include <optional>
#include <string_view>

namespace qv {

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

Rect overlap(const Rect& a, const Rect& b);
// Whether the two share some area, not only an edge.
bool crosses(const Rect& a, const Rect& b);
// The smallest rectangle that holds both.
Rect around(const Rect& a, const Rect& b);

// An affine map: where the two unit axes and the origin go.
struct Transform {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  // Scales, then rotates, then moves.
  static Transform of(Vec2 position, float degrees = 0, Vec2 scale = Vec2{1});

  Vec2 operator()(Vec2 point) const { return x * point.x + y * point.y + origin; }
  Vec2 direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Transform operator*(const Transform& inner) const {
    return {direction(inner.x), direction(inner.y), (*this)(inner.origin)};
  }
  float determinant() const { return x.x * y.y - x.y * y.x; }
  // The identity for a map that flattens everything.
  Transform inverse() const;
  // The smallest upright rectangle around the mapped one.
  Rect bounds(const Rect& rect) const;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color bytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parseColor(std::string_view text);

inline float blend(float from, float to, float share) { return from + (to - from) * share; }
inline Vec2 blend(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }
inline Color blend(Color from, Color to, float share) {
  return {blend(from.r, to.r, share), blend(from.g, to.g, share), blend(from.b, to.b, share),
          blend(from.a, to.a, share)};
}
inline float length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }
// NaN gives 0.
inline float clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

}  // namespace qv
