#pragma once
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace pb {

// A fading line behind a moving object: the positions it passed through in
// the last `time` seconds while emitting.
class TrailRenderer : public Renderer {
  PB_COMPONENT(TrailRenderer, Renderer)
 public:
  TrailRenderer() = default;
  TrailRenderer(const TrailRenderer&) = default;

  struct Point {
    Vector3 position;
    double birth = 0;  // game time
  };

  float time = 5;
  bool emitting = true;
  float minVertexDistance = 0.1f;
  float startWidth = 1;
  float endWidth = 0;
  Color startColor = Color::white();
  Color endColor = Color::white();

  void Clear() {
    points_.clear();
    head_ = 0;
    ordered_ = true;
  }
  int positionCount() const { return int(points_.size() - head_); }
  // Oldest first.
  std::span<const Point> points() const { return std::span(points_).subspan(head_); }

  // Drops expired points and, while emitting, records the object's position.
  void Sample(double now);

  Bounds bounds() const override;

 protected:
  void LateUpdate() override;

 private:
  std::vector<Point> points_;
  // Expired points before here are dropped in bulk, not one move a frame.
  size_t head_ = 0;
  // Births never went back in time, so the expired points lead the list.
  bool ordered_ = true;
};

}  // namespace pb
