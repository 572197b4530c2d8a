/*
 * Translates SDL events into the engine's touches, mouse state and text entry. Handle converts
 * positions with the geometry set last, then feeds the input, using mouseHeld_ and fingers_ to
 * pair each release with its press. Its result tells the caller whether the event was used up.
 * CancelAll clears that shared state, so late releases of cancelled touches feed nothing.
 */
#include "engine/backend/sdl/sdl_input.h"

#include <SDL.h>

namespace pb {

// Walks back from the last byte to the lead byte and cuts there. For "aé" (61 C3 A9) it steps from
// A9 to C3 and leaves "a". Empty text is left alone.
void EraseLastCodePoint(std::string& text) {
  if (text.empty()) return;
  auto continuation = [&](size_t i) {
    return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
  };
  size_t at = text.size() - 1;
  // A code point has at most three continuation bytes after its lead byte.
  for (int steps = 0; at > 0 && continuation(at) && steps < 3; ++steps) --at;
  // Stray continuation bytes go one at a time.
  text.erase(continuation(at) ? text.size() - 1 : at);
}

// Sizes that are not positive are ignored and the last good ones kept, so FromWindow never divides
// by zero.
void SdlInputTranslator::SetGeometry(Vector2 windowSize, Vector2 pixelSize) {
  if (windowSize.x > 0 && windowSize.y > 0) windowSize_ = windowSize;
  if (pixelSize.x > 0 && pixelSize.y > 0) pixelSize_ = pixelSize;
}

// Scales to pixels, then flips y. With an 800x600 window of 1600x1200 pixels, (100, 50) scales to
// (200, 100) and becomes (200, 1100).
Vector2 SdlInputTranslator::FromWindow(float x, float y) const {
  float px = x * pixelSize_.x / windowSize_.x;
  float py = y * pixelSize_.y / windowSize_.y;
  return {px, pixelSize_.y - py};
}

// SDL gives finger positions as fractions of the window from the top-left: (0.25, 0.25) on
// 1600x1200 pixels becomes (400, 900).
Vector2 SdlInputTranslator::FromNormalized(float x, float y) const {
  return {x * pixelSize_.x, (1.0f - y) * pixelSize_.y};
}

void SdlInputTranslator::CancelAll(Input& input) {
  input.CancelAllTouches();
  fingers_.clear();
  if (mouseHeld_) {
    mouseHeld_ = false;
    input.FeedMouse(mousePosition_, false);
  }
}

bool SdlInputTranslator::Handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      mousePosition_ = FromWindow(float(e.button.x), float(e.button.y));
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // Also swallows the button release that arrives after CancelAll, whose touch is already
      // over.
      if (down == mouseHeld_) return true;  // a repeat of what we know
      mouseHeld_ = down;
      input.FeedMouse(mousePosition_, down);
      if (down)
        input.FeedTouchBegan(0, mousePosition_);
      else
        input.FeedTouchEnded(0, mousePosition_);
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      mousePosition_ = FromWindow(float(e.motion.x), float(e.motion.y));
      input.FeedMouse(mousePosition_, mouseHeld_);
      if (mouseHeld_) input.FeedTouchMoved(0, mousePosition_);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      auto key = std::make_pair(int64_t(e.tfinger.touchId), int64_t(e.tfinger.fingerId));
      Vector2 p = FromNormalized(e.tfinger.x, e.tfinger.y);
      auto it = fingers_.find(key);
      if (e.type == SDL_FINGERDOWN) {
        // A finger that goes down twice without going up has its old touch cancelled first, so no
        // engine id is left hanging.
        if (it != fingers_.end()) input.FeedTouchCancelled(it->second);
        int id = nextFinger_++;
        // Ids run from 1 to 1,000,000 and restart at 1, not 0, because 0 is the mouse's touch.
        if (nextFinger_ > 1'000'000) nextFinger_ = 1;
        fingers_[key] = id;
        input.FeedTouchBegan(id, p);
      } else if (it != fingers_.end()) {
        if (e.type == SDL_FINGERMOTION) {
          input.FeedTouchMoved(it->second, p);
        } else {
          input.FeedTouchEnded(it->second, p);
          fingers_.erase(it);
        }
      }
      return true;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        CancelAll(input);
        return true;
      }
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      CancelAll(input);
      return true;
    case SDL_TEXTINPUT: {
      TextEntry& entry = input.textEntry();
      // With no entry active the key stays unconsumed and can serve as a window shortcut.
      if (!entry.active) return false;
      entry.text += e.text.text;
      return true;
    }
    case SDL_KEYDOWN: {
      TextEntry& entry = input.textEntry();
      if (!entry.active) return false;
      SDL_Keycode key = e.key.keysym.sym;
      if (key == SDLK_BACKSPACE) {
        EraseLastCodePoint(entry.text);
        return true;
      }
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_RETURN2) {
        entry.done = true;
        return true;
      }
      if (key == SDLK_v && (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
        // The field keeps of it what it keeps of typing: valid UTF-8 on one
        // line, cut to its limit.
        if (!e.key.repeat && SDL_HasClipboardText()) {
          // SDL hands over a copy of the clipboard that must be released with SDL_free.
          char* pasted = SDL_GetClipboardText();
          if (pasted) entry.text += pasted;
          SDL_free(pasted);
        }
        return true;
      }
      // Other keys are passed on even during text entry, so F11 and Escape keep working on the
      // window.
      return false;
    }
    default:
      return false;
  }
}

}  // namespace pb
