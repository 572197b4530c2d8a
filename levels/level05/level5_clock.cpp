/*
 * Turns the clock's hands under a finger and locks each one at its target angle. TouchBegan
 * chooses a free hand, TouchMoved rotates it about the centre stored in Awake, and TouchEnded
 * either snaps it or leaves it where it stands. A snapped hand can't be picked up again until
 * ResetHandsState frees it. The target angles also place the hint hands, so they must be set
 * before ShowHandsHint is called.
 */
#include "levels/level05/level5_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"

namespace pb {
namespace {

constexpr float kHintOpacity = 0.5f;
constexpr float kHintFadeSeconds = 0.25f;
constexpr float kHintHoldSeconds = 0.9f;
// The angle read back from a rotation carries float noise.
constexpr float kAngleSlack = 1e-3f;

void SetHandAngle(GameObject& hand, float degrees) {
  hand.transform().SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace

void Level5ClockHandHint::Start() {
  tween::fadeTo(gameObject(), 0).time(0).start();
}

void Level5Clock::Awake() {
  Vector3 p = transform().position();
  _center = {p.x, p.y, 0};
}

void Level5Clock::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }
void Level5Clock::OnDisable() { TouchDispatcher::Unsubscribe(this); }

float Level5Clock::HandAngle(const GameObject& hand) {
  // fmod keeps the sign, so -30 stays -30 and becomes 330 below. A tiny negative angle plus 360
  // can round to exactly 360, which the last line turns into 0.
  float z = std::fmod(hand.transform().localEulerAngles().z, 360.f);
  if (z < 0) z += 360;
  return z >= 360 ? 0 : z;
}

bool Level5Clock::WithinSnap(float angle, float target, float tolerance) {
  // The shorter way round counts: 350 against a target of 10 differs by 340, so the distance is 20
  // and a tolerance of 25 accepts it.
  float d = std::fmod(std::fabs(angle - target), 360.f);
  return std::min(d, 360 - d) <= tolerance + kAngleSlack;
}

void Level5Clock::Reinitialize() {
  ResetHandsState();
  if (handLong) SetHandAngle(*handLong, 0);
  if (handShort) SetHandAngle(*handShort, 0);
}

void Level5Clock::ResetHandsState() {
  _handLongSnapped = false;
  _handShortSnapped = false;
}

bool Level5Clock::IsUnder(const Ref<GameObject>& hand, Vector2 point) const {
  return hand && FirstColliderAt(*hand, point, false);
}

bool Level5Clock::TouchBegan(const GloamTouch& touch) {
  if (!isInteractable) return false;
  Vector2 p = TouchWorldPoint(engine(), touch);
  // Where the hands overlap, the long one wins.
  if (!_handLongSnapped && IsUnder(handLong, p)) {
    _trackedHand = handLong;
    return true;
  }
  if (!_handShortSnapped && IsUnder(handShort, p)) {
    _trackedHand = handShort;
    return true;
  }
  return false;
}

void Level5Clock::TouchMoved(const GloamTouch& touch) {
  GameObject* hand = _trackedHand.get();
  auto* heading = hand ? hand->GetComponent<Level5ClockHand>() : nullptr;
  if (!heading) return;
  Vector2 p = TouchWorldPoint(engine(), touch);
  Vector2 v = p - _center.xy();
  Vector3 h = heading->initialHeading;
  float a = std::atan2(v.y, v.x) - std::atan2(h.y, h.x);
  // Each atan2 lies within half a turn of 0, so one added turn is enough to make the difference
  // non-negative. With a heading of (0, 1) and the finger straight to the right, 0 - 90 gives -90
  // degrees, hence 270.
  if (a < 0) a += 6.2831855f;
  SetHandAngle(*hand, a * 57.29578f);
}

void Level5Clock::TouchEnded(const GloamTouch&) {
  GameObject* hand = _trackedHand.get();
  // Released before any early return, so a later move can't turn a hand that was let go.
  _trackedHand = {};
  if (!hand) return;
  bool isLong = hand == handLong.get();
  float target = isLong ? handLongTargetAngle : handShortTargetAngle;
  // The window wraps at 0/360: a target near 0 is reached from both sides.
  if (!WithinSnap(HandAngle(*hand), target, _snapToleranceDegrees)) return;
  SetHandAngle(*hand, target);
  (isLong ? _handLongSnapped : _handShortSnapped) = true;
}

void Level5Clock::PlayRing() {
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(AudioClipID::LEVEL5_SFX_CLOCK_RING, kRingVolume, false);
  PlaySequence(GetComponent<SkeletonAnimation>(), {"ring", "ring", "ring"}, false);
}

void Level5Clock::FlashHint(const Ref<GameObject>& hint, float angle) {
  if (!hint) return;
  SetHandAngle(*hint, angle);
  tween::fadeTo(hint.get(), kHintOpacity).time(kHintFadeSeconds).ease(Ease::Linear).start();
  // Both fades start together and the delay counts from that moment: opaque enough at 0.25 s,
  // fading from 0.9 s, gone at 1.15 s.
  tween::fadeTo(hint.get(), 0)
      .time(kHintFadeSeconds)
      .delay(kHintHoldSeconds)
      .ease(Ease::Linear)
      .start();
}

void Level5Clock::ShowHandsHint() {
  FlashHint(handLongHint, handLongTargetAngle);
  FlashHint(handShortHint, handShortTargetAngle);
}

}  // namespace pb
