#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

class Renderer;
class SkeletonAnimation;

// A room toy the finger carries: it follows the finger from where the touch
// began, is drawn in front meanwhile, and springs back to its rest position
// when let go. Grabbed again while springing back, it is placed relative to
// its rest position.
class Level3CarriedToy : public Component, public ITouchSubscriber {
  PB_COMPONENT(Level3CarriedToy, Component)
 public:
  static constexpr int kTouchPriority = 50;
  static constexpr int kCarriedSortingOrder = 50;
  static constexpr float kSpringBackSeconds = 0.3f;
  static void Describe(ClassBuilder<Level3CarriedToy>& c);

  Ref<SkeletonAnimation> skeletonAnimation;

  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }
  // The spring-back's end: drawn at its own depth again.
  void FinishedMovingToOriginalPosition();

  Vector3 originalPosition() const { return _originalPosition; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Inside its box: remembers the touch and comes to the front.
  bool Grab(const GloamTouch& touch);
  Vector3 WorldPoint(const GloamTouch& touch) const;
  void FollowFinger(Vector3 point);
  void SpringBack();

  Vector3 _originalPosition;
  int _originalSortingOrder = 0;
  Vector3 _originalTouchPoint;

 private:
  Renderer* renderer() const;
};

// The doll (and, twice as quick at picking up and putting down, the rat).
class Level3DollScript : public Level3CarriedToy {
  PB_COMPONENT(Level3DollScript, Level3CarriedToy)
 public:
  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;

 protected:
  virtual float heaveTimeScale() const { return 1; }

 private:
  bool _startedCarrying = false;
};

class Level3RatScript : public Level3DollScript {
  PB_COMPONENT(Level3RatScript, Level3DollScript)

 protected:
  float heaveTimeScale() const override { return 2; }
};

// The umbrella: a touch that stays within 10 units is a tap and hops it
// with its sound; a longer one carries it, silently.
class Level3UmbrellaScript : public Level3CarriedToy {
  PB_COMPONENT(Level3UmbrellaScript, Level3CarriedToy)
 public:
  static constexpr float kDragThreshold = 10;

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;

 private:
  bool _isDragging = false;
};

}  // namespace pb
