/*
 * Sorts each touch into a press, a drag or a swipe, and ties her animation and text bubble to her
 * speech. TouchBegan clears two failure flags, TouchMoved can only raise them, and TouchEnded
 * reads them to decide what the gesture was. The first press or drag starts the song; later
 * presses and all swipes go to the delegate. Dialog is played with this object as its animation
 * target, and the talk callbacks set the busy flag that holds back presses.
 */
#include "levels/level04/level4_dadizi_script.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"
#include "narration/text/text_id.h"

namespace pb {

void Level4DadiziScript::Describe(ClassBuilder<Level4DadiziScript>& c) {
  c.method("PlayIdle", &Level4DadiziScript::PlayIdle)
      .method("PlaySing", &Level4DadiziScript::PlaySing)
      .method("PlaySingOnce", &Level4DadiziScript::PlaySingOnce)
      .method("OnPress", &Level4DadiziScript::OnPress)
      .method("OnSwipe", &Level4DadiziScript::OnSwipe);
}

void Level4DadiziScript::Awake() {
  if (!skeletonAnimation) skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
}

void Level4DadiziScript::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }
void Level4DadiziScript::OnDisable() { TouchDispatcher::Unsubscribe(this); }

Vector3 Level4DadiziScript::WorldPoint(const GloamTouch& touch) const {
  return Vector3(TouchWorldPoint(engine(), touch));
}

float Level4DadiziScript::Elapsed() const { return float(Time::time() - _initialTouchTime); }

bool Level4DadiziScript::TouchBegan(const GloamTouch& touch) {
  // Off by default, so touches are refused until touchesEnabled is set from outside.
  if (!touchesEnabled) return false;
  Vector3 point = WorldPoint(touch);
  if (!FirstColliderAt(*gameObject(), point.xy(), false)) return false;
  _originalTouchPoint = point;
  _dragStartPosition = transform().position();
  _initialTouchTime = Time::time();
  _pressFailed = _swipeFailed = false;
  if (visualCue) visualCue->Stop();
  return true;
}

void Level4DadiziScript::TouchMoved(const GloamTouch& touch) {
  Vector3 point = WorldPoint(touch);
  // The move that first exceeds the press distance only raises the flag; song and movement begin
  // with the next one. With a limit of 10, a move to 12 leaves her in place, and a following move
  // to 15 shifts her by the full 15, as the offset counts from the first touch point.
  if (_pressFailed) {
    if (!_hasSungSong) SingSong();
    transform().SetPosition(_dragStartPosition + (point - _originalTouchPoint));
  } else if (Vector3::Distance(point, _originalTouchPoint) > _maxTravelledDistanceForPress) {
    Log::Info("Dadizi press failed");
    _pressFailed = true;
  }
  if (!_swipeFailed && Elapsed() > _maxTimeForSwipe) {
    Log::Info("Dadizi swipe failed");
    _swipeFailed = true;
  }
}

void Level4DadiziScript::TouchEnded(const GloamTouch& touch) {
  float travelled = Vector3::Distance(WorldPoint(touch), _originalTouchPoint);
  // The flag decides, not the final distance: a finger that went 12 units away and came back is no
  // press. Time plays no part, so a long still touch is one.
  if (!_pressFailed) {
    OnPress();
  } else if (!_swipeFailed && travelled >= _minTravelledDistanceForSwipe &&
             Elapsed() <= _maxTimeForSwipe) {
    // Must be saved before OnSwipe, so the delegate can read where she stood before the drag moved
    // her, and before the start position is cleared below.
    positionBeforeSwipe = _dragStartPosition;
    OnSwipe();
  }
  _originalTouchPoint = _dragStartPosition = Vector3();
}

void Level4DadiziScript::OnPress() {
  if (!_hasSungSong) {
    SingSong();
    return;
  }
  if (gesturesDelegate && !_isBusyTalking) gesturesDelegate->Level4DadiziWasPressed();
}

void Level4DadiziScript::OnSwipe() {
  if (gesturesDelegate) gesturesDelegate->Level4DadiziWasSwiped();
}

void Level4DadiziScript::SingSong() {
  // Raised at the request, not when the song ends, because TouchMoved tests it on every drag move
  // and would ask for the song again each time.
  _hasSungSong = true;
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(AudioClipID::LEVEL4_DIALOG_DADIZI_SONG, 0.5f, nullptr, this,
                      AudioDialogPriority::Medium, true);
}

void Level4DadiziScript::PlayIdle() { PlaySequence(skeletonAnimation.get(), {"idle"}, true); }
void Level4DadiziScript::PlaySing() { PlaySequence(skeletonAnimation.get(), {"singing"}, true); }

void Level4DadiziScript::PlaySingOnce() {
  PlaySequence(skeletonAnimation.get(), {"singing", "idle"}, true);
}

// The la-la-la shows no bubble: its text flies instead.
void Level4DadiziScript::StartTalkAnimation(AudioClipID clipID) {
  _isBusyTalking = true;
  PlaySing();
  if (clipID == AudioClipID::LEVEL4_DIALOG_DADIZI_SONG && _textBubbleHandler) {
    _textBubbleHandler->SetText(TextID::LEVEL4_DADIZI_SONG);
    _textBubbleHandler->ShowBubble();
  }
}

void Level4DadiziScript::StopTalkAnimation(AudioClipID) {
  _isBusyTalking = false;
  PlayIdle();
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

}  // namespace pb
