#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/input/input.h"

union SDL_Event;

namespace pb {

// Drops the last code point of a UTF-8 text (the keyboard's backspace).
void EraseLastCodePoint(std::string& text);

// Turns SDL's events into the engine's touches, mouse and text entry. Positions
// become drawable pixels with the origin at the lower-left corner. The left mouse
// button is finger 0; each SDL finger gets its own id from 1 on.
class SdlInputTranslator {
 public:
  // Window coordinates (what mouse events carry) and drawable pixels.
  void SetGeometry(Vector2 windowSize, Vector2 pixelSize);

  // Feeds what the event means to `input`; true when it was input. A lost focus or
  // a trip to the background cancels every touch in progress.
  bool Handle(const SDL_Event& event, Input& input);
  // Ends every touch this translator started and lets go of the mouse button.
  void CancelAll(Input& input);

  // Whether SDL's text input should run: it follows the game's text entry.
  static bool WantsTextInput(Input& input) { return input.textEntry().active; }

  int liveFingers() const { return int(fingers_.size()); }

 private:
  Vector2 FromWindow(float x, float y) const;
  Vector2 FromNormalized(float x, float y) const;

  Vector2 windowSize_{1, 1};
  Vector2 pixelSize_{1, 1};
  bool mouseHeld_ = false;
  Vector2 mousePosition_;
  // (touch device, SDL finger) -> engine finger id.
  std::map<std::pair<int64_t, int64_t>, int> fingers_;
  int nextFinger_ = 1;
};

}  // namespace pb
