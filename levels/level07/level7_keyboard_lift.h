#pragma once
#include <algorithm>
#include <cmath>

namespace pb {

// How high the word holder is lifted so the field being typed into stays
// above the on-screen keyboard, taken as 804 of the 1536 canvas units.
struct Level7KeyboardLift {
  static constexpr float kScreenHeight = 1536;
  static constexpr float kKeyboardHeight = 804;

  // For a picture whose bubble stands at `bubbleY`: 502 − y, never below 0.
  static float ForPicture(float bubbleY) {
    const float K = kKeyboardHeight, S = kScreenHeight;
    return std::max(K - S / 2 + std::nearbyint((S - K) / 2) + 100 - bubbleY, 0.0f);
  }
  // The machine's words sit low: half the screen.
  static constexpr float ForMachine() { return kScreenHeight / 2; }
};

}  // namespace pb
