#include "engine/tween/tween_path.h"

#include <cmath>
#include <cstring>
#include <utility>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/core/engine.h"

namespace pb {

TweenPath* TweenPath::Find(Engine& engine, std::string_view name) {
  for (auto* path : engine.FindObjectsOfType<TweenPath>(true))
    if (path->pathName == name) return path;
  return nullptr;
}

namespace {
constexpr int kSamplesPerSegment = 24;
constexpr size_t kCubicFloats = 16;  // a cache line
constexpr size_t kLine = 64;

// u = i / n at each sample of a segment and its powers, worked out as the
// sampling loop would (float division and products, correctly rounded at
// compile time as at run time).
struct Powers {
  float u[kSamplesPerSegment + 1], u2[kSamplesPerSegment + 1], u3[kSamplesPerSegment + 1];
  float step[kSamplesPerSegment];  // u[i + 1] - u[i]
};
constexpr Powers MakePowers() {
  Powers p{};
  for (int i = 0; i <= kSamplesPerSegment; ++i) {
    p.u[i] = float(i) / kSamplesPerSegment;
    p.u2[i] = p.u[i] * p.u[i];
    p.u3[i] = p.u2[i] * p.u[i];
  }
  for (int i = 0; i < kSamplesPerSegment; ++i) p.step[i] = p.u[i + 1] - p.u[i];
  return p;
}
constexpr Powers kPowers = MakePowers();

// Four lanes, x, y, z and a spare, so a cubic's row is one operation.
typedef float Lanes __attribute__((vector_size(16)));

Lanes Row(const float* f) {
  Lanes v;
  std::memcpy(&v, f, sizeof v);
  return v;
}

// Catmull-Rom through the points, one segment in powers of u, halved:
// (a + b u + c u^2 + d u^3) / 2, each lane as the scalar sum would be.
Vector3 CubicAt(const float* cubic, float u) {
  float u2 = u * u, u3 = u2 * u;
  Lanes p = (Row(cubic) + Row(cubic + 4) * u + Row(cubic + 8) * u2 + Row(cubic + 12) * u3) * 0.5f;
  return {p[0], p[1], p[2]};
}

void StoreRow(float* f, Vector3 v) {
  f[0] = v.x;
  f[1] = v.y;
  f[2] = v.z;
  f[3] = 0;
}
}  // namespace

void PathCurve::Allocate(size_t floats) {
  // Over-allocated so that the table can start on a line.
  auto* raw = new char[floats * sizeof(float) + kLine - 1];
  size_t pad = (kLine - reinterpret_cast<uintptr_t>(raw) % kLine) % kLine;
  shift_ = uint8_t(pad);
  table_ = reinterpret_cast<float*>(raw + pad);
}

PathCurve::~PathCurve() {
  if (table_) delete[] (reinterpret_cast<char*>(table_) - shift_);
}

PathCurve::PathCurve(const PathCurve& other)
    : points_(other.points_),
      length_(other.length_),
      cubics_(other.cubics_),
      hint_(other.hint_),
      lo_(other.lo_),
      hi_(other.hi_) {
  if (!other.table_) return;
  const size_t floats = cubics_ + (points_.size() - 1) * kCubicFloats;
  Allocate(floats);
  std::memcpy(table_, other.table_, floats * sizeof(float));
}

PathCurve::PathCurve(PathCurve&& other) noexcept { Swap(other); }

PathCurve& PathCurve::operator=(PathCurve other) noexcept {
  Swap(other);
  return *this;
}

void PathCurve::Swap(PathCurve& other) noexcept {
  std::swap(points_, other.points_);
  std::swap(table_, other.table_);
  std::swap(length_, other.length_);
  std::swap(cubics_, other.cubics_);
  std::swap(hint_, other.hint_);
  std::swap(lo_, other.lo_);
  std::swap(hi_, other.hi_);
  std::swap(shift_, other.shift_);
}

PathCurve::PathCurve(std::vector<Vector3> points) : points_(std::move(points)) {
  if (points_.size() < 2) return;
  const size_t segments = points_.size() - 1;
  const size_t samples = segments * kSamplesPerSegment + 1;
  cubics_ = uint32_t((samples + kCubicFloats - 1) / kCubicFloats * kCubicFloats);
  Allocate(cubics_ + segments * kCubicFloats);
  float* distance = table_;
  *distance++ = 0;
  // The sample before, then the segment's own, a lane per sample and
  // coordinate so that the loops below run four samples at a time.
  float x[kSamplesPerSegment + 1], y[kSamplesPerSegment + 1], z[kSamplesPerSegment + 1];
  x[kSamplesPerSegment] = points_[0].x;
  y[kSamplesPerSegment] = points_[0].y;
  z[kSamplesPerSegment] = points_[0].z;
  for (size_t s = 0; s < segments; ++s) {
    // The ends are mirrored so the curve starts and stops on the first and
    // last point.
    const Vector3& p1 = points_[s];
    const Vector3& p2 = points_[s + 1];
    Vector3 p0 = s == 0 ? p1 + (p1 - p2) : points_[s - 1];
    Vector3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 + (p2 - p1);
    const Vector3 a = p1 * 2, b = p2 - p0, c = p0 * 2 - p1 * 5 + p2 * 4 - p3,
                  d = p1 * 3 - p0 - p2 * 3 + p3;
    float* cubic = table_ + cubics_ + s * kCubicFloats;
    StoreRow(cubic, a);
    StoreRow(cubic + 4, b);
    StoreRow(cubic + 8, c);
    StoreRow(cubic + 12, d);
    x[0] = x[kSamplesPerSegment];
    y[0] = y[kSamplesPerSegment];
    z[0] = z[kSamplesPerSegment];
    const Powers& w = kPowers;
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      x[k] = (a.x + b.x * w.u[k] + c.x * w.u2[k] + d.x * w.u3[k]) * 0.5f;
      y[k] = (a.y + b.y * w.u[k] + c.y * w.u2[k] + d.y * w.u3[k]) * 0.5f;
      z[k] = (a.z + b.z * w.u[k] + c.z * w.u2[k] + d.z * w.u3[k]) * 0.5f;
    }
    // Each step's length, as Vector3::Distance(before, sample) works it out.
    for (int k = 0; k < kSamplesPerSegment; ++k) {
      float dx = x[k] - x[k + 1], dy = y[k] - y[k + 1], dz = z[k] - z[k + 1];
      distance[k] = dx * dx + dy * dy + dz * dz;
    }
#if defined(__SSE__)
    // std::sqrt keeps each lane scalar for errno; a root is exact either way.
    for (int k = 0; k < kSamplesPerSegment; k += 4)
      _mm_storeu_ps(distance + k, _mm_sqrt_ps(_mm_loadu_ps(distance + k)));
#else
    for (int k = 0; k < kSamplesPerSegment; ++k) distance[k] = std::sqrt(distance[k]);
#endif
    // The running length stays one sum after another.
    for (int k = 0; k < kSamplesPerSegment; ++k) {
      length_ += distance[k];
      distance[k] = length_;
    }
    distance += kSamplesPerSegment;
  }
}

Vector3 PathCurve::AtEnd(float share) const {
  if (points_.empty()) return {};
  // Also a share that is not a number, and a curve whose length is not one.
  return share >= 1 ? points_.back() : points_.front();
}

Vector3 PathCurve::PointAtShare(float share) const {
  // Every case but a share strictly inside a curve of some length.
  if (!(length_ > 0 && share > 0 && share < 1)) [[unlikely]]
    return AtEnd(share);
  // Never past length_, the last sample, whatever the rounding.
  const float d = share * length_;
  // The first sample at or past d, walked to from the last one found.
  uint32_t j = hint_;
  float lo = lo_, hi = hi_;
  if (!(lo < d && d <= hi)) {
    const float* distance = table_;
    if (d > hi) {
      do ++j;
      while (distance[j] < d);
    } else {
      while (j != 0 && distance[j - 1] >= d) --j;
      if (j == 0) return points_.front();
    }
    lo = distance[j - 1];
    hi = distance[j];
    hint_ = j;
    lo_ = lo;
    hi_ = hi;
  }
  // The sample before lies at u = k / n of this segment: its start when it
  // ends the segment before.
  const uint32_t segment = (j - 1) / kSamplesPerSegment;
  const uint32_t k = (j - 1) - segment * kSamplesPerSegment;
  const float span = hi - lo;
  const float f = span > 0 ? (d - lo) / span : 0;
  return CubicAt(table_ + cubics_ + segment * kCubicFloats, kPowers.u[k] + kPowers.step[k] * f);
}

}  // namespace pb
