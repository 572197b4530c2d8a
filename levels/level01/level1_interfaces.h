#pragma once
// What the meadow's actors report to the scene manager. The actors hold the
// manager through weak handles of these interfaces, so they never reach a
// manager that is gone.
#include "engine/core/math.h"

namespace pb {

class GameObject;

// Lubka: her tap, and the start of her first walk.
class ILevel1LubkaSubscriber {
 public:
  virtual ~ILevel1LubkaSubscriber() = default;
  virtual void LubkaWasPressed() = 0;
  // The first walk of the scene was chosen.
  virtual void LubkaIsBeingDragged() = 0;
};

// A carried item (the glass or the fly); `target` is the item's own object.
class ILevel1DraggedItemSubscriber {
 public:
  virtual ~ILevel1DraggedItemSubscriber() = default;
  virtual void OnStartDragging(GameObject& target) = 0;
  // `position`: the finger in world units.
  virtual void OnDraggingItem(GameObject& target, Vector2 position) = 0;
  virtual void OnStopDragging(GameObject& target) = 0;
};

// The magnifying glass: its drags and the overlaps of its trigger colliders;
// `target` is the object of the other collider.
class ILevel1MagGlassSubscriber : public ILevel1DraggedItemSubscriber {
 public:
  virtual void MagGlassStartedOverlappingTarget(GameObject& target) = 0;
  virtual void MagGlassEndedOverlappingTarget(GameObject& target) = 0;
};

// The striped fly reports only its carries.
using ILevel1StripedFlySubscriber = ILevel1DraggedItemSubscriber;

// The self-contained ladybird puppet: a tap on it.
class ILevel1LadybirdSubscriber {
 public:
  virtual ~ILevel1LadybirdSubscriber() = default;
  virtual void LadybirdWasPressed() = 0;
};

}  // namespace pb
