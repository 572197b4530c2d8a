#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

class SkeletonAnimation;

// The credits' bird: a tap at home makes it chirp, a drag carries it, and
// let go away from home it flies back at a fixed speed with its looping
// sound. It is its own touch subscriber, asked before the buttons.
class CreditsBird : public Component, public ITouchSubscriber {
  PB_COMPONENT(CreditsBird, Component)
 public:
  static void Describe(ClassBuilder<CreditsBird>& c);

  static constexpr int kTouchPriority = 0;
  static constexpr float kFlightSpeed = 450;
  static constexpr float kVolume = 0.5f;

  CreditsBird() = default;
  CreditsBird(const CreditsBird&) = default;

  float _maxTravelledDistanceForPress = 10;

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

  // The pressed reaction: the chirp once, "pressed" once, then "idle".
  void OnPress();
  // The flight home's completion (by name).
  void DidFinishMovingToOriginalPosition();

  Vector3 originalPosition() const { return _originalPosition; }
  bool isAtHome() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayIdle();
  void FlyHome();
  Vector3 WorldPoint(const GloamTouch& touch) const;

  Ref<SkeletonAnimation> _skeletonAnimation;
  Vector3 _originalPosition;
  Vector3 _originalTouchPoint;
  Vector3 _dragStartPosition;
  bool _pressFailed = false;
  bool _isBeingDragged = false;
};

}  // namespace pb
