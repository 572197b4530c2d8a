/*
 * Slides a speaking head to its place on the screen and keeps its skeleton and speech bubble in
 * step with the dialog. Awake starts a routine that fits the destination and the current position
 * to the screen width, and AppearOnScreen later tweens to that destination. While a clip plays,
 * StartTalkAnimation picks the bubble text by clip ID and StopTalkAnimation returns the head to
 * its watching animations.
 */
#include "levels/level06/level6_dadizi_head.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "levels/common/visual_cue.h"
#include "levels/common/screen_stretch.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

void Level6DadiziHead::Describe(ClassBuilder<Level6DadiziHead>& c) {
  c.routine("UpdateStartPosition", &Level6DadiziHead::UpdateStartPosition);
}

void Level6DadiziHead::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  StartRoutine("UpdateStartPosition");
}

void Level6DadiziHead::OnDestroy() {
  // Audio may hold this object as a target, so it is withdrawn before it goes away.
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

Routine Level6DadiziHead::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  const ScreenStretch stretch = ScreenStretch::Current();
  // Both ends of the slide are mapped, so it runs within one layout. AppearOnScreen reads the
  // destination when it is called; a call before this step would aim at the unstretched place.
  _onScreenPosition = stretch.OnScreen(_onScreenPosition);
  transform().SetPosition(stretch.OnScreen(transform().position()));
}

void Level6DadiziHead::AppearOnScreen(float duration) {
  // Ends tweens still running on the head, which would otherwise compete with this one for its
  // position.
  tween::Stop(gameObject());
  tween::moveTo(gameObject(), _onScreenPosition).time(duration).ease(Ease::Linear).start();
}

void Level6DadiziHead::PlayVisualCue() { pb::PlayVisualCue(visualCue.get()); }
void Level6DadiziHead::StopVisualCue() { pb::StopVisualCue(visualCue.get()); }

void Level6DadiziHead::PlayPressed() { PlaySequence(_skeletonAnimation.get(), {"pressed"}, true); }

void Level6DadiziHead::StartTalkAnimation(AudioClipID clipID) {
  isBusy = true;
  PlayPressed();
  // Without a bubble handler the head still animates and counts as busy.
  if (!_textBubbleHandler) return;
  switch (clipID) {
    case AudioClipID::LEVEL6_DIALOG_DADIZI_HEAD_1:
      _textBubbleHandler->SetText(TextID::LEVEL6_DADIZI_HEAD_1);
      break;
    case AudioClipID::LEVEL6_DIALOG_DADIZI_HEAD_2:
      _textBubbleHandler->SetText(TextID::LEVEL6_DADIZI_HEAD_2);
      break;
    default:
      // A clip with no text of its own shows no bubble, so an earlier line does not reappear.
      return;
  }
  _textBubbleHandler->ShowBubble();
}

void Level6DadiziHead::StopTalkAnimation(AudioClipID) {
  isBusy = false;
  if (_skeletonAnimation) _skeletonAnimation->SetToSetupPose();
  PlaySequence(_skeletonAnimation.get(), {"watch nlo", "watch nlo2", "watch nlo3", "idle"}, true);
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

}  // namespace pb
