/*
 * Small value types for 2D drawing: colours held as four floats, upright rectangles held as two
 * corners, and affine maps that carry points from one space to another. Maps chain from right to
 * left, so (a * b)(p) gives the same point as a(b(p)). Rectangles are not put in order when built,
 * and an inverted one counts as empty. Colour sums and products may leave the range 0 to 1 and are
 * clamped when turned into bytes.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <numbers>

namespace skarnel {

using Vec2 = glm::vec2;

inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }
constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// Exact at both ends, so that a finished tween lands on its target.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  // The shorter from + (to - from) * t can miss `to` at t = 1, because the difference is rounded.
  // `t` is not clamped, so 1.5 overshoots.
  return from * (1 - t) + to * t;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // For 0xFF8000 the shifts pick out 255, 128 and 0, which become 1, about 0.502 and 0. Bits
    // above the lowest 24 are ignored.
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color&) const = default;

  std::array<std::uint8_t, 4> Bytes() const {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(r), byte(g), byte(b), byte(a)};
  }
};

struct Rect {
  Vec2 min{0}, max{0};

  static Rect Centred(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  // Intersection gives an inverted rectangle for two that do not meet: x from 0 to 1 and x from 2
  // to 3 give min 2 and max 1.
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  Rect Union(const Rect& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)}, {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
  std::array<Vec2, 4> Corners() const { return {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}; }
  bool operator==(const Rect&) const = default;
};

// A 2D affine map: where the two axes and the origin go.
struct Transform {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

  // Scales first, then turns, then moves. 90 degrees with a scale of (2, 1) gives the axes (0, 2)
  // and (-1, 0), give or take rounding.
  static Transform From(Vec2 position, float degrees, Vec2 scale) {
    const float c = std::cos(Radians(degrees));
    const float s = std::sin(Radians(degrees));
    return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
  }
  Vec2 Direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
  Transform operator*(const Transform& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
  }
  float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
  // The determinant is a factor of area, so an even scale below 0.0001 already counts as
  // collapsed.
  bool IsCollapsed() const { return std::abs(Determinant()) < 1e-8f; }
  float LargestScale() const { return std::max(Length(xAxis), Length(yAxis)); }

  // The point that maps to `point`; the origin when the map is collapsed.
  Vec2 Invert(Vec2 point) const {
    if (IsCollapsed()) return Vec2(0);
    const Vec2 p = point - origin;
    return Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / Determinant();
  }

  Rect Bounds(const Rect& rect) const {
    const Vec2 first = (*this)(rect.min);
    // Starts from a mapped corner, since a default Rect would pull (0, 0) into the union. After a
    // turn or a flip each corner may be the outermost, so all four are tried.
    Rect bounds{first, first};
    for (const Vec2 corner : rect.Corners()) bounds = bounds.Union({(*this)(corner), (*this)(corner)});
    return bounds;
  }
};

}  // namespace skarnel
