#pragma once
#include "framework/input/touch_dispatcher.h"

namespace pb {

// Subscribes `subscriber` at `priority`, replacing an earlier subscription:
// actors shown again on a jump back subscribe once, not twice.
inline void SubscribeOnce(ITouchSubscriber* subscriber, int priority) {
  if (!subscriber) return;
  TouchDispatcher::Unsubscribe(subscriber);
  TouchDispatcher::Subscribe(subscriber, priority);
}

}  // namespace pb
