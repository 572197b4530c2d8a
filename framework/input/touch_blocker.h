#pragma once
#include "framework/input/touch_subscriber.h"

namespace pb {

// A touch subscriber that takes every finger offered to it and does nothing
// with it: full-screen dims and overlays that keep touches from what lies
// behind them.
class TouchBlocker : public ITouchSubscriber {
 public:
  bool TouchBegan(const GloamTouch&) override { return true; }
  void TouchMoved(const GloamTouch&) override {}
  void TouchEnded(const GloamTouch&) override {}
  void TouchCancelled(const GloamTouch&) override {}
};

}  // namespace pb
