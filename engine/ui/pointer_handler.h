#pragma once
#include "engine/core/math.h"

namespace pb {

class GameObject;

struct PointerEvent {
  int fingerId = 0;
  Vector2 position;              // screen pixels, origin lower-left
  GameObject* target = nullptr;  // the graphic's object that was hit
};

// Implemented by UI components that answer touches (buttons, input fields).
// The UI offers a touch that begins to the topmost graphic that is a raycast
// target; the nearest enabled handler on it or its parents receives it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // The touch ended over the element it began on.
  virtual void OnPointerClick(const PointerEvent&) {}
};

}  // namespace pb
