#pragma once
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/shape2d.h"

namespace pb {

// A flat collision shape used for hit tests and overlaps (no dynamics).
// Shapes follow the object's world transform: position, rotation and scale
// of box and polygon outlines; a circle's radius grows with the larger of the
// x and y scale. An object may carry several colliders.
class Collider2D : public Component {
  PB_COMPONENT(Collider2D, Component)
 public:
  Collider2D() : id_(NextId()) {}
  Collider2D(const Collider2D& o)
      : Component(o), offset(o.offset), isTrigger(o.isTrigger), id_(NextId()) {}

  Vector2 offset;  // in the object's local space
  bool isTrigger = false;

  // World-space axis-aligned box around the shape, at the object's depth.
  // Computed whether or not the collider is enabled.
  Bounds bounds() const;
  // Whether the shape (not just its bounds) contains the point. False while
  // the collider is disabled or its object inactive.
  bool OverlapPoint(Vector2 point) const;
  // The outline in world space.
  Shape2D worldShape() const { return cachedWorldShape(); }
  // The same, kept until the transform or the shape's fields change.
  const Shape2D& cachedWorldShape() const;

  // The kept world shape and bounds, brought up to date, and a count that
  // grows each time they are rebuilt: an unchanged count means an unchanged
  // shape, so the trigger checks can tell cheaply that nothing moved.
  struct Placed {
    const Shape2D* shape;
    const Bounds* bounds;
    uint64_t version;
  };
  Placed placed() const;

  // Enabled, on an active object, and neither it nor a parent is about to be
  // destroyed: what queries and trigger checks look at.
  bool isLive() const;

  // Unique for the life of the process; the trigger bookkeeping keys on it.
  uint64_t colliderId() const { return id_; }

 protected:
  // Makes sure the trigger checks run in this engine.
  void OnEnable() override;
  // The outline in the object's local space, offset included.
  virtual Shape2D LocalShape() const { return {}; }
  // Whether the fields LocalShape() reads differ from those of its last
  // call; remembers them.
  virtual bool ShapeFieldsChanged() const { return false; }

 private:
  static uint64_t NextId();
  uint64_t id_;
  struct WorldCache {
    bool valid = false;
    uint64_t transformVersion = 0;
    uint64_t version = 0;  // rebuilds so far
    Vector2 offset;
    Shape2D local;
    Shape2D shape;
    Bounds bounds;
  };
  mutable WorldCache cache_;
};

class BoxCollider2D : public Collider2D {
  PB_COMPONENT(BoxCollider2D, Collider2D)
 public:
  Vector2 size{1, 1};

 protected:
  Shape2D LocalShape() const override;
  bool ShapeFieldsChanged() const override;

 private:
  mutable Vector2 builtSize_;
};

class CircleCollider2D : public Collider2D {
  PB_COMPONENT(CircleCollider2D, Collider2D)
 public:
  float radius = 0.5f;

 protected:
  Shape2D LocalShape() const override;
  bool ShapeFieldsChanged() const override;

 private:
  mutable float builtRadius_ = 0;
};

// A closed outline through `points` (local space, before the offset); it may
// be concave. Fewer than three points contain nothing.
class PolygonCollider2D : public Collider2D {
  PB_COMPONENT(PolygonCollider2D, Collider2D)
 public:
  std::vector<Vector2> points;

 protected:
  Shape2D LocalShape() const override;
  bool ShapeFieldsChanged() const override;

 private:
  mutable std::vector<Vector2> builtPoints_;
};

}  // namespace pb
