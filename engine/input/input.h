#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger on the screen this frame; position in pixels, origin lower-left.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// The on-screen keyboard's text entry.
struct TextEntry {
  bool active = false;
  std::string text;
  bool done = false;
};

// Input as the game reads it, frame by frame. Backends feed raw events; each
// frame a finger changes phase at most once, so a tap that begins and ends
// between two frames still shows Began, then Ended.
class Input {
 public:
  // Game side.
  int touchCount() const { return int(frameTouches_.size()); }
  const Touch& GetTouch(int index) const { return frameTouches_.at(size_t(index)); }
  const std::vector<Touch>& touches() const { return frameTouches_; }
  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

  Vector2 mousePosition() const { return mousePosition_; }
  bool GetMouseButtonDown() const { return mouseDown_; }
  bool GetMouseButton() const { return mouseHeld_; }
  bool GetMouseButtonUp() const { return mouseUp_; }

  Vector3 acceleration() const { return acceleration_; }
  TextEntry& textEntry() { return textEntry_; }

  // Backend side.
  void FeedTouchBegan(int fingerId, Vector2 position);
  void FeedTouchMoved(int fingerId, Vector2 position);
  void FeedTouchEnded(int fingerId, Vector2 position);
  void FeedTouchCancelled(int fingerId);
  // Ends every touch the backend started (a lost focus, say).
  void CancelAllTouches();
  void FeedMouse(Vector2 position, bool buttonHeld);
  void FeedAcceleration(Vector3 a) { acceleration_ = a; }
  bool HasLiveTouch(int fingerId) const;

  // Turns this frame's events into the touch list.
  void BeginFrame();

 private:
  enum class EventKind { Began, Moved, Ended, Cancelled };
  struct Event {
    EventKind kind;
    int fingerId;
    Vector2 position;
  };
  struct Finger {
    int id;
    Vector2 position;
    Vector2 lastReported;
    TouchPhase phase;
    bool ended = false;
  };
  Finger* FindFinger(int id);

  std::deque<Event> events_;
  std::vector<Finger> fingers_;  // in the order they came down
  std::vector<Touch> frameTouches_;
  bool multiTouch_ = true;
  Vector2 mousePosition_;
  bool mouseHeldRaw_ = false;
  bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
  Vector3 acceleration_{0, 0, -1};
  TextEntry textEntry_;
};

}  // namespace pb
