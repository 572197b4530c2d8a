/*
 * Sorts a touch on the bird into a tap or a drag. TouchBegan sets _pressFailed and
 * _isBeingDragged, TouchMoved may turn a tap into a drag, and TouchEnded reads the result to
 * chirp, fly home or do neither. The flight's tween comes back by name to
 * DidFinishMovingToOriginalPosition, which ends the looping sound.
 */
#include "frontend/credits/credits_bird.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

using ID = AudioClipID;
// A place this close to home counts as home.
constexpr float kHomeTolerance = 0.01f;

}  // namespace

void CreditsBird::Describe(ClassBuilder<CreditsBird>& c) {
  // FlyHome passes the first of these names to its tween as a string, so the two must stay equal.
  c.method("DidFinishMovingToOriginalPosition", &CreditsBird::DidFinishMovingToOriginalPosition)
      .method("OnPress", &CreditsBird::OnPress);
}

void CreditsBird::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  // Home is wherever the bird stands at this moment.
  _originalPosition = transform().position();
}

void CreditsBird::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }
void CreditsBird::OnDisable() { TouchDispatcher::Unsubscribe(this); }

bool CreditsBird::isAtHome() const {
  return (transform().position() - _originalPosition).magnitude() <= kHomeTolerance;
}

Vector3 CreditsBird::WorldPoint(const GloamTouch& touch) const {
  Vector2 p = TouchWorldPoint(engine(), touch);
  return {p.x, p.y, 0};
}

void CreditsBird::PlayIdle() {
  // The flight's sound loops and would go on after landing or a catch if it were not stopped here.
  if (auto* audio = AudioManager::Instance()) audio->StopSoundEffect(ID::CREDITS_SFX_BIRD);
  if (_skeletonAnimation && _skeletonAnimation->state())
    _skeletonAnimation->state()->SetAnimation(0, "idle", true);
}

bool CreditsBird::TouchBegan(const GloamTouch& touch) {
  const Vector3 point = WorldPoint(touch);
  // A miss returns before any state changes, so a flight under way goes on.
  if (!FirstColliderAt(*gameObject(), point.xy(), false)) return false;
  tween::Stop(gameObject());  // a flight home ends where it is
  PlayIdle();
  _originalTouchPoint = point;
  // A bird caught away from home can only be dragged, so its release never counts as a tap.
  _pressFailed = !isAtHome();
  _isBeingDragged = _pressFailed;
  if (_isBeingDragged) _dragStartPosition = transform().position();
  return true;
}

void CreditsBird::TouchMoved(const GloamTouch& touch) {
  const Vector3 point = WorldPoint(touch);
  if (_isBeingDragged) {
    // The offset from the finger is kept: a bird at x 100 touched at 110 stands at 120 when the
    // finger reaches 130.
    Vector3 at = _dragStartPosition + (point - _originalTouchPoint);
    at.z = _dragStartPosition.z;
    transform().SetPosition(at);
    return;
  }
  // A distance equal to the limit is still a tap.
  if ((point - _originalTouchPoint).magnitude() > _maxTravelledDistanceForPress) {
    _pressFailed = true;
    _isBeingDragged = true;  // it follows from the next move on
    _dragStartPosition = transform().position();
  }
}

void CreditsBird::TouchEnded(const GloamTouch&) {
  if (!_pressFailed) OnPress();
  // A bird dragged back to within the tolerance of home neither chirps nor flies.
  if (!isAtHome()) FlyHome();
  _originalTouchPoint = Vector3::zero();
  _isBeingDragged = false;
}

void CreditsBird::OnPress() {
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(ID::CREDITS_SFX_BIRD, kVolume, false);
  if (auto* state = _skeletonAnimation ? _skeletonAnimation->state() : nullptr) {
    state->SetAnimation(0, "pressed", false);
    // Queued behind "pressed", so the idle loop returns without a callback.
    state->AddAnimation(0, "idle", true, 0);
  }
}

void CreditsBird::FlyHome() {
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(ID::CREDITS_SFX_BIRD, kVolume, true);
  if (_skeletonAnimation && _skeletonAnimation->state())
    _skeletonAnimation->state()->SetAnimation(0, "pressed", true);
  tween::moveTo(gameObject(), _originalPosition)
      .speed(kFlightSpeed)
      .ease(Ease::Linear)
      .onComplete("DidFinishMovingToOriginalPosition")
      .start();
}

void CreditsBird::DidFinishMovingToOriginalPosition() { PlayIdle(); }

}  // namespace pb
