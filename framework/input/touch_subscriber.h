#pragma once
#include "framework/input/gloam_touch.h"

namespace pb {

// A consumer of the touch dispatcher's finger. Implemented by scene
// components: the dispatcher reads the active flag and name of their object.
class ITouchSubscriber {
 public:
  virtual ~ITouchSubscriber() = default;
  // True claims the finger until it ends or is cancelled.
  virtual bool TouchBegan(const GloamTouch& touch) = 0;
  virtual void TouchMoved(const GloamTouch& touch) = 0;
  virtual void TouchEnded(const GloamTouch& touch) = 0;
  virtual void TouchCancelled(const GloamTouch& touch) = 0;
};

}  // namespace pb
