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
constexpr size_t kLineFloats = 16;
constexpr size_t kSegmentFloats = kSamplesPerSegment / 4 * kLineFloats;
constexpr size_t kLine = kLineFloats * sizeof(float);
static_assert(kSamplesPerSegment % 4 == 0, "a segment's lengths fill whole lines");

// Four lanes, so that a row of a cubic, or four samples, is one operation.
typedef float Lanes __attribute__((vector_size(16)));

Lanes Load(const float* f) {
  Lanes v;
  std::memcpy(&v, f, sizeof v);
  return v;
}

Lanes Sqrt(Lanes v) {
#if defined(__SSE__)
  return Lanes(_mm_sqrt_ps(__m128(v)));
#else
  return Lanes{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
}

// u = k / n at samples k = 1..n of a segment and its powers, as the
// sampling loop would work them out (float division and products,
// correctly rounded at compile time as at run time).
struct Powers {
  alignas(16) float u[kSamplesPerSegment], u2[kSamplesPerSegment], u3[kSamplesPerSegment];
};
constexpr Powers MakePowers() {
  Powers p{};
  for (int i = 0; i < kSamplesPerSegment; ++i) {
    p.u[i] = float(i + 1) / kSamplesPerSegment;
    p.u2[i] = p.u[i] * p.u[i];
    p.u3[i] = p.u2[i] * p.u[i];
  }
  return p;
}
constexpr Powers kPowers = MakePowers();

// A step's parameter, from the sample before (k - 1) / n towards k / n.
struct Bracket {
  float start, step;
};
struct Steps {
  Bracket at[kSamplesPerSegment];
};
constexpr Steps MakeSteps() {
  Steps s{};
  for (int i = 0; i < kSamplesPerSegment; ++i) {
    float ua = float(i) / kSamplesPerSegment, ub = float(i + 1) / kSamplesPerSegment;
    s.at[i] = {ua, ub - ua};
  }
  return s;
}
constexpr Steps kSteps = MakeSteps();

// Catmull-Rom through the points, one segment in powers of u, halved:
// (a + b u + c u^2 + d u^3) / 2, each lane as the scalar sum would be. The
// fourth lane (lengths) comes out as nothing that is used.
Vector3 CubicAt(const float* line, float u) {
  float u2 = u * u, u3 = u2 * u;
  const Lanes half = {0.5f, 0.5f, 0.5f, 0.5f};
  Lanes p = (Load(line) + Load(line + 4) * u + Load(line + 8) * u2 + Load(line + 12) * u3) * half;
  return {p[0], p[1], p[2]};
}

// The sample before each of four: the last of the four before, then the
// first three. In two steps, each one instruction on any x86-64.
Lanes Before(Lanes last, Lanes these) {
  Lanes joint = __builtin_shufflevector(last, these, 3, 3, 4, 4);
  return __builtin_shufflevector(joint, these, 0, 2, 5, 6);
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
    : length_(other.length_),
      hint_(other.hint_),
      lo_(other.lo_),
      hi_(other.hi_),
      k_(other.k_),
      points_(other.points_) {
  if (!other.table_) return;
  const size_t floats = (points_.size() - 1) * kSegmentFloats;
  Allocate(floats);
  std::memcpy(table_, other.table_, floats * sizeof(float));
}

PathCurve::PathCurve(PathCurve&& other) noexcept { Swap(other); }

PathCurve& PathCurve::operator=(PathCurve other) noexcept {
  Swap(other);
  return *this;
}

void PathCurve::Swap(PathCurve& other) noexcept {
  std::swap(table_, other.table_);
  std::swap(length_, other.length_);
  std::swap(hint_, other.hint_);
  std::swap(lo_, other.lo_);
  std::swap(hi_, other.hi_);
  std::swap(k_, other.k_);
  std::swap(shift_, other.shift_);
  std::swap(points_, other.points_);
}

PathCurve::PathCurve(std::vector<Vector3> points) : points_(std::move(points)) {
  if (points_.size() < 2) return;
  const size_t segments = points_.size() - 1;
  Allocate(segments * kSegmentFloats);
  // Four samples at a time, x, y and z apart; lane 3 holds the last one.
  Lanes x = Lanes{} + points_[0].x, y = Lanes{} + points_[0].y, z = Lanes{} + points_[0].z;
  float length = 0;
  for (size_t s = 0; s < segments; ++s) {
    // The ends are mirrored so the curve starts and stops on the first and
    // last point.
    const Vector3& p1 = points_[s];
    const Vector3& p2 = points_[s + 1];
    Vector3 p0 = s == 0 ? p1 + (p1 - p2) : points_[s - 1];
    Vector3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 + (p2 - p1);
    const Vector3 a = p1 * 2, b = p2 - p0, c = p0 * 2 - p1 * 5 + p2 * 4 - p3,
                  d = p1 * 3 - p0 - p2 * 3 + p3;
    const Lanes rows[4] = {{a.x, a.y, a.z, 0}, {b.x, b.y, b.z, 0}, {c.x, c.y, c.z, 0}, {d.x, d.y, d.z, 0}};
    float* line = table_ + s * kSegmentFloats;
    for (int k = 0; k < kSamplesPerSegment; k += 4, line += kLineFloats) {
      const Lanes u = Load(kPowers.u + k), u2 = Load(kPowers.u2 + k), u3 = Load(kPowers.u3 + k);
      const Lanes px = (a.x + b.x * u + c.x * u2 + d.x * u3) * 0.5f;
      const Lanes py = (a.y + b.y * u + c.y * u2 + d.y * u3) * 0.5f;
      const Lanes pz = (a.z + b.z * u + c.z * u2 + d.z * u3) * 0.5f;
      // Each step's length, as Vector3::Distance(before, sample) works it
      // out (a root is exact in lanes as alone).
      const Lanes dx = Before(x, px) - px, dy = Before(y, py) - py, dz = Before(z, pz) - pz;
      const Lanes step = Sqrt(dx * dx + dy * dy + dz * dz);
      x = px;
      y = py;
      z = pz;
      // The line: the cubic, then its four lengths over the fourth lanes.
      // The running length stays one sum after another.
      std::memcpy(line, rows, sizeof rows);
      for (int row = 0; row < 4; ++row) line[4 * row + 3] = length += step[row];
    }
  }
  length_ = length;
}

// Out of line, so that the walk keeps its answer in registers.
__attribute__((noinline)) Vector3 PathCurve::AtEnd(float share) const {
  if (points_.empty()) return {};
  // Also a share that is not a number, and a curve whose length is not one.
  return share >= 1 ? points_.back() : points_.front();
}

Vector3 PathCurve::PointAtShare(float share) const {
  // Every case but a share strictly inside a curve of some length.
  if (!(length_ > 0 && share > 0 && share < 1)) [[unlikely]]
    return AtEnd(share);
  // Never past length_, the last sample's, whatever the rounding.
  const float d = share * length_;
  // The first sample at or past d, walked to from the last one found.
  uint32_t j = hint_;
  uint32_t k = k_;
  float lo = lo_, hi = hi_;
  if (!(lo < d && d <= hi)) {
    auto length = [this](uint32_t sample) { return table_[4 * size_t(sample) - 1]; };  // sample > 0
    if (d > hi) {
      do {
        lo = hi;
        hi = length(++j);
        if (++k > kSamplesPerSegment) k = 1;
      } while (hi < d);
    } else {
      if (!(d > 0)) return AtEnd(share);  // too small a share to leave the start
      do {  // from j > 1: lo >= d > 0
        hi = lo;
        --j;
        lo = j > 1 ? length(j - 1) : 0;
        k = k == 1 ? kSamplesPerSegment : k - 1;
      } while (!(lo < d));
    }
    hint_ = j;
    k_ = uint8_t(k);
    lo_ = lo;
    hi_ = hi;
  }
  // The sample before lies at u = (k - 1) / n of this segment: its start
  // when it ends the segment before.
  const Bracket& at = kSteps.at[k - 1];
  const float span = hi - lo;
  const float f = span > 0 ? (d - lo) / span : 0;
  return CubicAt(table_ + (j - 1) / 4 * kLineFloats, at.start + at.step * f);
}

}  // namespace pb
