#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

// One subscription. Weak, so a destroyed subscriber reads as none.
struct TouchHandler {
  Ref<ITouchSubscriber> subscriber;
  int priority = 0;
};

// The single touch router. Its state is process-wide; one dispatcher
// component per scene drives it every frame and clears it when destroyed.
// One finger at a time goes to the first subscriber, in ascending priority,
// whose TouchBegan answers true.
class TouchDispatcher : public Component {
  PB_COMPONENT(TouchDispatcher, Component)
 public:
  // Before the tap-to-click path and every other Update.
  static constexpr int kExecutionOrder = -1000;
  static void Describe(ClassBuilder<TouchDispatcher>& c) { c.order(kExecutionOrder); }

  // Inserted before the first entry of equal or higher priority: lower
  // numbers are asked first, and among equals the newest. No duplicate check.
  static void Subscribe(ITouchSubscriber* subscriber, int priority);
  // Removes every entry of the subscriber; an owner loses its finger untold.
  static void Unsubscribe(ITouchSubscriber* subscriber);
  // Moves the subscriber's first entry; an owner is cancelled first.
  static void ChangeTouchPriority(ITouchSubscriber* subscriber, int newPriority);
  // Cancels the tracked finger, if any, with a record built from the mouse.
  static void CancelTouches();
  // Removes the subscribers on objects named `name` or `name` + "(Clone)",
  // and entries whose subscriber is gone.
  static void UnsubscribeAllNamed(std::string_view name);

  // Ends tracking and empties the list.
  static void Reset();

  // Read-only views for diagnostics and tests.
  static std::vector<TouchHandler> subscribers();
  static bool isTrackingTouch();
  static int currentTouchId();
  static ITouchSubscriber* currentSubscriber();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Dispatch();
};

}  // namespace pb
