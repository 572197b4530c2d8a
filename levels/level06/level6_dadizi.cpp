/*
 * Runs a character who reports a press to its delegate, speaks through AudioManager and switches
 * between idle, talking and sign-watching animations. SayText sets the bubble text and hands this
 * object to the dialog as its animation target; StartTalkAnimation and StopTalkAnimation then show
 * and hide the bubble and keep _isBusy. Dragging is off until DisablePresses swaps it in for
 * pressing, and _dragBack uses the home set here and calls DidMoveToStart by name.
 */
#include "levels/level06/level6_dadizi.h"

#include "engine/anim/skeleton_animation.h"
#include "levels/common/screen_stretch.h"
#include "levels/common/visual_cue.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

void Level6Dadizi::Describe(ClassBuilder<Level6Dadizi>& c) {
  // These strings must match the completionMethod given to DragBack and the name passed to
  // StartRoutine.
  c.method("DidMoveToStart", &Level6Dadizi::DidMoveToStart)
      .routine("UpdateStartPosition", &Level6Dadizi::UpdateStartPosition);
}

void Level6Dadizi::Awake() {
  _touch.Take(*this, kTouchPriority)->dragEnabled = false;
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  _originalPosition = transform().position();
  _dragBack = DragBack(*gameObject(), {.speed = kFlightSpeed,
                                       .draggedSortingOrder = kSortingOrderWhenDragged,
                                       .completionMethod = "DidMoveToStart"});
  // A home is set already here, because UpdateStartPosition may have to wait for the screen width.
  _dragBack.SetHome(_originalPosition);
  StartRoutine("UpdateStartPosition");
}

Routine Level6Dadizi::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  _originalPosition = ScreenStretch::Current().OnScreen(_originalPosition);
  // The home and the object move together; otherwise the next flight back would end at the
  // unstretched place.
  _dragBack.SetHome(_originalPosition);
  transform().SetPosition(_originalPosition);
}

void Level6Dadizi::OnDestroy() {
  // Withdraws this object as an animation target, so that audio does not call one that is being
  // destroyed.
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

bool Level6Dadizi::SayText(TextID textID) {
  if (_textBubbleHandler) _textBubbleHandler->SetText(textID);
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(AudioClipID::LEVEL6_DIALOG_DADIZI, 0.5f, nullptr, this,
                      AudioDialogPriority::Medium, false);
  return true;
}

void Level6Dadizi::StartTalkAnimation(AudioClipID) {
  _isBusy = true;
  // The first talk plays talk1 and talk2, later ones talk3, so _hasTalked may be set only after
  // this choice.
  if (!_hasTalked)
    PlaySequence(_skeletonAnimation.get(), {"talk1", "talk2"}, true);
  else
    PlaySequence(_skeletonAnimation.get(), {"talk3"}, true);
  _hasTalked = true;
  if (_textBubbleHandler) _textBubbleHandler->ShowBubble();
}

void Level6Dadizi::StopTalkAnimation(AudioClipID) {
  _isBusy = false;
  // _isBusy has to be false by now, since PlayIdle does nothing while it is set.
  PlayIdle();
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

void Level6Dadizi::PlayIdle() {
  if (!_isBusy) PlaySequence(_skeletonAnimation.get(), {"idle"}, true);
}

void Level6Dadizi::PlayVisualCue() { pb::PlayVisualCue(visualCue.get()); }

void Level6Dadizi::DisablePresses() {
  if (!_touch) return;
  _touch->pressEnabled = false;
  _touch->dragEnabled = true;
}

void Level6Dadizi::DisableTouches() {
  _touch.Unsubscribe();
  MoveToStart();
}

void Level6Dadizi::DidMoveToStart() { _dragBack.RestoreSorting(); }

void Level6Dadizi::PlayLookSign() {
  // Ends a running talk and hides the bubble. This also clears _isBusy, so the flag is set again
  // below and keeps PlayIdle from replacing the sign animation until the next StopTalkAnimation.
  StopTalkAnimation(AudioClipID::NONE);
  _isBusy = true;
  if (_skeletonAnimation) _skeletonAnimation->SetToSetupPose();
  PlaySequence(_skeletonAnimation.get(), {"look_at_sign", "looking_sign_loop"}, true);
}

void Level6Dadizi::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  StopVisualCue(visualCue.get());
  if (auto* d = eventsDelegate.get()) d->Level6DadiziWasPressed(*gameObject());
}

}  // namespace pb
