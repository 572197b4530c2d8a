#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"
#include "levels/level05/level5_interfaces.h"

namespace pb {

class Collider2D;
class ParticleSystem;
class Renderer;
class SkeletonAnimation;

// One of the twelve numbers of Dadizi's clock: it breathes and sways at home,
// follows the finger, wobbles over its own place on the face, and glides onto
// the place or back home as the manager decides. Drawn by a sprite, or by a
// skeleton; an animated number also speaks when tapped.
class Level5DraggableNumber : public Component, public ITouchSubscriber {
  PB_COMPONENT(Level5DraggableNumber, Component)
 public:
  static constexpr int kTouchPriority = 40;
  static constexpr const char* kIdleTweenName = "IdleAnimation";
  static constexpr const char* kWobbleTweenName = "Wobble";

  Level5DraggableNumber() = default;
  Level5DraggableNumber(const Level5DraggableNumber&) = default;
  static void Describe(ClassBuilder<Level5DraggableNumber>& c);

  Ref<ILevel5DraggableNumberSubscriber> eventsDelegate;
  Ref<Collider2D> targetCollider;
  Ref<Collider2D> targetArea;
  Vector3 offsetFromCenterToPivotPoint;
  float targetScale = 0.4f;
  Ref<ParticleSystem> visualCue;
  // The home position after screen adaptation.
  Vector3 initialPosition;

  bool isDragged() const { return _isDragged; }
  bool didSnap() const { return _didSnap; }
  bool isOverTarget() const { return _isOverTarget; }
  bool isWobbling() const { return _wobbleRunning; }
  bool isAnimated() const;
  int sortingOrder() const { return _sortingOrder; }

  void MoveToTargetPosition();
  void MoveToOriginalPosition();
  void Reinitialize();
  void PlayIdle();
  void IdleAnimationDidFinish() { PlayIdle(); }
  void ReorderToBack();
  Routine UpdateStartPosition();

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopIdle();
  void StartWobble();
  void StopWobble();
  void GlideTo(Vector3 point, Vector3 scale);
  bool OverlapsTarget() const;
  bool DroppedInsideArea() const;
  void SetSortingOrder(int order);
  Renderer* OrderedRenderer() const;
  SkeletonAnimation* Skeleton() const;
  // A fade of the number's own picture, not its children.
  void FadePicture(float alpha, float time, bool pingPong, const char* name);

  int _sortingOrder = 0;
  int _sortingOrderWhenDragged = 1;
  Vector3 _originalTouchPoint;
  Vector3 _originalPosition;
  Vector3 _originalEulerAngles;
  float _maxTravelledDistanceForPress = 10;
  bool _pressFailed = false;
  bool _wobbleRunning = false;
  bool _isOverTarget = false;
  Vector3 _initialScale{1, 1, 1};
  bool _isBusy = false;
  bool _isDragged = false;
  bool _didSnap = false;
  bool _subscribed = false;
};

}  // namespace pb
