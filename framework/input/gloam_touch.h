#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace pb {

class Engine;

// The touch record handed to touch subscribers; made afresh every frame, so a
// receiver may keep it.
struct GloamTouch {
  // The finger id of records built from the mouse.
  static constexpr int kMouseFingerId = 123;

  int fingerId = 0;
  Vector2 position;               // screen pixels, origin lower-left
  Vector2 virtualScreenPosition;  // the same in world units
  TouchPhase phase = TouchPhase::Began;

  static GloamTouch FromTouch(const Engine& engine, const Touch& touch);
  // The pointer as a record; only used to accompany a cancellation.
  static GloamTouch FromMouse(Engine& engine);

  // World units per screen pixel: twice the main camera's half height over
  // the height of its view on the screen (the reference canvas without one).
  static float VirtualScale(const Engine& engine);

  // "id: 3; phase: Moved; position: (10.0, 20.0)".
  std::string ToString() const;
};

// "Began", "Moved", "Ended", "Cancelled"; Stationary has no word.
const char* TouchPhaseWord(TouchPhase phase);

}  // namespace pb
