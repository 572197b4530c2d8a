/*
 * Makes a letter ride on a skeleton bone, pulse now and then, follow the finger and fly back to
 * the bone. Control passes between the routines Pulsate, DoMoveWithBone and DoMoveToBone: a touch
 * stops all three, and the end of a flight starts riding and pulsing again. AppearOnScreen leads
 * to DidAppearOnScreen, where the recognizer is subscribed. After a release the letter stays where
 * it was dropped until the delegate acts, since nothing in this class starts the flight back by
 * itself.
 */
#include "levels/level06/level6_envelope_dadizi.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "levels/common/visual_cue.h"

namespace pb {

void Level6EnvelopeDadizi::Describe(ClassBuilder<Level6EnvelopeDadizi>& c) {
  c.method("DidAppearOnScreen", &Level6EnvelopeDadizi::DidAppearOnScreen)
      .routine("Pulsate", &Level6EnvelopeDadizi::Pulsate)
      .routine("DoMoveWithBone", &Level6EnvelopeDadizi::DoMoveWithBone)
      .routine("DoMoveToBone", &Level6EnvelopeDadizi::DoMoveToBone);
}

void Level6EnvelopeDadizi::Awake() {
  if (!_dragAndPressGR.Find(*this, kTouchPriority)) {
    Log::Warning("[Level6EnvelopeDadizi] \"" + gameObject()->name +
                 "\" has no drag recognizer; one that takes drags only is added.");
    // With presses off, a plain tap also ends in DragEnded and not in the empty
    // PressWasRecognized.
    _dragAndPressGR.Take(*this, kTouchPriority)->pressEnabled = false;
  }
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  // Remembered so that the order raised for a drag can be put back after the flight; it stays 0
  // without a renderer.
  if (auto* r = GetComponent<Renderer>()) _sortingOrder = r->sortingOrder;
}

// Enabling the component again does not bring the touches back; that takes another
// DidAppearOnScreen.
void Level6EnvelopeDadizi::OnDisable() { _dragAndPressGR.Unsubscribe(); }

void Level6EnvelopeDadizi::AppearOnScreen(float duration) {
  tween::scaleTo(gameObject(), {1, 1, 1})
      .time(duration).ease(Ease::Linear).onComplete("DidAppearOnScreen").start();
}

void Level6EnvelopeDadizi::DidAppearOnScreen() {
  _originalPosition = transform().position();
  _dragAndPressGR.Subscribe();
  StartPulsating();
}

void Level6EnvelopeDadizi::StartPulsating() {
  // One pulse routine at a time, however often the letter is shown again.
  StopRoutine("Pulsate");
  StartRoutine("Pulsate");
}

void Level6EnvelopeDadizi::StopPulsating() {
  StopRoutine("Pulsate");
  tween::Stop(gameObject());
  // A pulse cut off midway can leave the letter at up to 1.35 times its size, so it is brought
  // back to normal.
  tween::scaleTo(gameObject(), {1, 1, 1}).time(0.1f).delay(0.0001f).ease(Ease::Linear).start();
}

Routine Level6EnvelopeDadizi::Pulsate() {
  while (true) {
    // The wait comes first, so a restarted routine gives its first pulse a full interval later.
    co_await wait(kPulseInterval);
    Pulse();
  }
}

void Level6EnvelopeDadizi::Pulse() {
  struct Step {
    float scale, time, delay;
  };
  // Each delay is the sum of the times before it, so the steps follow one another: 0.25, then 0.25
  // + 0.2 = 0.45, then 0.45 + 0.2 = 0.65. The pulse ends at 0.9 s, well before the next one, and
  // its last step must return to scale 1.
  static constexpr Step kSteps[] = {{1.35f, 0.25f, 0}, {1.07f, 0.2f, 0.25f},
                                    {1.35f, 0.2f, 0.45f}, {1, 0.25f, 0.65f}};
  for (const Step& s : kSteps)
    tween::scaleTo(gameObject(), {s.scale, s.scale, s.scale})
        .time(s.time).delay(s.delay).ease(Ease::Linear).start();
}

void Level6EnvelopeDadizi::MoveWithBone(Level6Bone bone) {
  // An empty bone keeps the last one, which is how the overload without arguments resumes the
  // ride.
  if (bone.skeleton) _referenceBone = std::move(bone);
  StopRoutine("DoMoveWithBone");
  StartRoutine("DoMoveWithBone");
}

void Level6EnvelopeDadizi::MoveToBone(Level6Bone bone) {
  // Expects DoMoveWithBone to be stopped already, as TrackingTouchStarted does; otherwise both
  // routines would set the position. Unlike MoveWithBone, this takes the bone even when it is
  // empty.
  _referenceBone = std::move(bone);
  // The first step is measured from here; an old value would turn the time since the last flight
  // into one huge jump.
  _moveToBoneLastTime = Time::time();
  StopRoutine("DoMoveToBone");
  StartRoutine("DoMoveToBone");
}

Vector3 Level6EnvelopeDadizi::BasketPosition() {
  // The letter keeps its own depth and takes only x and y from what it follows.
  const float z = transform().position().z;
  if (auto p = _referenceBone.WorldPosition()) return {p->x, p->y, z};
  // The riding routine asks for this position at every step, so the warning is given once and not
  // many times a second.
  if (!_loggedNoBone) {
    _loggedNoBone = true;
    Log::Warning("[Level6EnvelopeDadizi] no bone \"" + _referenceBone.name +
                 "\" to follow; the letter follows the mailman.");
  }
  if (mailman) {
    Vector3 m = mailman->transform().position();
    return {m.x, m.y, z};
  }
  // With neither bone nor mailman the target is the letter's own place, so a flight ends at its
  // first step.
  return transform().position();
}

Routine Level6EnvelopeDadizi::DoMoveWithBone() {
  while (true) {
    transform().SetPosition(BasketPosition());
    co_await wait(kStepSeconds);
  }
}

Routine Level6EnvelopeDadizi::DoMoveToBone() {
  while (true) {
    co_await wait(kStepSeconds);
    const Vector3 target = BasketPosition();
    const Vector3 here = transform().position();
    const double now = Time::time();
    // Uses the time really elapsed, so the speed holds when frames are slow: 1/60 s gives 2550 /
    // 60 = 42.5 units, 1/30 s gives 85.
    const float step = kFlightSpeed * float(now - _moveToBoneLastTime);
    _moveToBoneLastTime = now;
    // Within one step (a plain tap leaves it on the target): there.
    if (Vector3::Distance(here, target) <= step) {
      transform().SetPosition(target);
      break;
    }
    // The letter is more than a step away here, so the difference is not zero and has a direction.
    const Vector3 dir = (target - here).normalized();
    const Vector3 next = here + dir * step;
    transform().SetPosition(next);
    if (Vector3::Dot(dir, target - next) < 0) break;  // passed a moving target
  }
  ReorderTo(_sortingOrder);
  // The delegate is told before riding and pulsing resume, so a StopPulsating called from it would
  // be undone by the StartPulsating below.
  if (auto* d = eventsDelegate.get()) d->Level6EnvelopeDadiziDidMoveToTargetBone(*gameObject());
  MoveWithBone(_referenceBone);
  StartPulsating();
}

void Level6EnvelopeDadizi::ReorderTo(int order) {
  if (auto* r = GetComponent<Renderer>()) r->sortingOrder = order;
}

void Level6EnvelopeDadizi::PlayAnimation() {
  if (_skeletonAnimation && _skeletonAnimation->state())
    _skeletonAnimation->state()->SetAnimation(0, "animation", true);
}

void Level6EnvelopeDadizi::StopAnimation() {
  if (!_skeletonAnimation) return;
  if (auto* state = _skeletonAnimation->state()) state->ClearTracks();
  // Clearing the tracks only ends the animation; this removes the pose it left behind.
  _skeletonAnimation->SetToSetupPose();
}

void Level6EnvelopeDadizi::EnableTouches() {
  if (_dragAndPressGR) _dragAndPressGR->touchesEnabled = true;
}
void Level6EnvelopeDadizi::DisableTouches() {
  // Leaves the recognizer subscribed, so EnableTouches is enough to undo it.
  if (_dragAndPressGR) _dragAndPressGR->touchesEnabled = false;
}
void Level6EnvelopeDadizi::PlayVisualCue() { pb::PlayVisualCue(visualCue.get()); }
void Level6EnvelopeDadizi::StopVisualCue() { pb::StopVisualCue(visualCue.get()); }

void Level6EnvelopeDadizi::TrackingTouchStarted(DragAndPressGestureRecognizer&, GameObject&) {
  // All three routines have to stop before the drag, or they would go on changing the scale and
  // position under the finger.
  StopPulsating();
  StopRoutine("DoMoveToBone");
  StopRoutine("DoMoveWithBone");
  // Taken when the finger comes down, so DragMoved has its base from the first movement on.
  _dragStartPosition = transform().position();
  ReorderTo(kSortingOrderWhenDragged);
  PlayAnimation();
  if (auto* d = eventsDelegate.get()) d->Level6EnvelopeDadiziDraggingDidStart(*gameObject());
  StopVisualCue();
}

void Level6EnvelopeDadizi::DragMoved(DragAndPressGestureRecognizer& recognizer, GameObject&) {
  // Adds the finger's travel to the starting place, so the letter does not jump to the finger.
  // From (100, 200), a finger going from (110, 190) to (160, 240) puts it at (150, 250).
  transform().SetPosition(_dragStartPosition + recognizer.currentTouchPoint() -
                          recognizer.originalTouchPoint());
}

void Level6EnvelopeDadizi::DragEnded(DragAndPressGestureRecognizer&, GameObject&) {
  PlayVisualCue();
  StopAnimation();
  // Comes last, so a flight started by the delegate finds the drag animation already stopped. The
  // raised sorting order stays until that flight ends.
  if (auto* d = eventsDelegate.get()) d->Level6EnvelopeDadiziDraggingDidFinish(*gameObject());
}

}  // namespace pb
