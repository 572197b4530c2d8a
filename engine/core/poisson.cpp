#include "engine/core/poisson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/log.h"

namespace pb {
namespace {

// Candidates tried around each point before it is retired (Bridson).
constexpr int kCandidates = 30;
constexpr double kMaxCells = 4e6;

// A little under r / sqrt(2): a cell's diagonal is shorter than r, so a cell
// holds at most one point, and points within r lie at most two cells away.
float CellSize(float r) { return 0.99f * r / std::sqrt(2.0f); }

class Grid {
 public:
  Grid(Vector2 lo, Vector2 hi, float r) : lo_(lo), hi_(hi), r_(r), cell_(CellSize(r)) {
    cols_ = std::max(1, int(std::ceil((hi.x - lo.x) / cell_)));
    rows_ = std::max(1, int(std::ceil((hi.y - lo.y) / cell_)));
    cells_.assign(size_t(cols_) * size_t(rows_), -1);
  }
  int cols() const { return cols_; }
  int rows() const { return rows_; }
  float cell() const { return cell_; }

  bool Inside(Vector2 p) const {
    return p.x >= lo_.x && p.x <= hi_.x && p.y >= lo_.y && p.y <= hi_.y;
  }
  // No point closer than r.
  bool Free(Vector2 p) const {
    int cx = Col(p), cy = Row(p);
    for (int y = std::max(0, cy - 2); y <= std::min(rows_ - 1, cy + 2); ++y)
      for (int x = std::max(0, cx - 2); x <= std::min(cols_ - 1, cx + 2); ++x) {
        int i = cells_[size_t(y) * cols_ + x];
        if (i >= 0 && (points[i] - p).sqrMagnitude() < r_ * r_) return false;
      }
    return true;
  }
  void Add(Vector2 p) {
    cells_[size_t(Row(p)) * cols_ + Col(p)] = int(points.size());
    points.push_back(p);
  }

  std::vector<Vector2> points;

 private:
  int Col(Vector2 p) const { return std::clamp(int((p.x - lo_.x) / cell_), 0, cols_ - 1); }
  int Row(Vector2 p) const { return std::clamp(int((p.y - lo_.y) / cell_), 0, rows_ - 1); }

  Vector2 lo_, hi_;
  float r_, cell_;
  int cols_, rows_;
  std::vector<int> cells_;
};

}  // namespace

std::vector<Vector2> PoissonDiskSample(Vector2 lowerLeft, Vector2 upperRight, float minDistance,
                                       RandomGenerator& random) {
  Vector2 lo{std::min(lowerLeft.x, upperRight.x), std::min(lowerLeft.y, upperRight.y)};
  Vector2 hi{std::max(lowerLeft.x, upperRight.x), std::max(lowerLeft.y, upperRight.y)};
  if (!(minDistance > 0) || !std::isfinite(minDistance) || !std::isfinite(lo.x) ||
      !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) {
    Log::Error(
        "PoissonDiskSample: the minimum distance must be positive and the rectangle finite.");
    return {};
  }
  double cell = CellSize(minDistance);
  double cells = std::ceil((hi.x - lo.x) / cell + 1) * std::ceil((hi.y - lo.y) / cell + 1);
  if (cells > kMaxCells) {
    Log::Error("PoissonDiskSample: a minimum distance of " + std::to_string(minDistance) +
               " is too small for the rectangle.");
    return {};
  }

  Grid grid(lo, hi, minDistance);
  auto uniform = [&](float a, float b) { return a + (b - a) * float(random.NextDouble()); };
  grid.Add({uniform(lo.x, hi.x), uniform(lo.y, hi.y)});
  std::vector<int> active{0};
  while (!active.empty()) {
    size_t pick = size_t(random.Next(0, int(active.size())));
    Vector2 base = grid.points[active[pick]];
    bool placed = false;
    for (int k = 0; k < kCandidates && !placed; ++k) {
      // Uniform over the ring between r and 2r.
      float angle = uniform(0, 2 * Mathf::PI);
      float dist = minDistance * std::sqrt(uniform(1, 4));
      Vector2 c = base + Vector2(std::cos(angle), std::sin(angle)) * dist;
      if (grid.Inside(c) && grid.Free(c)) {
        active.push_back(int(grid.points.size()));
        grid.Add(c);
        placed = true;
      }
    }
    if (!placed) {
      active[pick] = active.back();
      active.pop_back();
    }
  }

  // Random candidates may miss a gap; try the centre of every cell (clamped
  // to the rectangle). A spot 2r from every point would leave its cell's
  // centre, less than r away, at least r from them all; so after this pass
  // there is no such spot.
  for (int y = 0; y < grid.rows(); ++y)
    for (int x = 0; x < grid.cols(); ++x) {
      Vector2 c{std::min(lo.x + (x + 0.5f) * grid.cell(), hi.x),
                std::min(lo.y + (y + 0.5f) * grid.cell(), hi.y)};
      if (grid.Free(c)) grid.Add(c);
    }
  return std::move(grid.points);
}

std::vector<Vector2> PoissonDiskSample(Vector2 lowerLeft, Vector2 upperRight, float minDistance) {
  RandomGenerator random(uint64_t(uint32_t(Random::Range(0, 0x7FFFFFFF))));
  return PoissonDiskSample(lowerLeft, upperRight, minDistance, random);
}

}  // namespace pb
