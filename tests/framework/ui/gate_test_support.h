#pragma once
#include "engine/core/core.h"
#include "framework/ui/adult_verification_script.h"

namespace pb::test {

// The open gate's task done as a grown-up does it: its count of long or
// short taps with finger 1 in the middle of its area, one frame of 1/60 s
// between them.
inline void PassGate(Engine& engine, const AdultVerificationScript& gate) {
  constexpr double kFrame = 1.0 / 60;
  const Vector2 pixel = gate.greyBounds().center();
  const int heldFrames = gate.isLongTaps() ? 20 : 3;
  for (int i = gate.numberOfTapsNecessary(); i > 0; --i) {
    engine.input().FeedTouchBegan(1, pixel);
    for (int f = 0; f < heldFrames; ++f) engine.Step(kFrame);
    engine.input().FeedTouchEnded(1, pixel);
    engine.Step(kFrame);
  }
}

}  // namespace pb::test
