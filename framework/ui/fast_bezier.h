#pragma once
#include <array>

#include "engine/core/math.h"

namespace pb::FastBezier {

// A quadratic curve from A to C bowed towards B.
struct Bezier2 {
  static constexpr float InterpolationPrecision = 0.001f;

  Vector3 A, B, C;

  Bezier2() = default;
  Bezier2(Vector3 a, Vector3 b, Vector3 c) : A(a), B(b), C(c) {}

  Vector3 P(float t) const;
  // The exact arc length; the numeric one where the closed form breaks down
  // (a control point on an end point gives no finite value).
  float Length() const;
  // The arc length summed over straight steps of about InterpolationPrecision
  // units each (at most kMaxSteps steps).
  float InterpolatedLength() const;

  static constexpr long kMaxSteps = 200000;
};

// A cubic curve from A to D with control points B and C.
struct Bezier3 {
  static constexpr float InterpolationPrecision = 0.001f;
  static constexpr float LineInterpolationPrecision = 0.05f;
  static constexpr float Sqrt3 = 1.7320508f;
  static constexpr float Div18Sqrt3 = 18 / Sqrt3;
  static constexpr float OneThird = 0.33333334f;
  static constexpr float Sqrt3Div36 = Sqrt3 / 36;

  Vector3 A, B, C, D;

  Bezier3() = default;
  Bezier3(Vector3 a, Vector3 b, Vector3 c, Vector3 d) : A(a), B(b), C(c), D(d) {}

  Vector3 P(float t) const;
  // The control point of the quadratic that stands in for this curve.
  Vector3 Q() const;
  Bezier2 M() const { return {A, Q(), D}; }
  // The parts before and after t.
  std::array<Bezier3, 2> SplitAt(float t) const;
  float D01() const;
  // Where a split keeps the quadratic's error within InterpolationPrecision.
  float Tmax() const;
  float QLength() const { return M().Length(); }
  // The quadratic lengths of an adaptive split (at most kMaxPieces pieces).
  float Length() const;
  // Straight steps of about LineInterpolationPrecision units.
  float InterpolatedLength() const;

  static constexpr int kMaxPieces = 10000;
};

}  // namespace pb::FastBezier
