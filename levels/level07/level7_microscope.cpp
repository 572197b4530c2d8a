/*
 * Moves and scales the microscope with tweens, while the Pulsate routine starts a fresh set of
 * them every five seconds. Stopping the routine does not stop tweens already started, so the
 * methods that need it still do both. _originalPosition is the home a flight back aims at, set in
 * Awake and again on leaving the chest. A drag ends in such a flight, and its arrival restarts the
 * pulse.
 */
#include "levels/level07/level7_microscope.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "levels/common/actor_report.h"
#include "levels/common/visual_cue.h"


namespace pb {
namespace {

constexpr const char* kPulsate = "Pulsate";
constexpr float kTweenDelay = 0.0001f;
constexpr float kBackToSizeSeconds = 0.1f;

// Delays count from the start of the beat, so each is the sum of the times before it: 0.25, then
// 0.25 + 0.2 = 0.45, then 0.65. The beat ends at 0.9 seconds.
struct PulseStep {
  float scale, time, delay;
};
// One beat: up, down a little, up again, back to size; all started at once.
constexpr PulseStep kBeat[] = {
    {1.35f, 0.25f, 0}, {1.07f, 0.2f, 0.25f}, {1.35f, 0.2f, 0.45f}, {1, 0.25f, 0.65f}};

Vector3 Uniform(float s) { return {s, s, s}; }

}  // namespace

// StartRoutine and onComplete find these two by name, so the strings must match the ones used
// there.
void Level7Microscope::Describe(ClassBuilder<Level7Microscope>& c) {
  c.routine(kPulsate, &Level7Microscope::Pulsate)
      .method("DidMoveToStart", &Level7Microscope::DidMoveToStart);
}

void Level7Microscope::Awake() {
  for (Transform* child : transform().children())
    if (auto* r = child->gameObject()->GetComponent<Renderer>()) {
      // One order stands for the whole microscope: ReorderTo gives the same value to every child
      // with a renderer.
      _sortingOrder = r->sortingOrder;
      break;
    }
  _originalPosition = transform().position();
  _dragGR.Take(*this, kTouchPriority)->shouldMoveObject = false;  // it follows the finger itself
}

void Level7Microscope::OnEnable() { _dragGR.Subscribe(); }

void Level7Microscope::OnDisable() { _dragGR.Unsubscribe(); }

void Level7Microscope::InitializeAtChest(const GameObject& chest) {
  StopVisualCue(visualCue.get());
  StopRoutine(kPulsate);
  // Must come before the scale is set, or a running pulse or flight would overwrite the 0.
  tween::Stop(gameObject());
  transform().SetLocalScale({0, 0, 0});
  transform().SetPosition(chest.transform().TransformPoint(kLocalPositionAtChest));
  DisableTouches();
}

Vector3 Level7Microscope::PlaceBesideChest(const GameObject& chest) const {
  return chest.transform().TransformPoint(kLocalPositionAtChest) + kOffsetFromChest;
}

float Level7Microscope::LeaveChest(const GameObject& chest) {
  _originalPosition = PlaceBesideChest(chest);
  tween::moveTo(gameObject(), _originalPosition)
      .time(kLeaveChestSeconds).ease(Ease::Linear).start();
  tween::scaleTo(gameObject(), Uniform(1)).time(kLeaveChestSeconds).ease(Ease::Linear).start();
  return kLeaveChestSeconds;
}

void Level7Microscope::LeaveChestInstantly(const GameObject& chest) {
  _originalPosition = PlaceBesideChest(chest);
  transform().SetPosition(_originalPosition);
  transform().SetLocalScale(Uniform(1));
}

void Level7Microscope::EnableTouches() {
  if (_dragGR) _dragGR->touchesEnabled = true;
}

void Level7Microscope::DisableTouches() {
  if (_dragGR) _dragGR->touchesEnabled = false;
}

void Level7Microscope::StartPulsating() {
  StopRoutine(kPulsate);
  StartRoutine(kPulsate);
}

Routine Level7Microscope::Pulsate() {
  co_await wait(kPulsePauseSeconds);
  for (;;) {
    for (const PulseStep& step : kBeat)
      tween::scaleTo(gameObject(), Uniform(step.scale))
          .time(step.time).delay(step.delay).ease(Ease::Linear).start();
    // The beat plays during this wait, so about 4.1 of the 5 seconds are rest.
    co_await wait(kPulsePauseSeconds);
  }
}

void Level7Microscope::StopPulsating() {
  StopRoutine(kPulsate);
  tween::Stop(gameObject());
  // Stopping in mid-beat freezes whatever scale was reached, so it is eased back to 1.
  tween::scaleTo(gameObject(), Uniform(1))
      .time(kBackToSizeSeconds).delay(kTweenDelay).ease(Ease::Linear).start();
}

void Level7Microscope::PrepareForBag() {
  DisableTouches();
  StopVisualCue(visualCue.get());
  StopRoutine(kPulsate);
  tween::Stop(gameObject());
}

void Level7Microscope::ReorderTo(int order) {
  for (Transform* child : transform().children())
    if (auto* r = child->gameObject()->GetComponent<Renderer>()) r->sortingOrder = order;
}

void Level7Microscope::DraggedObjectWasTouched(DragGestureRecognizer&, GameObject&) {
  StopPulsating();
  // Read after StopPulsating, which also halts a flight back, so the start point no longer moves.
  _dragStartPosition = transform().position();
  ReorderTo(kSortingOrderWhenDragged);
  ReportTo(*this, eventsDelegate,
           [&](ILevel7MicroscopeSubscriber& m) { m.Level7MicroscopeDraggingDidStart(*gameObject()); });
  StopVisualCue(visualCue.get());
}

void Level7Microscope::DragMoved(DragGestureRecognizer& recognizer, GameObject&) {
  transform().SetPosition(_dragStartPosition +
                          (recognizer.currentTouchPoint() - recognizer.originalTouchPoint()));
}

void Level7Microscope::DragEnded(DragGestureRecognizer&, GameObject&) {
  PlayVisualCue(visualCue.get());
  // The flight starts before the report so that a receiver can still cancel it with PrepareForBag.
  FlyBack();
  ReportTo(*this, eventsDelegate,
           [&](ILevel7MicroscopeSubscriber& m) { m.Level7MicroscopeDraggingDidFinish(*gameObject()); });
}

// Speed is fixed rather than time: 775 units take half a second. The raised sorting order is kept
// until arrival.
void Level7Microscope::FlyBack() {
  tween::Stop(gameObject());
  tween::moveTo(gameObject(), _originalPosition)
      .speed(kFlightSpeed)
      .delay(kTweenDelay)
      .ease(Ease::Linear)
      .onComplete("DidMoveToStart")
      .start();
}

void Level7Microscope::DidMoveToStart() {
  ReorderTo(_sortingOrder);
  StartPulsating();
}

}  // namespace pb
