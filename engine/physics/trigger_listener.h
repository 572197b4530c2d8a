#pragma once

namespace pb {

class Collider2D;

// Implemented by components that want to hear of trigger overlaps of their
// object's colliders. Calls come once per pair of objects: enter when the
// first pair of their colliders starts to overlap, exit when the last stops
// (or the other collider is disabled, or its object deactivated or
// destroyed). `other` is a collider of the other object; it is null only in
// an exit for an object that was destroyed before the overlap could be
// checked again.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace pb
