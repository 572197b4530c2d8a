/*
 * Lets a clock number be dragged from its home to its place on the face. TouchBegan lifts it above
 * the others, TouchMoved moves it and tests its place, and TouchEnded reports one of three
 * outcomes to eventsDelegate. The number does not settle itself: whoever gets the report calls
 * MoveToTargetPosition or MoveToOriginalPosition. Idle and wobble tweens carry names so that each
 * kind can be stopped alone, while a new touch stops them all. Numbers drawn by a skeleton skip
 * the picture fades and the idle tweens, and tell a tap from a drag.
 */
#include "levels/level05/level5_draggable_number.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "levels/common/screen_stretch.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/simple_audio_animation_callback.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

constexpr float kGlideSeconds = 0.25f;
constexpr float kWobbleSeconds = 0.4f;
constexpr float kIdleStopSeconds = 0.1f;
constexpr float kTouchSfxVolume = 0.6f;
constexpr float kLineVolume = 0.5f;
constexpr Vector3 kOne{1, 1, 1};

}  // namespace

void Level5DraggableNumber::Describe(ClassBuilder<Level5DraggableNumber>& c) {
  // Tweens and StartRoutine look these up by string, so a renamed method must be changed here and
  // where its name is passed.
  c.method("IdleAnimationDidFinish", &Level5DraggableNumber::IdleAnimationDidFinish)
      .method("ReorderToBack", &Level5DraggableNumber::ReorderToBack)
      .routine("UpdateStartPosition", &Level5DraggableNumber::UpdateStartPosition);
}

// ---------------------------------------------------------------- lifecycle

void Level5DraggableNumber::Awake() {
  _originalPosition = initialPosition = transform().position();
  _initialScale = transform().localScale();
  _originalEulerAngles = transform().localEulerAngles();
  if (Renderer* r = OrderedRenderer()) _sortingOrder = r->sortingOrder;
  // Four layers above its own resting order while held; ReorderToBack undoes this when a glide
  // ends.
  _sortingOrderWhenDragged = _sortingOrder + 4;
  PlayIdle();
  StartRoutine("UpdateStartPosition");
}

void Level5DraggableNumber::Start() {
  if (visualCue) visualCue->Play();
}

void Level5DraggableNumber::OnEnable() {
  // A placed number takes no more touches.
  if (_didSnap || _subscribed) return;
  TouchDispatcher::Subscribe(this, kTouchPriority);
  _subscribed = true;
}

void Level5DraggableNumber::OnDisable() {
  TouchDispatcher::Unsubscribe(this);
  _subscribed = false;
}

Routine Level5DraggableNumber::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  // Awake stored the position before the screen width was known. Both home fields are corrected
  // together, since drags and glides use one and Reinitialize the other.
  _originalPosition = ScreenStretch::Current().OnScreen(_originalPosition);
  initialPosition = _originalPosition;
  transform().SetPosition(_originalPosition);
}

// ------------------------------------------------------------------ drawing

bool Level5DraggableNumber::isAnimated() const { return Skeleton() != nullptr; }

SkeletonAnimation* Level5DraggableNumber::Skeleton() const {
  return GetComponent<SkeletonAnimation>();
}

Renderer* Level5DraggableNumber::OrderedRenderer() const {
  // The sprite wins if both renderers exist. With neither the result is null, which the callers
  // check for.
  if (auto* sprite = GetComponent<SpriteRenderer>()) return sprite;
  return GetComponent<MeshRenderer>();
}

void Level5DraggableNumber::SetSortingOrder(int order) {
  if (Renderer* r = OrderedRenderer()) r->sortingOrder = order;
}

void Level5DraggableNumber::ReorderToBack() { SetSortingOrder(_sortingOrder); }

void Level5DraggableNumber::FadePicture(float alpha, float time, bool pingPong, const char* name) {
  if (isAnimated()) return;
  tween::fadeTo(gameObject(), alpha)
      .name(name)
      .time(time)
      .ease(Ease::Linear)
      .includeChildren(false)
      .loop(pingPong ? LoopType::PingPong : LoopType::None)
      .start();
}

// ---------------------------------------------------------------- idle loop

void Level5DraggableNumber::PlayIdle() {
  if (SkeletonAnimation* skeleton = Skeleton()) {
    PlaySequence(skeleton, {"idle"}, true);
    return;
  }
  // One loop at a time: a second start would leave two fighting over the scale.
  tween::StopByName(gameObject(), kIdleTweenName);
  // With d = 4 the number grows for 2 s and shrinks for 2 s, while it turns to -15 degrees by 1 s,
  // to +30 by 3 s and back to rest by 4 s. The shrinking tween ends the round and its callback
  // starts the next one, with a newly drawn length.
  float d = float(Random::Range(3.f, 5.f));
  // Angles are taken from the stored rest pose, not the current one, so a loop cut short does not
  // make the number drift.
  Vector3 rest = _originalEulerAngles;
  GameObject* o = gameObject();
  auto idle = [&](TweenBuilder b, float time, float delay) {
    return std::move(b.name(kIdleTweenName).time(time).delay(delay).ease(Ease::Linear));
  };
  idle(tween::scaleTo(o, {1.2f, 1.2f, 1.2f}), d / 2, 0).start();
  idle(tween::scaleTo(o, kOne), d / 2, d / 2).onComplete("IdleAnimationDidFinish").start();
  idle(tween::rotateTo(o, rest + Vector3{0, 0, -15}), d / 4, 0).start();
  idle(tween::rotateTo(o, rest + Vector3{0, 0, 30}), d / 2, d / 4).start();
  idle(tween::rotateTo(o, rest), d / 4, 3 * d / 4).start();
}

void Level5DraggableNumber::StopIdle() {
  if (SkeletonAnimation* skeleton = Skeleton()) {
    if (AnimationState* state = skeleton->state()) state->ClearTracks();
    return;
  }
  GameObject* o = gameObject();
  tween::StopByName(o, kIdleTweenName);
  // The way back to rest bears the idle name as well, so a PlayIdle that comes soon after cancels
  // it instead of competing with it. It has no callback and so does not restart the loop.
  tween::scaleTo(o, kOne).name(kIdleTweenName).time(kIdleStopSeconds).ease(Ease::Linear).start();
  tween::rotateTo(o, _originalEulerAngles)
      .name(kIdleTweenName)
      .time(kIdleStopSeconds)
      .ease(Ease::Linear)
      .start();
}

// ------------------------------------------------------------------- wobble

void Level5DraggableNumber::StartWobble() {
  // TouchMoved calls this on every move over the target; without the flag each call would stack
  // another endless tween.
  if (_wobbleRunning) return;
  _wobbleRunning = true;
  transform().SetLocalScale(_initialScale * 1.2f);
  tween::scaleBy(gameObject(), {1.1f, 1.1f, 1.1f})
      .name(kWobbleTweenName)
      .time(kWobbleSeconds)
      .ease(Ease::Linear)
      .loop(LoopType::PingPong)
      .start();
  FadePicture(0.6f, kWobbleSeconds, true, kWobbleTweenName);
}

void Level5DraggableNumber::StopWobble() {
  if (!_wobbleRunning) return;
  _wobbleRunning = false;
  tween::StopByName(gameObject(), kWobbleTweenName);
  // The ping-pong can be cut at any point of its swing, so the scale is set back outright and not
  // tweened.
  transform().SetLocalScale(_initialScale);
  FadePicture(1, kWobbleSeconds, false, kWobbleTweenName);
}

// ------------------------------------------------------------------- glides

void Level5DraggableNumber::GlideTo(Vector3 point, Vector3 scale) {
  // Must come before the new tweens: it sets the scale at once and would otherwise leave the
  // wobble pulling against the glide.
  StopWobble();
  GameObject* o = gameObject();
  // The drawing order drops only on arrival, so the number passes over the others on its way.
  tween::moveTo(o, point).time(kGlideSeconds).ease(Ease::OutQuad).onComplete("ReorderToBack").start();
  tween::scaleTo(o, scale).time(kGlideSeconds).ease(Ease::OutQuad).start();
  FadePicture(1, kGlideSeconds, false, "");
}

void Level5DraggableNumber::MoveToTargetPosition() {
  // Set so that OnEnable does not subscribe a placed number again after a disable.
  _didSnap = true;
  StopIdle();
  Vector3 place = targetCollider ? targetCollider->bounds().center : transform().position();
  // The offset is measured at full size and shrinks with the number: an offset of 10 at a scale of
  // 0.4 moves it by 4. Without a target collider the number settles from where it is.
  GlideTo(place + offsetFromCenterToPivotPoint * targetScale, {targetScale, targetScale, 1});
  TouchDispatcher::Unsubscribe(this);
  _subscribed = false;
  if (visualCue) visualCue->gameObject()->SetActive(false);
}

void Level5DraggableNumber::MoveToOriginalPosition() {
  GlideTo(_originalPosition, kOne);
  PlayIdle();
}

void Level5DraggableNumber::Reinitialize() {
  _didSnap = false;
  _isOverTarget = false;
  // A placed number gave up its subscription in MoveToTargetPosition and needs it back; one that
  // was not placed still has it.
  if (!_subscribed) {
    TouchDispatcher::Subscribe(this, kTouchPriority);
    _subscribed = true;
  }
  transform().SetLocalScale(_initialScale);
  transform().SetPosition(initialPosition);
  SetSortingOrder(_sortingOrder);
  PlayIdle();
  if (visualCue) visualCue->gameObject()->SetActive(true);
}

// ------------------------------------------------------------------ touches

bool Level5DraggableNumber::TouchBegan(const GloamTouch& touch) {
  Vector2 p = TouchWorldPoint(engine(), touch);
  if (!FirstColliderAt(*gameObject(), p, false)) return false;
  _originalTouchPoint = {p.x, p.y, 0};
  _pressFailed = false;
  _isDragged = true;
  _isOverTarget = false;
  // A glide home still running would pull the number out of the finger and
  // its end would drop it under the others.
  tween::Stop(gameObject());
  // The wobble tween was stopped with the rest just above, so the flag has to follow, or
  // StartWobble would refuse to run during this drag.
  _wobbleRunning = false;
  StopIdle();
  SetSortingOrder(_sortingOrderWhenDragged);
  if (eventsDelegate) eventsDelegate->DraggableNumberWasPicked(*gameObject());
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(AudioClipID::LEVEL5_SFX_NUMBER_TOUCH, kTouchSfxVolume, false);
  return true;
}

bool Level5DraggableNumber::OverlapsTarget() const {
  if (!targetCollider) return false;
  Bounds place = targetCollider->bounds();
  // One live collider whose bounds touch the place is enough, so the number need not be centred on
  // it.
  for (Collider2D* c : gameObject()->GetComponents<Collider2D>())
    if (c->isLive() && c->bounds().Intersects(place)) return true;
  return false;
}

bool Level5DraggableNumber::DroppedInsideArea() const {
  if (!targetArea) return false;
  Bounds face = targetArea->bounds();
  for (BoxCollider2D* c : gameObject()->GetComponents<BoxCollider2D>()) {
    if (!c->isLive()) continue;
    Bounds b = c->bounds();
    // Stricter than a mere overlap: if the face ends at x = 100, a box from 90 to 130 touches it,
    // but its centre at 110 is outside, so the drop does not count as a wrong place.
    if (b.Intersects(face) && face.Contains(b.center)) return true;
  }
  return false;
}

void Level5DraggableNumber::TouchMoved(const GloamTouch& touch) {
  if (!_isDragged) return;
  Vector2 p2 = TouchWorldPoint(engine(), touch);
  Vector3 p{p2.x, p2.y, 0};
  if (isAnimated()) {
    // Until the finger has gone more than _maxTravelledDistanceForPress from where it landed, the
    // touch is still a tap and the number stays put. With a limit of 10, a move to 12 only marks
    // the press as failed; the next move starts the drag. Sprite numbers follow at once.
    if (!_pressFailed) {
      if ((p - _originalTouchPoint).magnitude() > _maxTravelledDistanceForPress) _pressFailed = true;
      return;
    }
    if (auto* bubble = GetComponent<TextBubbleHandler>()) bubble->HideBubble();
  }
  // Finger travel is added to the home position: home x 100, touched at 110 and now at 150, puts
  // the number at 140.
  transform().SetPosition(_originalPosition + (p - _originalTouchPoint));
  _isOverTarget = OverlapsTarget();
  if (_isOverTarget)
    StartWobble();
  else
    StopWobble();
}

void Level5DraggableNumber::TouchEnded(const GloamTouch&) {
  if (!_isDragged) return;
  _isDragged = false;
  // A tap does not return here; it goes on to the drop report below like any other release.
  if (isAnimated() && !_pressFailed) {
    auto* audio = AudioManager::Instance();
    if (!_isBusy && audio) {
      audio->PlayDialog(AudioClipID::LEVEL5_DIALOG_NUMBER_8, kLineVolume, nullptr,
                        GetComponent<SimpleAudioAnimationCallback>(), AudioDialogPriority::Low,
                        true);
    }
    if (visualCue) visualCue->Stop();
  }
  GameObject& self = *gameObject();
  // The number's own place is tested first because it may lie inside the larger area, where the
  // drop would otherwise be reported as wrong. _isOverTarget holds the result of the last move.
  if (_isOverTarget) {
    if (eventsDelegate) eventsDelegate->DraggableNumberWasDroppedOnCorrectTarget(self);
  } else if (DroppedInsideArea()) {
    if (eventsDelegate) eventsDelegate->DraggableNumberWasDroppedOnWrongTarget(self);
  } else if (eventsDelegate) {
    eventsDelegate->DraggableNumberWasDropped(self);
  }
  // If the delegate has already started a glide, the wobble is over and this does nothing, so the
  // glide's scale is not disturbed.
  StopWobble();
}

}  // namespace pb
