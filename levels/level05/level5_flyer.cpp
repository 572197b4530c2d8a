/*
 * Flies an actor between an off-screen point and its home and sorts each touch into a tap or a
 * drag. Awake records the home and the bubble's layout, then UpdateStartPosition converts both
 * points once the screen width is known. EnterScene's tween calls DidEnterScene by name on
 * arrival, and that call opens the touches. Derived classes fill in the sounds, lines and the
 * flight home through virtual hooks.
 */
#include "levels/level05/level5_flyer.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "levels/common/screen_stretch.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

// The tween in EnterScene and the StartRoutine call in Awake look these up by string, so a renamed
// method needs its string changed in both places.
void Level5Flyer::Describe(ClassBuilder<Level5Flyer>& c) {
  c.method("DidEnterScene", &Level5Flyer::DidEnterScene)
      .routine("UpdateStartPosition", &Level5Flyer::UpdateStartPosition);
}

void Level5Flyer::Awake() {
  // The placed position is the home. It has to be read before UpdateStartPosition moves the object
  // to startPosition.
  _originalPosition = transform().position();
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  if (TextBubbleHandler* handler = _textBubbleHandler.get()) {
    if (handler->holderBubble)
      _textBubbleOffset = handler->holderBubble->transform().position() - _originalPosition;
    _textBubbleOffsetWhenSmall = _textBubbleOffset + smallBubbleExtra();
    if (GameObject* scaled = BubbleScaled()) _initialTextBubbleScale = scaled->transform().localScale();
    handler->followObject = true;
    handler->textBubbleOffset = _textBubbleOffsetWhenSmall;
    // The bubble begins in its small form: an initial scale of (2, 2, 1) becomes (1, 1.4, 1). The
    // initial scale is stored first because ShowBubble multiplies its shares by that value, not by
    // the current scale.
    if (GameObject* scaled = BubbleScaled()) {
      Vector3 s = _initialTextBubbleScale;
      scaled->transform().SetLocalScale({0.5f * s.x, 0.7f * s.y, s.z});
    }
  }
  StartRoutine("UpdateStartPosition");
}

void Level5Flyer::OnDisable() {
  TouchDispatcher::Unsubscribe(this);
  // Cleared here rather than left to a later TouchEnded, since the subscription has just been
  // dropped.
  _hasFinger = false;
  _isBusy = false;
  HideBubble();
  PlayIdle();
}

// Speak hands this object to the audio manager as an animation target, so the manager has to let
// go of it before it is gone.
void Level5Flyer::OnDestroy() {
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

// Both points are overwritten in place, so this may run once per object: a second run would
// convert points that are already converted.
Routine Level5Flyer::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  const ScreenStretch stretch = ScreenStretch::Current();
  _originalPosition = stretch.OnScreen(_originalPosition);
  startPosition = stretch.OffScreen(startPosition);
  transform().SetPosition(startPosition);
}

// ------------------------------------------------------------------ helpers

GameObject* Level5Flyer::BubbleScaled() const {
  TextBubbleHandler* handler = _textBubbleHandler.get();
  if (!handler) return nullptr;
  return handler->bubble ? handler->bubble.get() : handler->holderBubble.get();
}

void Level5Flyer::Hum(float volume) const {
  if (auto* audio = AudioManager::Instance()) audio->ChangeSoundEffectVolume(humClip(), volume);
}

void Level5Flyer::Loop(const char* animation) const {
  PlaySequence(_skeletonAnimation.get(), {animation}, true);
}

void Level5Flyer::SetSortingOrder(int order) const {
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->sortingOrder = order;
}

void Level5Flyer::ShowBubble(TextID text, Vector2 scaleShare, bool small) const {
  TextBubbleHandler* handler = _textBubbleHandler.get();
  if (!handler) return;
  if (GameObject* scaled = BubbleScaled()) {
    Vector3 s = _initialTextBubbleScale;
    scaled->transform().SetLocalScale({scaleShare.x * s.x, scaleShare.y * s.y, s.z});
  }
  handler->textBubbleOffset = small ? _textBubbleOffsetWhenSmall : _textBubbleOffset;
  handler->SetText(text);
  handler->ShowBubble();
}

void Level5Flyer::HideBubble() const {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

// Passing `this` as the animation target is what brings StopTalkAnimation back here. Returns false
// when there is no audio manager.
bool Level5Flyer::Speak(AudioClipID clip, bool interrupt) {
  auto* audio = AudioManager::Instance();
  return audio && audio->PlayDialog(clip, kLineVolume, nullptr, this, AudioDialogPriority::Low,
                                    interrupt);
}

void Level5Flyer::SubscribeTouches() {
  // Unsubscribing first keeps a repeated call from leaving two subscriptions.
  TouchDispatcher::Unsubscribe(this);
  TouchDispatcher::Subscribe(this, kTouchPriority);
}

// The comparison is exact: even a tiny offset counts as away from home, and TouchBegan then treats
// the touch as a drag.
bool Level5Flyer::isAtHome() const { return transform().position() == _originalPosition; }

// ------------------------------------------------------------------ arrival

void Level5Flyer::EnterScene() {
  OnEnterScene();
  tween::moveTo(gameObject(), _originalPosition)
      .speed(kFlightSpeed)
      .ease(Ease::Linear)
      .onComplete("DidEnterScene")
      .start();
}

void Level5Flyer::DidEnterScene() {
  _isActive = true;
  SubscribeTouches();
}

void Level5Flyer::Reinitialize() {
  // The flight is stopped first, or the tween would carry the object away from the start point
  // again.
  tween::Stop(gameObject());
  _pressedCounter = 0;
  transform().SetPosition(startPosition);
}

// ------------------------------------------------------------------ talking

void Level5Flyer::PlayLine1() { Speak(line1(), false); }
void Level5Flyer::PlayLine2() { Speak(line2(), true); }

void Level5Flyer::StopTalkAnimation(AudioClipID) {
  _isBusy = false;
  StopTalking(0);
}

// A positive delay goes through StopTalkingAfter, which calls back with 0 and so takes the
// immediate branch. Zero or less stops the talk before this call returns.
void Level5Flyer::StopTalking(float delay) {
  if (delay > 0) {
    StartRoutine(StopTalkingAfter(delay));
    return;
  }
  DoStopTalking();
  HideBubble();
}

Routine Level5Flyer::StopTalkingAfter(float delay) {
  co_await wait(delay);
  StopTalking(0);
}

// ------------------------------------------------------------------ touches

bool Level5Flyer::TouchBegan(const GloamTouch& touch) {
  if (!_isActive) return false;
  Vector2 p = TouchWorldPoint(engine(), touch);
  if (!FirstColliderAt(*gameObject(), p, false)) return false;
  // Stopping the flight freezes the object, so the position read below stays valid as the start of
  // the drag.
  tween::Stop(gameObject());
  _originalTouchPoint = {p.x, p.y, 0};
  // Caught on its way home: a drag from where it is, never a tap.
  _pressFailed = !isAtHome();
  if (_pressFailed) _dragStartPosition = transform().position();
  _hasFinger = true;
  return true;
}

void Level5Flyer::TouchMoved(const GloamTouch& touch) {
  if (!_hasFinger) return;
  Vector2 p2 = TouchWorldPoint(engine(), touch);
  Vector3 p{p2.x, p2.y, 0};
  // The move that passes the limit only turns the touch into a drag; the object follows from the
  // next move on. With a limit of 10 and a touch at x 100, a move to 108 is still a tap, 112
  // starts the drag, and 120 puts the object 20 to the right of its start.
  if (_pressFailed) {
    OnDragMoved();
    transform().SetPosition(_dragStartPosition + (p - _originalTouchPoint));
  } else if ((p - _originalTouchPoint).magnitude() > _maxTravelledDistanceForPress) {
    _pressFailed = true;
    _dragStartPosition = transform().position();
    SetSortingOrder(_sortingOrderWhenDragged);
  }
}

void Level5Flyer::TouchEnded(const GloamTouch&) {
  // Ignores the end of a touch that was not taken here, or one already handled. FlyHome runs after
  // a tap as well as after a drag.
  if (!_hasFinger) return;
  _hasFinger = false;
  if (!_pressFailed) {
    Tapped();
    if (visualCue) visualCue->Stop();
  }
  _originalTouchPoint = {};
  FlyHome();
}

}  // namespace pb
