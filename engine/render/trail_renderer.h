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

 private:
  // Next to what every sample reads, so that hundreds of trails a frame
  // touch as little memory as they can.
  std::vector<Point> points_;
  // Expired points before here are dropped in bulk, not one move a frame.
  size_t head_ = 0;
  // Births never went back in time, so the expired points lead the list.
  bool ordered_ = true;
  // The first live point's birth and the last point, kept here so that a
  // sample that changes nothing (a trail at rest) reads no point.
  double firstBirth_ = 0;
  Point last_;

 public:
  // Read when drawn.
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
  void Expire(double now);
  void Push(Vector3 position, double now);
};

}  // namespace pb
