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

  // What every sample reads shares one cache line: hundreds of trails
  // are sampled a frame, half of them at rest.
  alignas(64) float time = 5;
  float minVertexDistance = 0.1f;
  bool emitting = true;

 private:
  // Births never went back in time, so the expired points lead the list.
  bool ordered_ = true;
  // The last sample found the object on the last point and its world
  // placement made at restVersion_: while that version holds, the object
  // has not moved and a sample reads no position. Not carried to a copy,
  // whose transform counts its own versions. Dropping points out of order
  // may take that last point, and ends the rest.
  struct RestMark {
    bool set = false;
    RestMark() = default;
    RestMark(const RestMark&) {}
    RestMark& operator=(const RestMark&) {
      set = false;
      return *this;
    }
  } atRest_;
  std::vector<Point> points_;
  // Expired points before here are dropped in bulk, not one move a frame.
  size_t head_ = 0;
  // The first live point's birth, kept here so that a trail whose first
  // point is not yet due reads no point.
  double firstBirth_ = 0;
  uint64_t restVersion_ = 0;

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
    atRest_.set = false;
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
  void DropExpired();
  void ExpireOutOfOrder(double now);
  // Reads the position and pushes a point, or marks a rest; `any`: there are
  // live points.
  void Record(double now, bool any);
};

}  // namespace pb
