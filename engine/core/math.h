/*
 * Small value types for 2D and 3D math, with the short operations inline and the longer quaternion
 * and matrix ones defined in math.cpp. Vectors, colours and scalars share the Mathf helpers, so
 * clamping and interpolation behave alike across them. Quaternions and matrices both act on column
 * vectors: in a product the right-hand factor applies first. Public angles are in degrees and
 * become radians only around the trigonometric calls.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>

namespace pb {

namespace Mathf {
inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// t is clamped, so the result stays between a and b; LerpUnclamped extrapolates instead.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works when a is above b: from 10 to 0, the value 2.5 gives 0.75. Equal ends give 0 rather
// than a division by zero.
inline float InverseLerp(float a, float b, float v) {
  return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline bool Approximately(float a, float b) {
  // The tolerance is 1e-6 for values up to 1 and grows with the larger one beyond that: near 1000
  // it is 0.001.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Wraps an angle into (-180, 180].
inline float WrapAngle(float degrees) {
  // fmod keeps the sign of its input, so a lies strictly between -360 and 360 and a single
  // correction is enough: 270 becomes -90, and -190 becomes 170.
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  // The lower bound is excluded, so -180 comes out as 180.
  if (a <= -180.0f) a += 360.0f;
  return a;
}
// The shortest signed turn: from 350 to 10 the difference of -340 wraps to 20.
inline float DeltaAngle(float from, float to) { return WrapAngle(to - from); }
inline float MoveTowards(float current, float target, float maxDelta) {
  // Landing exactly on the target prevents overshoot and lets callers compare for arrival. A
  // negative maxDelta fails this test and moves away from the target.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
}  // namespace Mathf

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator-() const { return {-x, -y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  // Exact comparison by component, with no tolerance; computed values that differ by rounding are
  // unequal.
  bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    float m = magnitude();
    // Vectors this short give zero instead of a division by almost nothing, so callers can't count
    // on unit length.
    return m > 1e-5f ? *this / m : Vector2{};
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vector2 can be passed wherever a Vector3 is taken, with z = 0. The way back is
  // explicit because it drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like 2D engines
  explicit operator Vector2() const { return {x, y}; }
  Vector2 xy() const { return {x, y}; }
  Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  bool operator==(const Vector3&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vector3{};
  }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // The zero test matters when maxDelta is negative: the first test then fails at the target,
    // and d / m would be 0 / 0.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

// Defaults to opaque white, which leaves another colour unchanged under operator*. Components are
// not clamped, so products and sums may leave 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static Color Lerp(Color x, Color y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
};

struct Quaternion {
  // The vector part is x, y, z and the scalar part w; the default is no rotation.
  float x = 0, y = 0, z = 0, w = 1;
  static constexpr Quaternion identity() { return {}; }
  // Not commutative: a * b rotates by b first, then by a. Euler depends on this order.
  Quaternion operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  Vector3 operator*(Vector3 v) const;
  // This is the conjugate, which equals the inverse only at unit length.
  Quaternion inverse() const { return {-x, -y, -z, w}; }
  // Euler angles in degrees, applied z first, then x, then y.
  static Quaternion Euler(Vector3 degrees);
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  Vector3 eulerAngles() const;  // each in [0, 360)
};

// Affine transform: 3x3 linear part and a translation.
struct Matrix4 {
  // Indexed [row][column], with the translation in column 3 and an implied bottom row of 0 0 0 1.
  // The default is the identity, which inverse and operator* start from.
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  static Matrix4 TRS(Vector3 t, Quaternion r, Vector3 s);
  Matrix4 operator*(const Matrix4& o) const;
  // Inline: a position read of a child goes through it every frame.
  Vector3 MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  // Leaves out the translation, so it suits directions and offsets rather than positions.
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4 inverse() const;
  Vector3 translation() const { return {m[0][3], m[1][3], m[2][3]}; }
  // The translation of *this times a matrix whose translation is t, summed
  // as operator* sums it, without the rest of the product.
  Vector3 TranslationAfter(Vector3 t) const {
    // Translation is added first, as in operator*; MultiplyPoint adds it last and may round
    // differently. Changing the order in one place breaks the exact match.
    auto row = [&](int i) { return m[i][3] + m[i][0] * t.x + m[i][1] * t.y + m[i][2] * t.z; };
    return {row(0), row(1), row(2)};
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // All four edges count as inside, so rectangles that touch share the points of their common
  // edge. A negative width or height contains nothing.
  bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace pb
