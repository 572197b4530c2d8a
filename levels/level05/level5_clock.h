#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

// On each hand: the way its picture points at rotation 0 (x and y).
class Level5ClockHand : public Component {
  PB_COMPONENT(Level5ClockHand, Component)
 public:
  Level5ClockHand() = default;
  Level5ClockHand(const Level5ClockHand&) = default;
  Vector3 initialHeading{0, 1, 0};
};

// On each hint hand: invisible from the start until a hint flashes it.
class Level5ClockHandHint : public Component {
  PB_COMPONENT(Level5ClockHandHint, Component)
 public:
  Level5ClockHandHint() = default;
  Level5ClockHandHint(const Level5ClockHandHint&) = default;

 protected:
  void Start() override;
};

// Dadizi's alarm clock: rings when a number is put back, and lets the child
// turn its hands to a time. A hand follows the finger around the clock's
// centre and locks on its target when let go close enough to it. Angles are
// degrees about the axis out of the screen, counter-clockwise, 0 along the
// hand's `initialHeading`.
class Level5Clock : public Component, public ITouchSubscriber {
  PB_COMPONENT(Level5Clock, Component)
 public:
  static constexpr int kTouchPriority = 20;
  static constexpr float kRingVolume = 0.35f;

  Level5Clock() = default;
  Level5Clock(const Level5Clock&) = default;

  bool isInteractable = false;
  Ref<GameObject> handLong, handShort;
  Ref<GameObject> handLongHint, handShortHint;
  float handLongTargetAngle = 0;
  float handShortTargetAngle = 0;

  // Both hands free and back at rotation 0.
  void Reinitialize();
  // Both hands free where they stand.
  void ResetHandsState();
  bool HandsHaveSnapped() const { return _handLongSnapped && _handShortSnapped; }
  // Three rings in a row.
  void PlayRing();
  // The hint hands flash at the targets.
  void ShowHandsHint();

  bool isLongHandSnapped() const { return _handLongSnapped; }
  bool isShortHandSnapped() const { return _handShortSnapped; }
  GameObject* trackedHand() const { return _trackedHand.get(); }
  float snapToleranceDegrees() const { return _snapToleranceDegrees; }

  // The hand's rotation in [0, 360).
  static float HandAngle(const GameObject& hand);
  // True when `angle` lies within `tolerance` of `target` around the circle.
  static bool WithinSnap(float angle, float target, float tolerance);

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsUnder(const Ref<GameObject>& hand, Vector2 point) const;
  void FlashHint(const Ref<GameObject>& hint, float angle);

  Ref<GameObject> _trackedHand;
  bool _handLongSnapped = false;
  bool _handShortSnapped = false;
  float _snapToleranceDegrees = 25;
  Vector3 _center;
};

}  // namespace pb
