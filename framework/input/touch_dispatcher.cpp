#include "framework/input/touch_dispatcher.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace pb {
namespace {

// An entry knows whether it is still in the list, so that a walk over a
// snapshot can skip entries removed while it runs.
struct Entry {
  TouchHandler handler;
  bool listed = true;
};
using EntryPtr = std::shared_ptr<Entry>;

struct DispatchState {
  std::vector<EntryPtr> subscribers;  // ascending priority
  EntryPtr current;
  int currentTouchId = -1;
  bool isTrackingTouch = false;
  Ref<TouchDispatcher> driver;  // the one dispatcher that dispatches
};

DispatchState& State() {
  static DispatchState state;
  return state;
}

void EndTracking() {
  auto& s = State();
  s.current.reset();
  s.currentTouchId = -1;
  s.isTrackingTouch = false;
}

void Insert(const EntryPtr& entry) {
  auto& list = State().subscribers;
  auto at = std::find_if(list.begin(), list.end(), [&](const EntryPtr& e) {
    return e->handler.priority >= entry->handler.priority;
  });
  entry->listed = true;
  list.insert(at, entry);
}

void Remove(const EntryPtr& entry) {
  auto& list = State().subscribers;
  entry->listed = false;
  std::erase(list, entry);
}

Component* ComponentOf(ITouchSubscriber* subscriber) {
  return dynamic_cast<Component*>(subscriber);
}

GloamTouch MouseRecord() {
  if (Engine* engine = Engine::Current()) return GloamTouch::FromMouse(*engine);
  GloamTouch t;
  t.fingerId = GloamTouch::kMouseFingerId;
  return t;
}

// Ends tracking before telling the owner, so that whatever the owner does in
// its callback (cancel, unsubscribe, change priority) finds no finger.
void CancelOwner() {
  auto& s = State();
  if (!s.isTrackingTouch) return;
  EntryPtr owner = s.current;
  EndTracking();
  if (ITouchSubscriber* sub = owner ? owner->handler.subscriber.get() : nullptr)
    sub->TouchCancelled(MouseRecord());
}

}  // namespace

void TouchDispatcher::Subscribe(ITouchSubscriber* subscriber, int priority) {
  if (!subscriber) {
    Log::Error("[Subscribe] subscriber is null.");
    return;
  }
  auto entry = std::make_shared<Entry>();
  entry->handler.subscriber = subscriber;
  entry->handler.priority = priority;
  if (!entry->handler.subscriber) {
    Log::Error("[Subscribe] subscriber is not a scene component.");
    return;
  }
  Insert(entry);
}

void TouchDispatcher::Unsubscribe(ITouchSubscriber* subscriber) {
  if (!subscriber) return;
  auto& s = State();
  auto snapshot = s.subscribers;
  for (auto& e : snapshot) {
    if (e->handler.subscriber.get() != subscriber) continue;
    if (s.current == e) EndTracking();
    Remove(e);
  }
}

void TouchDispatcher::ChangeTouchPriority(ITouchSubscriber* subscriber, int newPriority) {
  if (!subscriber) return;
  auto& s = State();
  auto it = std::find_if(s.subscribers.begin(), s.subscribers.end(), [&](const EntryPtr& e) {
    return e->handler.subscriber.get() == subscriber;
  });
  if (it == s.subscribers.end()) return;
  EntryPtr entry = *it;
  if (s.current == entry) CancelOwner();
  // The owner may have left the list from inside its cancellation.
  if (!entry->listed) return;
  Remove(entry);
  entry->handler.priority = newPriority;
  Insert(entry);
}

void TouchDispatcher::CancelTouches() { CancelOwner(); }

void TouchDispatcher::UnsubscribeAllNamed(std::string_view name) {
  const std::string clone = std::string(name) + "(Clone)";
  auto& s = State();
  auto snapshot = s.subscribers;
  for (auto& e : snapshot) {
    if (!e->listed) continue;
    ITouchSubscriber* sub = e->handler.subscriber.get();
    Component* component = ComponentOf(sub);
    if (!sub || !component || !component->gameObject()) {
      Log::Warning("touch subscriber is null.");
      if (s.current == e) EndTracking();
      Remove(e);
      continue;
    }
    const std::string& objectName = component->gameObject()->name;
    if (objectName != name && objectName != clone) continue;
    if (s.current == e) EndTracking();
    Remove(e);
  }
}

void TouchDispatcher::Reset() {
  auto& s = State();
  for (auto& e : s.subscribers) e->listed = false;
  s.subscribers.clear();
  EndTracking();
}

std::vector<TouchHandler> TouchDispatcher::subscribers() {
  std::vector<TouchHandler> out;
  for (auto& e : State().subscribers) out.push_back(e->handler);
  return out;
}

bool TouchDispatcher::isTrackingTouch() { return State().isTrackingTouch; }
int TouchDispatcher::currentTouchId() { return State().currentTouchId; }
ITouchSubscriber* TouchDispatcher::currentSubscriber() {
  auto& s = State();
  return s.current ? s.current->handler.subscriber.get() : nullptr;
}

void TouchDispatcher::OnEnable() {
  auto& s = State();
  if (!s.driver) s.driver = this;
}

void TouchDispatcher::OnDisable() {
  auto& s = State();
  if (s.driver == this) s.driver = nullptr;
}

void TouchDispatcher::OnDestroy() {
  // A stray second dispatcher going away leaves the running one's list alone.
  auto& s = State();
  if (!s.driver || s.driver == this) Reset();
}

void TouchDispatcher::Update() {
  auto& s = State();
  if (!s.driver) s.driver = this;
  // Only one dispatcher hands out touches, so no phase is delivered twice.
  if (s.driver != this) return;
  Dispatch();
}

void TouchDispatcher::Dispatch() {
  const auto& touches = engine().input().touches();
  if (touches.empty()) return;
  auto& s = State();

  const Touch* chosen = &touches.front();
  if (s.isTrackingTouch) {
    for (auto& t : touches) {
      if (t.fingerId == s.currentTouchId) {
        chosen = &t;
        break;
      }
    }
  }
  const GloamTouch touch = GloamTouch::FromTouch(engine(), *chosen);

  if (!s.isTrackingTouch) {
    if (touch.phase != TouchPhase::Began) return;
    // Subscribers may subscribe and unsubscribe from inside TouchBegan: walk
    // a snapshot, skip entries removed since, and leave new ones for the
    // next touch.
    auto snapshot = s.subscribers;
    for (auto& e : snapshot) {
      if (!e->listed) continue;
      ITouchSubscriber* sub = e->handler.subscriber.get();
      Component* component = ComponentOf(sub);
      if (!sub || !component || !component->gameObject()) continue;
      if (!component->gameObject()->activeSelf()) continue;
      if (!sub->TouchBegan(touch)) continue;
      // One that claimed the touch and left the list in the same call is
      // treated as unsubscribed right after claiming: the touch is spent.
      if (e->listed) {
        s.isTrackingTouch = true;
        s.currentTouchId = touch.fingerId;
        s.current = e;
      }
      break;
    }
    return;
  }

  EntryPtr owner = s.current;
  ITouchSubscriber* sub = owner ? owner->handler.subscriber.get() : nullptr;
  if (!sub) {
    EndTracking();
    return;
  }
  switch (touch.phase) {
    case TouchPhase::Moved:
      sub->TouchMoved(touch);
      break;
    case TouchPhase::Ended:
      EndTracking();
      sub->TouchEnded(touch);
      break;
    case TouchPhase::Cancelled:
      EndTracking();
      sub->TouchCancelled(touch);
      break;
    case TouchPhase::Began:
    case TouchPhase::Stationary:
      break;
  }
}

}  // namespace pb
