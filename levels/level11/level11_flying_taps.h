#pragma once
// The taps of the battle's flying stones and items: a press recognizer on
// the object (stone 20, item 25) that the field switches off at a hit and on
// at the next launch. There is no dragging: the object flies on under the
// finger, and a tap counts only when it is released over the object.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/level11/level11_interfaces.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class SkeletonAnimation;

class Level11FlyingTap : public Component, public IPressSubscriber {
  PB_COMPONENT(Level11FlyingTap, Component)
 public:
  void SetTouchesEnabled(bool enabled) { _press.SetTouchesEnabled(enabled); }
  bool touchesEnabled() const { return _press.touchesEnabled(); }
  void PressWasRecognized(PressGestureRecognizer&, GameObject&) override { OnPress(); }

 protected:
  virtual int touchPriority() const = 0;
  virtual void OnPress() = 0;
  void Awake() override;
  void OnEnable() override { _press.Subscribe(); }
  void OnDisable() override { _press.Unsubscribe(); }

 private:
  PressSubscription _press;
};

class Level11Stone : public Level11FlyingTap {
  PB_COMPONENT(Level11Stone, Level11FlyingTap)
 public:
  static constexpr int kTouchPriority = 20;
  Ref<ILevel11StoneSubscriber> eventsDelegate;

 protected:
  int touchPriority() const override { return kTouchPriority; }
  void OnPress() override;
};

class Level11Item : public Level11FlyingTap {
  PB_COMPONENT(Level11Item, Level11FlyingTap)
 public:
  static constexpr int kTouchPriority = 25;
  static constexpr float kPressedVolume = 0.5f;
  AudioClipID clipIDWhenPressed = AudioClipID::LEVEL8_SFX_ITEM_WRONG;
  Ref<ILevel11ItemSubscriber> eventsDelegate;

  void PlayIdle();
  SkeletonAnimation* skeleton() const { return _skeletonAnimation.get(); }

 protected:
  int touchPriority() const override { return kTouchPriority; }
  void Awake() override;
  void OnPress() override;

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
};

}  // namespace pb
