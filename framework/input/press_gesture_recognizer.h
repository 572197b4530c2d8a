#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

class GameObject;
class PressGestureRecognizer;

class IPressSubscriber {
 public:
  virtual ~IPressSubscriber() = default;
  virtual void PressWasRecognized(PressGestureRecognizer& gestureRecognizer,
                                  GameObject& target) = 0;
};

// A tap on the object's own 2D colliders: it must begin inside a collider's
// shape and end (or be cancelled) inside a collider's bounds; travel and time
// in between do not matter. Without a delegate it still takes touches, which
// makes it a touch blocker. Its user subscribes it.
class PressGestureRecognizer : public Component, public ITouchSubscriber {
  PB_COMPONENT(PressGestureRecognizer, Component)
 public:
  // Adds one to `object` (none for a null object) reporting to `delegate`;
  // the caller subscribes it.
  static PressGestureRecognizer* AddTo(GameObject* object, IPressSubscriber* delegate);

  Ref<IPressSubscriber> gestureResultDelegate;
  // Read only when a touch begins.
  bool touchesEnabled = true;

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch&) override {}
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }
};

}  // namespace pb
