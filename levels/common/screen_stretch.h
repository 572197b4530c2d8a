#pragma once
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace pb {

// For actors that keep their place relative to the screen's edges. From
// their "UpdateStartPosition" routine, started when they are created:
//
//   Routine UpdateStartPosition() {
//     co_await ScreenWidthKnown();
//     const ScreenStretch s = ScreenStretch::Current();
//     homePosition = s.OnScreen(homePosition);
//     offScreenPosition = s.OffScreen(offScreenPosition);
//   }
struct ScreenStretch {
  float halfWidthDifference = 0;
  float referenceHalfWidth = 1024;

  // The camera manager's values (the reference screen's without one).
  static ScreenStretch Current();

  // x grows by its share of the extra half width.
  float OnScreen(float x) const { return x + halfWidthDifference * x / referenceHalfWidth; }
  // A point meant to lie off screen moves outwards by the whole extra half
  // width, so it stays just as far beyond its edge.
  float OffScreen(float x) const {
    return x < 0 ? x - halfWidthDifference : x + halfWidthDifference;
  }
  Vector3 OnScreen(Vector3 p) const { return {OnScreen(p.x), p.y, p.z}; }
  Vector3 OffScreen(Vector3 p) const { return {OffScreen(p.x), p.y, p.z}; }
};

// Awaitable: frame by frame until the camera's half width is known.
WaitUntil ScreenWidthKnown();

}  // namespace pb
