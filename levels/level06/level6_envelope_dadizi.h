#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "levels/common/actor_touch.h"
#include "levels/level06/level6_bone.h"
#include "levels/level06/level6_interfaces.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;

// Dadizi's letter: rides in the mailman's basket on one of his bones and
// pulses every 5 s; the child drags it towards the witch's bag. Let go
// anywhere but the bag, it flies back into the basket. Its recognizer takes
// drags only (scene data), so every touch ends in the manager's drop test.
class Level6EnvelopeDadizi : public Component, public IDragAndPressSubscriber {
  PB_COMPONENT(Level6EnvelopeDadizi, Component)
 public:
  static void Describe(ClassBuilder<Level6EnvelopeDadizi>& c);
  static constexpr int kTouchPriority = 85;
  static constexpr int kSortingOrderWhenDragged = 55;
  static constexpr float kFlightSpeed = 2550;
  static constexpr float kStepSeconds = 1.0f / 60;
  static constexpr float kPulseInterval = 5;

  Level6EnvelopeDadizi() = default;
  Level6EnvelopeDadizi(const Level6EnvelopeDadizi&) = default;

  Ref<ILevel6EnvelopeDadiziSubscriber> eventsDelegate;
  // Followed when the bone cannot be found.
  Ref<GameObject> mailman;
  Ref<ParticleSystem> visualCue;

  void AppearOnScreen(float duration);
  void DidAppearOnScreen();
  void StartPulsating();
  void StopPulsating();
  // Follows the bone (the last one given when `bone` is empty) until stopped.
  void MoveWithBone(Level6Bone bone);
  void MoveWithBone() { MoveWithBone(Level6Bone{}); }
  // Flies back to the bone at 2550 units/s, then follows it and pulses.
  void MoveToBone(Level6Bone bone);
  void ReorderTo(int order);
  void PlayAnimation();
  void StopAnimation();
  void EnableTouches();
  void DisableTouches();
  void PlayVisualCue();
  void StopVisualCue();

  void TrackingTouchStarted(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void DragStarted(DragAndPressGestureRecognizer&, GameObject&) override {}
  void DragMoved(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void DragEnded(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void PressFailed(DragAndPressGestureRecognizer&, GameObject&) override {}
  void PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) override {}

  int sortingOrder() const { return _sortingOrder; }
  Vector3 originalPosition() const { return _originalPosition; }
  DragAndPressGestureRecognizer* recognizer() const { return _dragAndPressGR.get(); }
  // Where the letter rides: the bone, else the mailman, else where it is.
  Vector3 BasketPosition();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Routine Pulsate();
  Routine DoMoveWithBone();
  Routine DoMoveToBone();
  void Pulse();

  ActorTouch<DragAndPressGestureRecognizer> _dragAndPressGR;
  Ref<SkeletonAnimation> _skeletonAnimation;
  int _sortingOrder = 0;
  Vector3 _originalPosition;
  Vector3 _dragStartPosition;
  Level6Bone _referenceBone;
  double _moveToBoneLastTime = 0;
  bool _loggedNoBone = false;
};

}  // namespace pb
