/*
 * Moves one present through its states: read its resting pose, fly out of the sack, wobble or play
 * "idle", and answer taps and drags. Two drawing orders run side by side: `sortingOrder` is the
 * rank in the pile, while the renderer's own order is what is drawn and is raised alone during a
 * drag. Taps and finished drags both go through TrackingTouchEnded, where the delegate may change
 * the rank, so code that draws the present by its rank must come after that call.
 */
#include "levels/level13/level13_gift.h"

#include <cmath>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "levels/common/screen_stretch.h"
#include "levels/common/visual_cue.h"
#include "levels/level13/level13_gift_special_action.h"
#include "narration/audio/audio_manager.h"

namespace pb {

namespace {
constexpr float kWobbleGrowth = 1.2f;
constexpr float kTweenDelay = 0.001f;
constexpr float kSettleSeconds = 0.1f;
}  // namespace

void Level13Gift::Describe(ClassBuilder<Level13Gift>& c) {
  // Tweens and StartRoutine find these methods by string, so each name must match the text used in
  // onComplete or StartRoutine below.
  c.method("ReorderToBack", &Level13Gift::ReorderToBack)
      .method("PlayIdle", &Level13Gift::PlayIdle)
      .method("IdleAnimationDidFinish", &Level13Gift::IdleAnimationDidFinish)
      .routine("UpdateStartPosition", &Level13Gift::UpdateStartPosition);
}

void Level13Gift::Awake() {
  _originalPosition = transform().position();
  // The scale has to be read before the gifts manager's Start sets it to zero, because GoOutOfBag
  // and the wobble both return to this value.
  _initialScale = transform().localScale();
  _originalEulerAngles = transform().localEulerAngles();
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _renderer = GetComponent<Renderer>();
  sortingOrder = _renderer ? _renderer->sortingOrder : 0;
  // Touches stay off while the present is in the sack; the gifts manager turns them on after the
  // last batch.
  _dragAndPressGR.Take(*this, kTouchPriority)->touchesEnabled = false;
  StartRoutine("UpdateStartPosition");
}

void Level13Gift::OnEnable() { _dragAndPressGR.Subscribe(); }

void Level13Gift::OnDisable() { _dragAndPressGR.Unsubscribe(); }

Routine Level13Gift::UpdateStartPosition() {
  // The stretch depends on the screen width, so the entries wait for it. They are overwritten in
  // place, and a second run would stretch them twice.
  co_await ScreenWidthKnown();
  const ScreenStretch stretch = ScreenStretch::Current();
  for (Level13GiftOrderEntry& entry : orderings) entry.position = stretch.OnScreen(entry.position);
}

int Level13Gift::rendererOrder() const { return _renderer ? _renderer->sortingOrder : 0; }

void Level13Gift::ReorderTo(int aSortingOrder) {
  if (_renderer) _renderer->sortingOrder = aSortingOrder;
}

// ------------------------------------------------------------- the sack

void Level13Gift::GoOutOfBag(int orderingIndex) {
  // The negative test comes first, so the cast to size_t is reached only with an index of zero or
  // more.
  if (orderingIndex < 0 || size_t(orderingIndex) >= orderings.size()) {
    Log::Warning("[Level13Gift] \"" + gameObject()->name + "\" has no place in arrangement " +
                 std::to_string(orderingIndex) + "; it stays in the sack.");
    return;
  }
  const Level13GiftOrderEntry& entry = orderings[size_t(orderingIndex)];
  ReorderTo(entry.sortingOrder);
  _originalPosition = entry.position;
  tween::moveTo(gameObject(), entry.position).time(kOutOfBagSeconds).ease(Ease::Linear).start();
  // The wobble starts from the end of the growth, since it drives the same scale and would pull
  // against this tween.
  tween::scaleTo(gameObject(), _initialScale)
      .time(kOutOfBagSeconds)
      .ease(Ease::Linear)
      .onComplete("PlayIdle")
      .start();
}

// ---------------------------------------------------------------- idle

void Level13Gift::PlayIdle() {
  // Skeletal presents loop "idle" on track 0 and never get the wobble tweens.
  if (_skeletonAnimation) {
    if (AnimationState* state = _skeletonAnimation->state()) state->SetAnimation(0, "idle", true);
    return;
  }
  // A settling tween left from StopIdleAnimation would work against the new wobble on the same
  // scale and rotation.
  tween::StopByName(gameObject(), kStopIdleTweenName);
  // One cycle lasts r seconds. With r = 4 the present grows to 1.2 times its size until 2 s and
  // shrinks until 4 s; meanwhile it tilts to -15 degrees by 1 s, swings to +30 by 3 s and is
  // upright at 4 s. The end of the shrinking starts the next cycle with a new r.
  const float r = Random::Range(3.0f, 5.0f);
  GameObject* o = gameObject();
  // Each tilt is measured from the angles read in Awake, so repeated cycles do not add up to a
  // drift.
  const Vector3 rest = _originalEulerAngles;
  tween::scaleTo(o, _initialScale * kWobbleGrowth)
      .name(kIdleTweenName).time(r / 2).delay(kTweenDelay).ease(Ease::Linear).start();
  tween::scaleTo(o, _initialScale)
      .name(kIdleTweenName).time(r / 2).delay(r / 2).ease(Ease::Linear)
      .onComplete("IdleAnimationDidFinish").start();
  tween::rotateTo(o, rest + Vector3{0, 0, -15})
      .name(kIdleTweenName).time(r / 4).delay(kTweenDelay).ease(Ease::Linear).start();
  tween::rotateTo(o, rest + Vector3{0, 0, 30})
      .name(kIdleTweenName).time(r / 2).delay(r / 4).ease(Ease::Linear).start();
  tween::rotateTo(o, rest)
      .name(kIdleTweenName).time(r / 4).delay(3 * r / 4).ease(Ease::Linear).start();
}

// Stopping the wobble alone would leave the present tilted and swollen, so short tweens bring it
// back to rest. They carry a name of their own, which lets PlayIdle cancel them without touching
// the wobble.
void Level13Gift::StopIdleAnimation() {
  if (_skeletonAnimation) {
    if (AnimationState* state = _skeletonAnimation->state()) state->ClearTracks();
    return;
  }
  tween::StopByName(gameObject(), kIdleTweenName);
  tween::scaleTo(gameObject(), _initialScale)
      .name(kStopIdleTweenName).time(kSettleSeconds).delay(kTweenDelay).ease(Ease::Linear).start();
  tween::rotateTo(gameObject(), _originalEulerAngles)
      .name(kStopIdleTweenName).time(kSettleSeconds).delay(kTweenDelay).ease(Ease::Linear).start();
}

// --------------------------------------------------------------- a tap

void Level13Gift::PlayPressed() {
  if (auto* action = GetComponent<Level13GiftSpecialAction>()) action->PlayPressed();
  AnimationState* state = _skeletonAnimation ? _skeletonAnimation->state() : nullptr;
  // Without a skeleton or any tap animation there is nothing to queue, and the present goes
  // straight back to idling.
  if (!state || pressedAnimationNames.empty()) {
    PlayIdle();
    return;
  }
  // SetAnimation replaces what track 0 is playing and AddAnimation queues behind it. With the
  // names {a, b} the track plays a, then b, then loops "idle".
  state->SetAnimation(0, pressedAnimationNames.front(), false);
  for (size_t i = 1; i < pressedAnimationNames.size(); ++i)
    state->AddAnimation(0, pressedAnimationNames[i], false, 0);
  state->AddAnimation(0, "idle", true, 0);
}

void Level13Gift::OnPress() {
  PlayPressed();
  // A present with its own sound uses it. For the others, a tap at 12.34 s gives 123, which is
  // odd, and plays the second gift sound; at 12.45 s it gives 124 and plays the first.
  AudioClipID clip = sfxClipID;
  // The generic presents take the two gift sounds in turn by the tenths.
  if (clip == AudioClipID::NONE)
    clip = int64_t(std::floor(Time::time() * 10)) % 2 != 0 ? AudioClipID::LEVEL13_SFX_GIFT_2
                                                           : AudioClipID::LEVEL13_SFX_GIFT_1;
  if (auto* audio = AudioManager::Instance()) audio->PlaySoundEffect(clip, kSfxVolume, false);
  StopVisualCue();
}

// ------------------------------------------------------------- touches

void Level13Gift::TrackingTouchStarted(DragAndPressGestureRecognizer&, GameObject&) {
  // A present caught in its slide back stays under the finger.
  tween::StopByName(gameObject(), kSlideBackTweenName);
  // The delegate notes the rank held at this moment and compares the other presents with it when
  // the touch ends.
  if (eventsDelegate) eventsDelegate->TrackingTouchStartedForGift(*this);
  StopIdleAnimation();
  StopVisualCue();
  // This is both the base DragMoved adds to and the place a refused drop slides back to.
  _originalPosition = transform().position();
  ReorderTo(kSortingOrderWhenDragged);
}

void Level13Gift::DragMoved(DragAndPressGestureRecognizer& gr, GameObject&) {
  // The base stays fixed during a drag, so the drag amount counts from the start of the touch, not
  // from the last move. From (100, 50), an amount of (30, -10) puts the present at (130, 40).
  transform().SetPosition(_originalPosition + gr.dragAmount());
}

void Level13Gift::DragEnded(DragAndPressGestureRecognizer&, GameObject&) {
  // This must come before ReorderTo below, because the delegate gives the present its new rank
  // here.
  TrackingTouchEnded();
  if (IsOnForbiddenPlace()) {
    // The present keeps its dragged drawing order while it slides; ReorderToBack applies the rank
    // once the slide completes.
    MoveTo(_originalPosition);
  } else {
    _originalPosition = transform().position();
    ReorderTo(sortingOrder);
  }
  PlayIdle();
}

void Level13Gift::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  TrackingTouchEnded();
  OnPress();
}

// Compares bounds rather than exact shapes, so a drop beside a slanted or round collider can still
// be refused. Empty references are skipped, and with no colliders on either side each place is
// allowed.
bool Level13Gift::IsOnForbiddenPlace() const {
  for (Collider2D* own : gameObject()->GetComponents<Collider2D>())
    for (const Ref<Collider2D>& forbidden : forbiddenColliders)
      if (forbidden && own->bounds().Intersects(forbidden->bounds())) return true;
  return false;
}

void Level13Gift::MoveTo(Vector3 pos) {
  tween::moveTo(gameObject(), pos)
      .name(kSlideBackTweenName)
      .time(kSlideBackSeconds)
      .ease(Ease::OutQuad)
      .onComplete("ReorderToBack")
      .start();
}

void Level13Gift::TrackingTouchEnded() {
  // Among equal priorities the newest subscriber is asked first, so subscribing again lets the
  // present just touched answer before those now below it.
  ReRegisterForTouches();
  if (eventsDelegate) eventsDelegate->TrackingTouchEndedForGift(*this);
}

void Level13Gift::ReRegisterForTouches() { _dragAndPressGR.Subscribe(); }

void Level13Gift::UnsubscribeAndDestroyTouches() { _dragAndPressGR.Remove(); }

// The pb:: prefix is needed because the member of the same name hides the free function.
void Level13Gift::PlayVisualCue() { pb::PlayVisualCue(visualCue.get()); }
void Level13Gift::StopVisualCue() { pb::StopVisualCue(visualCue.get()); }

}  // namespace pb
