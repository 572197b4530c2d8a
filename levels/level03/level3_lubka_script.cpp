/*
 * Turns touches on Lubka into spoken reactions and plays the animation and bubble that go with
 * them. A press found by pressGR arrives in PressWasRecognized and says a wow; a finger moving
 * inside her own box goes through TouchMoved and starts the giggle. Both lines name this object as
 * animation target, so StartTalkAnimation and StopTalkAnimation set and clear the laughing state
 * and the bubble. Awake must connect the recognizer's delegate before presses can arrive.
 */
#include "levels/level03/level3_lubka_script.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"
#include "narration/text/text_id.h"

namespace pb {
namespace {

using ID = AudioClipID;
constexpr float kVolume = 0.5f;

}  // namespace

void Level3LubkaScript::Describe(ClassBuilder<Level3LubkaScript>& c) {
  c.method("PlayIdle", &Level3LubkaScript::PlayIdle)
      .method("PlayLaugh", &Level3LubkaScript::PlayLaugh)
      .method("StopLaugh", &Level3LubkaScript::StopLaugh)
      .method("PlayLookAtBook", &Level3LubkaScript::PlayLookAtBook)
      .method("ShowBubble", &Level3LubkaScript::ShowBubble)
      .method("HideBubble", &Level3LubkaScript::HideBubble);
}

void Level3LubkaScript::Awake() {
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  if (pressGR) pressGR->gestureResultDelegate = this;
  HideBubble();
}

// Her recognizer subscribes after her, so it is asked first at the same
// priority: her own subscription only gets the touches it refuses.
void Level3LubkaScript::OnEnable() {
  TouchDispatcher::Subscribe(this, kTouchPriority);
  if (pressGR) TouchDispatcher::Subscribe(pressGR.get(), kTouchPriority);
}

void Level3LubkaScript::OnDisable() {
  TouchDispatcher::Unsubscribe(this);
  if (pressGR) TouchDispatcher::Unsubscribe(pressGR.get());
}

bool Level3LubkaScript::Inside(Vector2 point) const {
  auto* box = GetComponent<BoxCollider2D>();
  // Without a box, or with the box disabled, no point counts as inside and her own subscription
  // claims no touch.
  return box && box->enabled() && box->bounds().Contains(Vector3(point));
}

bool Level3LubkaScript::TouchBegan(const GloamTouch& touch) {
  Vector2 point = TouchWorldPoint(engine(), touch);
  // Stored even for a touch that is then refused, so that TouchMoved has a starting point to
  // compare with.
  _lastLubkaTouchPoint = Vector3(point);
  if (!isInteractable) return false;
  return Inside(point);
}

void Level3LubkaScript::TouchMoved(const GloamTouch& touch) {
  Vector3 point(TouchWorldPoint(engine(), touch));
  // Resting a finger is not enough: the point must differ from the last one. _isLaughing, raised
  // when the giggle starts, keeps further movement from asking for the line again while it sounds.
  if (Inside(point.xy()) && point != _lastLubkaTouchPoint && !_isLaughing)
    if (auto* audio = AudioManager::Instance())
      audio->PlayDialog(ID::LEVEL3_DIALOG_LUBKA_HIHI, kVolume, nullptr, this,
                        AudioDialogPriority::Low, true);
  _lastLubkaTouchPoint = point;
}

void Level3LubkaScript::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  if (!isInteractable) return;
  // The turns alternate: index 0 gives WOW, 1 gives WOW2, 2 gives WOW again. The index moves on
  // before the audio check, so a press without an audio manager still spends its turn.
  ID line = _currentClipIDIndex++ % 2 == 0 ? ID::LEVEL3_DIALOG_LUBKA_WOW : ID::LEVEL3_DIALOG_LUBKA_WOW2;
  auto* audio = AudioManager::Instance();
  if (!audio) return;
  audio->StopCurrentDialog();
  audio->PlayDialog(line, kVolume, nullptr, this, AudioDialogPriority::Low, true);
}

void Level3LubkaScript::PlayIdle() {
  if (_skeletonAnimation) _skeletonAnimation->SetToSetupPose();
  PlaySequence(_skeletonAnimation.get(), {"idle"}, true);
}

void Level3LubkaScript::PlayLaugh() {
  // A second call while she laughs leaves the running cycle alone instead of starting it over.
  if (_isLaughing) return;
  _isLaughing = true;
  PlaySequence(_skeletonAnimation.get(), {"laughs"}, true);
}

void Level3LubkaScript::PlayLookAtBook() {
  PlaySequence(_skeletonAnimation.get(), {"look book"}, true);
}

void Level3LubkaScript::ShowBubble() {
  if (_textBubbleHandler) _textBubbleHandler->ShowBubble();
}

void Level3LubkaScript::HideBubble() {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

void Level3LubkaScript::StartTalkAnimation(AudioClipID clipID) {
  if (clipID == ID::LEVEL3_DIALOG_LUBKA_HIHI) PlayLaugh();
  // Each clip other than the giggle gets the wow subtitle, which covers both wow lines and the one
  // the scene manager plays through her.
  if (_textBubbleHandler)
    _textBubbleHandler->SetText(clipID == ID::LEVEL3_DIALOG_LUBKA_HIHI ? TextID::LEVEL3_LUBKA_HIHI
                                                                        : TextID::LEVEL3_LUBKA_WOW);
  ShowBubble();
}

void Level3LubkaScript::StopTalkAnimation(AudioClipID clipID) {
  // The end of a wow leaves the flag alone; the end of the giggle lowers it, which lets the next
  // rub start a new one.
  if (clipID == ID::LEVEL3_DIALOG_LUBKA_HIHI) _isLaughing = false;
  PlayIdle();
  HideBubble();
}

}  // namespace pb
