/*
 * Evaluates quadratic and cubic Bezier curves and measures their length. A quadratic has a closed
 * formula, with chord summing as its fallback; a cubic is cut into pieces that are each measured
 * through a quadratic.
 */
#include "framework/ui/fast_bezier.h"

#include <cmath>
#include <vector>

namespace pb::FastBezier {
namespace {

// Sums chords over n equal parameter steps; n follows the control polygon's
// length (never shorter than the curve), in double precision and capped, so
// a degenerate or very long curve neither divides by zero nor loops on.
template <class Curve>
float ChordSum(const Curve& curve, double polygonLength, double precision, long maxSteps) {
  // A polygon of length 10 with precision 0.5 gives 20 steps. A zero or non-finite length keeps
  // the single step.
  double wanted = std::ceil(polygonLength / precision);
  long steps = 1;
  if (std::isfinite(wanted) && wanted > 1)
    steps = wanted > double(maxSteps) ? maxSteps : long(wanted);
  double sum = 0;
  Vector3 previous = curve.P(0);
  for (long i = 1; i <= steps; ++i) {
    Vector3 next = curve.P(float(double(i) / double(steps)));
    sum += double((next - previous).magnitude());
    previous = next;
  }
  return float(sum);
}

}  // namespace

Vector3 Bezier2::P(float t) const {
  float u = 1 - t;
  return A * (u * u) + B * (2 * t * u) + C * (t * t);
}

float Bezier2::Length() const {
  Vector3 d = A - B * 2 + C;
  Vector3 e = B - A;
  // B lies midway between A and C, so the curve is a straight line at constant speed and alpha, a
  // divisor below, would be 0.
  if (d == Vector3::zero()) return 2 * e.magnitude();
  // The squared speed at t is alpha*t^2 + beta*t + gamma; the length is the integral of its root
  // from 0 to 1.
  double alpha = 4.0 * Vector3::Dot(d, d);
  double beta = 8.0 * Vector3::Dot(d, e);
  double gamma = 4.0 * Vector3::Dot(e, e);
  double s = std::sqrt(alpha + beta + gamma);
  double length = (0.25 / alpha) * ((2 * alpha + beta) * s - beta * std::sqrt(gamma)) +
                  ((4 * alpha * gamma - beta * beta) / (8 * std::pow(alpha, 1.5))) *
                      (std::log(2 * alpha + beta + 2 * std::sqrt(alpha * (alpha + beta + gamma))) -
                       std::log(beta + 2 * std::sqrt(alpha * gamma)));
  // A curve that doubles back on its own line ends here: A = 0, B = 1, C = 0 on one axis gives
  // beta = -16 and a logarithm of 0, hence NaN.
  if (!std::isfinite(length)) return InterpolatedLength();
  return float(length);
}

float Bezier2::InterpolatedLength() const {
  double polygon = double((B - A).magnitude()) + double((C - B).magnitude());
  return ChordSum(*this, polygon, InterpolationPrecision, kMaxSteps);
}

Vector3 Bezier3::P(float t) const {
  return A + (B - A) * (3 * t) + (C - B * 2 + A) * (3 * t * t) +
         (D - C * 3 + B * 3 - A) * (t * t * t);
}

// The middle control point of the quadratic from A to D that meets the cubic at t = 0.5.
Vector3 Bezier3::Q() const { return (C * 3 - D + B * 3 - A) / 4; }

std::array<Bezier3, 2> Bezier3::SplitAt(float t) const {
  Vector3 ab = Vector3::LerpUnclamped(A, B, t);
  Vector3 bc = Vector3::LerpUnclamped(B, C, t);
  Vector3 cd = Vector3::LerpUnclamped(C, D, t);
  Vector3 abc = Vector3::LerpUnclamped(ab, bc, t);
  Vector3 bcd = Vector3::LerpUnclamped(bc, cd, t);
  Vector3 mid = Vector3::LerpUnclamped(abc, bcd, t);
  return {Bezier3(A, ab, abc, mid), Bezier3(mid, bcd, cd, D)};
}

float Bezier3::D01() const { return (D - C * 3 + B * 3 - A).magnitude() / 2; }

// If the cubic is really a quadratic, D01 is 0 and the result infinite, so Length makes no cut.
float Bezier3::Tmax() const {
  return std::pow(Div18Sqrt3 * InterpolationPrecision / D01(), OneThird);
}

float Bezier3::Length() const {
  std::vector<Bezier3> pieces;
  Bezier3 rest = *this;
  // A NaN Tmax compares false and ends the split.
  for (float t = rest.Tmax(); t < 1 && int(pieces.size()) < kMaxPieces; t = rest.Tmax()) {
    auto halves = rest.SplitAt(t);
    pieces.push_back(halves[0]);
    rest = halves[1];
  }
  pieces.push_back(rest);
  double sum = 0;
  for (const auto& piece : pieces) sum += double(piece.QLength());
  return float(sum);
}

float Bezier3::InterpolatedLength() const {
  double polygon =
      double((B - A).magnitude()) + double((C - B).magnitude()) + double((D - C).magnitude());
  return ChordSum(*this, polygon, LineInterpolationPrecision, Bezier2::kMaxSteps);
}

}  // namespace pb::FastBezier
