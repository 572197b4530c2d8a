#include "levels/level06/level6_dadizi.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "levels/common/screen_stretch.h"
#include "levels/common/skeleton_sequence.h"
#include "levels/common/visual_cue.h"
#include "narration/audio/audio_manager.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

void Level6Dadizi::Describe(ClassBuilder<Level6Dadizi>& c) {
  c.method("DidMoveToStart", &Level6Dadizi::DidMoveToStart)
      .routine("UpdateStartPosition", &Level6Dadizi::UpdateStartPosition);
}

void Level6Dadizi::Awake() {
  _dragAndPressGR.Take(*this, kTouchPriority)->dragEnabled = false;
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  _originalPosition = transform().position();
  _dragBack = DragBack(*gameObject(), {.speed = kFlightSpeed,
                                       .draggedSortingOrder = kSortingOrderWhenDragged,
                                       .completionMethod = "DidMoveToStart"});
  _dragBack.SetHome(_originalPosition);
  StartRoutine("UpdateStartPosition");
}

Routine Level6Dadizi::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  _originalPosition = ScreenStretch::Current().OnScreen(_originalPosition);
  _dragBack.SetHome(_originalPosition);
  transform().SetPosition(_originalPosition);
}

void Level6Dadizi::OnEnable() { _dragAndPressGR.Subscribe(); }

void Level6Dadizi::OnDisable() { _dragAndPressGR.Unsubscribe(); }

void Level6Dadizi::OnDestroy() {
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
  if (!_hasTalked)
    PlaySequence(_skeletonAnimation.get(), {"talk1", "talk2"}, true);
  else
    PlaySequence(_skeletonAnimation.get(), {"talk3"}, true);
  _hasTalked = true;
  if (_textBubbleHandler) _textBubbleHandler->ShowBubble();
}

void Level6Dadizi::StopTalkAnimation(AudioClipID) {
  _isBusy = false;
  PlayIdle();
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

void Level6Dadizi::PlayIdle() {
  if (!_isBusy) PlaySequence(_skeletonAnimation.get(), {"idle"}, true);
}

void Level6Dadizi::PlayVisualCue() { pb::PlayVisualCue(visualCue.get()); }

void Level6Dadizi::DisablePresses() {
  if (!_dragAndPressGR) return;
  _dragAndPressGR->pressEnabled = false;
  _dragAndPressGR->dragEnabled = true;
}

void Level6Dadizi::DisableTouches() {
  _dragAndPressGR.Unsubscribe();
  MoveToStart();
}

void Level6Dadizi::MoveToStart() {
  tween::Stop(gameObject());
  _dragBack.FlyBack();
}

void Level6Dadizi::DidMoveToStart() { _dragBack.RestoreSorting(); }

void Level6Dadizi::PlayLookSign() {
  StopTalkAnimation(AudioClipID::NONE);
  _isBusy = true;
  if (_skeletonAnimation) _skeletonAnimation->SetToSetupPose();
  PlaySequence(_skeletonAnimation.get(), {"look_at_sign", "looking_sign_loop"}, true);
}

void Level6Dadizi::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  StopVisualCue(visualCue.get());
  if (auto* d = eventsDelegate.get()) d->Level6DadiziWasPressed(*gameObject());
}

void Level6Dadizi::TrackingTouchStarted(DragAndPressGestureRecognizer&, GameObject&) {
  _dragBack.FingerDown();
}

void Level6Dadizi::DragStarted(DragAndPressGestureRecognizer&, GameObject&) {
  _dragBack.DragStarted();
}

void Level6Dadizi::DragMoved(DragAndPressGestureRecognizer& recognizer, GameObject&) {
  _dragBack.Follow(recognizer.dragAmount().xy());
}

void Level6Dadizi::DragEnded(DragAndPressGestureRecognizer&, GameObject&) { MoveToStart(); }

}  // namespace pb
