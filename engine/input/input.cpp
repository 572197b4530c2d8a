/*
 * Turns raw backend events into a touch list and mouse button state that hold still for a frame.
 * The Feed calls for touches only queue; BeginFrame drops the fingers that ended last time, plays
 * the queue, reports the fingers and works out the button edges. What cannot be applied yet stays
 * queued for the next call.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <set>

namespace pb {

Input::Finger* Input::FindFinger(int id) {
  for (auto& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

bool Input::HasLiveTouch(int fingerId) const {
  for (auto& f : fingers_)
    if (f.id == fingerId && !f.ended) return true;
  // A touch that began since the last BeginFrame is still only in the queue and has no finger yet.
  for (auto& e : events_)
    if (e.fingerId == fingerId && e.kind == EventKind::Began) return true;
  return false;
}

void Input::FeedTouchBegan(int id, Vector2 p) { events_.push_back({EventKind::Began, id, p}); }
void Input::FeedTouchMoved(int id, Vector2 p) { events_.push_back({EventKind::Moved, id, p}); }
void Input::FeedTouchEnded(int id, Vector2 p) { events_.push_back({EventKind::Ended, id, p}); }
void Input::FeedTouchCancelled(int id) { events_.push_back({EventKind::Cancelled, id, {}}); }

void Input::CancelAllTouches() {
  std::set<int> live;
  for (auto& f : fingers_)
    if (!f.ended) live.insert(f.id);
  // Plays the queue over the known fingers in order, so a touch whose end is already queued gets
  // no second one.
  for (auto& e : events_) {
    if (e.kind == EventKind::Began) live.insert(e.fingerId);
    if (e.kind == EventKind::Ended || e.kind == EventKind::Cancelled) live.erase(e.fingerId);
  }
  for (int id : live) FeedTouchCancelled(id);
}

void Input::FeedMouse(Vector2 position, bool held) {
  // The position shows at once, while the button state waits for BeginFrame.
  mousePosition_ = position;
  mouseHeldRaw_ = held;
}

void Input::BeginFrame() {
  // Ended fingers outlive their last frame so that it can report the Ended or Cancelled phase;
  // they go here.
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });

  // Apply queued events; a finger whose phase changed this frame keeps its
  // later events for the next frame.
  std::set<int> changed;
  // Most frames have no events: no queue is made for them.
  if (!events_.empty()) {
    std::deque<Event> later;
    for (auto& e : events_) {
      // Moves are held back too, so the events of one finger keep their order.
      if (changed.count(e.fingerId)) {
        later.push_back(e);
        continue;
      }
      Finger* f = FindFinger(e.fingerId);
      switch (e.kind) {
        case EventKind::Began:
          if (f) {  // a stale finger of the same id: end it first
            f->phase = TouchPhase::Cancelled;
            f->ended = true;
            // Next frame the cancelled finger is gone and this event starts a new one.
            later.push_back(e);
          } else {
            fingers_.push_back({e.fingerId, e.position, e.position, TouchPhase::Began});
          }
          changed.insert(e.fingerId);
          break;
        case EventKind::Moved:
          // The phase is left to the reporting loop, so several moves in a frame merge: x going 0,
          // 3, 5 reports one delta of 5.
          if (f) f->position = e.position;
          break;
        case EventKind::Ended:
        case EventKind::Cancelled:
          if (f) {
            // A cancel carries no position, so the last known one stays.
            if (e.kind == EventKind::Ended) f->position = e.position;
            f->phase = e.kind == EventKind::Ended ? TouchPhase::Ended : TouchPhase::Cancelled;
            f->ended = true;
            changed.insert(e.fingerId);
          }
          break;
      }
    }
    events_ = std::move(later);
  }

  frameTouches_.clear();
  for (auto& f : fingers_) {
    if (!changed.count(f.id)) {
      f.phase = f.position == f.lastReported ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    frameTouches_.push_back({f.id, f.position, f.position - f.lastReported, f.phase});
    f.lastReported = f.position;
  }
  // Only the report is cut to the oldest finger; the others stay tracked in fingers_.
  if (!multiTouch_ && frameTouches_.size() > 1) frameTouches_.resize(1);

  bool wasHeld = mouseHeld_;
  mouseHeld_ = mouseHeldRaw_;
  mouseDown_ = mouseHeld_ && !wasHeld;
  mouseUp_ = !mouseHeld_ && wasHeld;
}

}  // namespace pb
