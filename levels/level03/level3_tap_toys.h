#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_and_swipe_gesture_recognizer.h"
#include "framework/input/press_gesture_recognizer.h"
#include "levels/common/actor_touch.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class SkeletonAnimation;

// A room toy that answers with one skeletal animation and a sound, and is
// busy (ignores further gestures) for a fixed time after.
class Level3AnimatedToy : public Component {
  PB_COMPONENT(Level3AnimatedToy, Component)
 public:
  static constexpr int kTouchPriority = 50;

  Ref<SkeletonAnimation> skeletonAnimation;
  bool isAnimating() const { return _isAnimating; }

 protected:
  void Awake() override;
  // Nothing while busy.
  void React(const char* animation, AudioClipID sound, float busySeconds);

 private:
  Routine ClearBusyAfter(float seconds);
  bool _isAnimating = false;
};

// A toy tapped through the press recognizer of its object.
class Level3PressToy : public Level3AnimatedToy, public IPressSubscriber {
  PB_COMPONENT(Level3PressToy, Level3AnimatedToy)
 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ActorTouch<PressGestureRecognizer> _pressGR;
};

class Level3ClockScript : public Level3PressToy {
  PB_COMPONENT(Level3ClockScript, Level3PressToy)
 public:
  void PressWasRecognized(PressGestureRecognizer&, GameObject&) override {
    React("animation", AudioClipID::LEVEL3_SFX_CLOCK, 0.833333f);
  }
};

class Level3NotebookScript : public Level3PressToy {
  PB_COMPONENT(Level3NotebookScript, Level3PressToy)
 public:
  void PressWasRecognized(PressGestureRecognizer&, GameObject&) override {
    React("animation", AudioClipID::LEVEL3_SFX_PEN_AND_NOTEBOOK, 1.5f);
  }
};

// The book: a tap and a swipe share the busy time.
class Level3BookScript : public Level3AnimatedToy, public IPressAndSwipeSubscriber {
  PB_COMPONENT(Level3BookScript, Level3AnimatedToy)
 public:
  void PressWasRecognized(PressAndSwipeGestureRecognizer&, GameObject&) override {
    React("idle", AudioClipID::LEVEL3_SFX_BOOK, 1);
  }
  void SwipeWasRecognized(PressAndSwipeGestureRecognizer&, GameObject&) override {
    React("swipe", AudioClipID::LEVEL3_SFX_BOOK, 0.666667f);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ActorTouch<PressAndSwipeGestureRecognizer> _pressAndSwipeGR;
};

}  // namespace pb
