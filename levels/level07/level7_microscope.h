#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/input/drag_gesture_recognizer.h"
#include "levels/common/actor_touch.h"
#include "levels/level07/level7_interfaces.h"

namespace pb {

class GameObject;
class ParticleSystem;

// What the chest holds: it flies out, rests pulsing, and is dragged into
// the witch's bag; let go elsewhere it flies back. Its renderers are on its
// children.
class Level7Microscope : public Component, public IDragSubscriber {
  PB_COMPONENT(Level7Microscope, Component)
 public:
  static constexpr int kTouchPriority = 20;
  static constexpr int kSortingOrderWhenDragged = 55;
  static constexpr float kLeaveChestSeconds = 0.4f;
  static constexpr float kFlightSpeed = 1550;
  static constexpr float kPulsePauseSeconds = 5;
  static constexpr Vector3 kLocalPositionAtChest{-270, 280, 0};
  static constexpr Vector3 kOffsetFromChest{-330, 100, 0};

  static void Describe(ClassBuilder<Level7Microscope>& c);

  Level7Microscope() = default;
  Level7Microscope(const Level7Microscope&) = default;

  // ---- Scene data ----
  Ref<ILevel7MicroscopeSubscriber> eventsDelegate;
  Ref<ParticleSystem> visualCue;

  // Hidden inside the chest: scale 0, still, untouchable.
  void InitializeAtChest(const GameObject& chest);
  // Out beside the chest; the flight's length in seconds.
  float LeaveChest(const GameObject& chest);
  void LeaveChestInstantly(const GameObject& chest);
  void EnableTouches();
  void DisableTouches();
  void StartPulsating();
  void StopPulsating();
  void ReorderTo(int order);
  // Before the bag swallows it: untouchable, no cue, no pulse, no flight
  // home (whose end would bring the pulse back).
  void PrepareForBag();

  // ---- Reached by name ----
  Routine Pulsate();
  void DidMoveToStart();

  Vector3 originalPosition() const { return _originalPosition; }
  int sortingOrder() const { return _sortingOrder; }
  DragGestureRecognizer* recognizer() const { return _dragGR.get(); }

  void DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragBegan(DragGestureRecognizer&, GameObject&) override {}
  void DragMoved(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragEnded(DragGestureRecognizer& recognizer, GameObject& target) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 PlaceBesideChest(const GameObject& chest) const;
  void FlyBack();

  ActorTouch<DragGestureRecognizer> _dragGR;
  int _sortingOrder = 0;
  Vector3 _originalPosition;
  Vector3 _dragStartPosition;
};

}  // namespace pb
