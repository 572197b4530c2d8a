#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace pb {

class TrailSystem;

// A fading line behind a moving object: the positions it passed through in
// the last `time` seconds while emitting. Started and enabled, it is sampled
// by the trail system in the late-update phase.
class TrailRenderer : public Renderer {
  PB_COMPONENT(TrailRenderer, Renderer)
 public:
  TrailRenderer();
  TrailRenderer(const TrailRenderer& other);
  ~TrailRenderer() override;

  struct Point {
    Vector3 position;
    double birth = 0;  // game time
  };

  // Seconds a point lasts.
  float time() const { return state().time; }
  void SetTime(float seconds) { state().time = seconds; }
  // A new point is pushed once the object is this far from the last one.
  float minVertexDistance() const { return state().minVertexDistance; }
  void SetMinVertexDistance(float distance) { state().minVertexDistance = distance; }
  // Off, points only age.
  bool emitting() const { return state().emitting; }
  void SetEmitting(bool on) { state().emitting = on; }

  // Read when drawn.
  float startWidth = 1;
  float endWidth = 0;
  Color startColor = Color::white();
  Color endColor = Color::white();

  void Clear();
  int positionCount() const { return int(points_.size() - head_); }
  // Oldest first.
  std::span<const Point> points() const { return std::span(points_).subspan(head_); }

  // Drops expired points and, while emitting, records the object's position.
  void Sample(double now);

  Bounds bounds() const override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class TrailSystem;

  // What a frame's sample reads first, within a line's size: the system
  // keeps these side by side for the trails it samples, hundreds a frame
  // and most of them at rest, and the trail keeps its own while it is not
  // sampled. Read in order, they need no alignment of their own, which
  // would make every trail an over-aligned allocation.
  struct Sampling {
    TrailRenderer* trail = nullptr;
    const Transform* transform = nullptr;
    // The first live point's birth, so that a trail whose first point is
    // not yet due reads no point.
    double firstBirth = 0;
    // The last sample found the object on the last point and its world
    // placement made at restVersion: while that version holds, the object
    // has not moved and a sample reads no position. Not carried to a copy,
    // whose transform counts its own versions. Dropping points out of order
    // may take that last point, and ends the rest.
    uint64_t restVersion = 0;
    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    // Births never went back in time, so the expired points lead the list.
    bool ordered = true;
    bool atRest = false;
    bool any = false;  // there are live points
  };
  static_assert(sizeof(Sampling) <= 64);

  // The sampled trail's own, in the system while it samples it.
  Sampling& state();
  const Sampling& state() const { return const_cast<TrailRenderer*>(this)->state(); }

  static void Sample(Sampling& s, double now);
  // Reads the position and pushes a point, or marks a rest.
  static void Record(Sampling& s, double now);
  static void Expire(Sampling& s, double now);
  void DropExpired();
  static void ExpireOutOfOrder(Sampling& s, double now);

  std::vector<Point> points_;
  // Expired points before here are dropped in bulk, not one move a frame.
  size_t head_ = 0;
  Sampling own_;
  // Where the system keeps this trail's state, while `sampled_`.
  size_t slot_ = 0;
  bool sampled_ = false;
  bool started_ = false;
};

}  // namespace pb
