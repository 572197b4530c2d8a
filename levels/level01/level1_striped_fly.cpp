/*
 * Sorts each touch on the fly into a tap or a carry and answers both with alternating buzz lines.
 * A claimed touch starts as a tap; TouchMoved turns it into a carry once it travels too far or
 * lasts too long, and from then on moves the object and reports to the manager. Speech runs
 * through the audio manager, whose talk callbacks set the busy flag, the bubble and the animation.
 * The busy flag in turn keeps a tap from starting another line.
 */
#include "levels/level01/level1_striped_fly.h"

#include <cmath>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "narration/audio/audio_manager.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using ID = AudioClipID;

// On false `text` is left unassigned, so a caller may read it only after true.
bool TextForLine(AudioClipID clipID, TextID& text) {
  switch (clipID) {
    case ID::LEVEL1_DIALOG_STRIPED_FLY_INTERESTING_GIRL:
      text = TextID::LEVEL1_STRIPED_FLY_INTERESTING_GIRL;
      return true;
    case ID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1:
      text = TextID::LEVEL1_STRIPED_FLY_BZZZ_1;
      return true;
    case ID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_2:
      text = TextID::LEVEL1_STRIPED_FLY_BZZZ_2;
      return true;
    default:
      return false;
  }
}

}  // namespace

void Level1StripedFly::Awake() {
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  // Only the magnitude is kept, so a bubble authored at -0.8 is stored as 0.8 and SetFlipX alone
  // decides the sign.
  if (_textBubbleHandler && _textBubbleHandler->bubble)
    _bubbleScaleX = std::fabs(_textBubbleHandler->bubble->transform().localScale().x);
  // Has to follow the caching above, because SetFlipX places and scales the bubble from those two
  // fields.
  SetFlipX(false);
}

void Level1StripedFly::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }

void Level1StripedFly::OnDisable() { TouchDispatcher::Unsubscribe(this); }

SkeletonAnimation* Level1StripedFly::skeleton() const { return GetComponent<SkeletonAnimation>(); }

// ----------------------------------------------------------------- touches

bool Level1StripedFly::TouchBegan(const GloamTouch& touch) {
  if (!_touchesEnabled) return false;
  Vector2 p = TouchWorldPoint(engine(), touch);
  // Returning false leaves the touch unclaimed, so a finger that lands beside the fly does not
  // start a gesture here.
  if (!FirstColliderAt(*gameObject(), p, false)) return false;
  _tapFailed = false;
  _touchStartTime = Time::time();
  _originalTouchPoint = Vector3(p);
  return true;
}

void Level1StripedFly::TouchMoved(const GloamTouch& touch) {
  if (!_touchesEnabled) return;
  Vector3 p(TouchWorldPoint(engine(), touch));
  if (!_tapFailed) {
    // The time limit is looked at only when the finger moves.
    bool tooFar = Vector3::Distance(p, _originalTouchPoint) > _tapMaxFailDistance;
    // Either limit is enough. With the defaults, a finger that rests 0.3 s and then moves 2 units
    // starts a carry, since 0.3 exceeds 0.1 although 2 is below 10.
    bool tooLong = Time::time() - _touchStartTime > _tapMaxFailSeconds;
    if (!tooFar && !tooLong) return;
    _tapFailed = true;
    _originalPosition = transform().position();
    // Measuring from the current point keeps the fly from jumping when the carry starts. A touch
    // that began at x 0 and became a carry at x 12 moves the fly by 3, not 15, when the finger
    // reaches x 15.
    _originalTouchPoint = p;
    if (level1Manager) level1Manager->OnStartDragging(*gameObject());
    PlayNextBuzz();
  }
  transform().SetPosition(_originalPosition + (p - _originalTouchPoint));
  if (level1Manager) level1Manager->OnDraggingItem(*gameObject(), p.xy());
}

void Level1StripedFly::TouchEnded(const GloamTouch&) {
  if (!_touchesEnabled) return;
  // A carry already buzzed when it started, so its release only reports the stop.
  if (_tapFailed) {
    if (level1Manager) level1Manager->OnStopDragging(*gameObject());
  } else if (!_isBusyTalking) {
    PlayNextBuzz();
  }
}

// ------------------------------------------------------------------ speech

void Level1StripedFly::PlayNextBuzz() {
  // The counter's parity picks the clip: 0 gives the first, 1 the second, 2 the first again. It
  // advances even when there is no audio manager to play the line.
  AudioClipID clip = _pressedLineCounter % 2 == 0 ? ID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1
                                                  : ID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_2;
  ++_pressedLineCounter;
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayDialog(clip, kLineVolume, nullptr, this, AudioDialogPriority::Low, false);
}

void Level1StripedFly::StartTalkAnimation(AudioClipID clipID) {
  _isBusyTalking = true;
  TextID text;
  // A clip without a text still marks the fly as busy and plays the pressed animation, just
  // without a bubble.
  if (_textBubbleHandler && TextForLine(clipID, text)) {
    _textBubbleHandler->SetText(text);
    _textBubbleHandler->ShowBubble();
  }
  PlayPressed();
}

void Level1StripedFly::StopTalkAnimation(AudioClipID) {
  _isBusyTalking = false;
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
  PlayIdle();
}

void Level1StripedFly::StopBuzzing() {
  // The running clip is not remembered, so both are stopped. The busy flag is left to
  // StopTalkAnimation, which clears it.
  if (!_isBusyTalking) return;
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopDialog(ID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1);
    audio->StopDialog(ID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_2);
  }
}

// -------------------------------------------------------- for the manager

void Level1StripedFly::SetFlipX(bool flipX) {
  _isFlipped = flipX;
  if (SkeletonAnimation* s = skeleton()) s->SetFlipX(flipX);
  TextBubbleHandler* handler = _textBubbleHandler.get();
  if (!handler) return;
  // The bubble changes side with the fly.
  handler->textBubbleOffset =
      flipX ? Vector3(-_textBubbleOffset.x, _textBubbleOffset.y, _textBubbleOffset.z)
            : _textBubbleOffset;
  if (GameObject* bubble = handler->bubble.get()) {
    Vector3 scale = bubble->transform().localScale();
    // The unflipped bubble is the one with negative x scale. Writing the sign from the stored
    // magnitude, rather than negating the current scale, makes repeated calls with the same value
    // harmless.
    scale.x = flipX ? _bubbleScaleX : -_bubbleScaleX;
    bubble->transform().SetLocalScale(scale);
  }
}

void Level1StripedFly::PlayIdle() {
  SkeletonAnimation* s = skeleton();
  if (AnimationState* state = s ? s->state() : nullptr) state->SetAnimation(0, "idle", true);
}

// Loops on track 0 until another animation replaces it, which StopTalkAnimation does through
// PlayIdle.
void Level1StripedFly::PlayPressed() {
  SkeletonAnimation* s = skeleton();
  if (AnimationState* state = s ? s->state() : nullptr) state->SetAnimation(0, "pressed", true);
}

}  // namespace pb
