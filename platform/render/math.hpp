#pragma once

// Vectors, quaternions and matrices of the render layer.

#include <cmath>

namespace grotto::platform {

// Small value types of the drawing layer: scene units, y up, angles in degrees at the API.

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
};

// Colour with straight (not premultiplied) alpha. Values are kept unclamped: callers may hold
// alphas far below 0 or above 1; the renderer clamps when it draws.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

// Rectangle from its bottom-left corner.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(Rect, Rect) = default;
};

struct IntRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(IntRect, IntRect) = default;
};

// Axis-aligned box in world space.
struct Bounds {
  Vec3 min, max;
  Vec3 size() const { return max - min; }
  Vec3 center() const { return (min + max) * 0.5f; }
};

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static Quat axis_angle(Vec3 axis, float degrees) {
    float half = degrees * 3.14159265358979f / 360.0f;
    float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
  }
  // Rotation by z first, then x, then y, about the fixed axes (the scene's Euler convention).
  static Quat euler(Vec3 degrees) {
    return axis_angle({0, 1, 0}, degrees.y) * axis_angle({1, 0, 0}, degrees.x) *
           axis_angle({0, 0, 1}, degrees.z);
  }
  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  Vec3 rotate(Vec3 v) const {
    // v' = v + 2w(q×v) + 2 q×(q×v)
    Vec3 q{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
      return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
  }
};

// Column-major 4×4 affine matrix: m[column][row].
struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  // T·R·S of a node's local values.
  static Mat4 trs(Vec3 t, Quat r, Vec3 s) {
    Mat4 out;
    Vec3 cx = r.rotate({1, 0, 0}) * s.x;
    Vec3 cy = r.rotate({0, 1, 0}) * s.y;
    Vec3 cz = r.rotate({0, 0, 1}) * s.z;
    out.m[0][0] = cx.x, out.m[0][1] = cx.y, out.m[0][2] = cx.z;
    out.m[1][0] = cy.x, out.m[1][1] = cy.y, out.m[1][2] = cy.z;
    out.m[2][0] = cz.x, out.m[2][1] = cz.y, out.m[2][2] = cz.z;
    out.m[3][0] = t.x, out.m[3][1] = t.y, out.m[3][2] = t.z;
    return out;
  }
  friend Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 out;
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r)
        out.m[c][r] = a.m[0][r] * b.m[c][0] + a.m[1][r] * b.m[c][1] + a.m[2][r] * b.m[c][2] +
                      a.m[3][r] * b.m[c][3];
    return out;
  }
  Vec3 point(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
  }
  Vec3 translation() const { return {m[3][0], m[3][1], m[3][2]}; }
};

}  // namespace grotto::platform
