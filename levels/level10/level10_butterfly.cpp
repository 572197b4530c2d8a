/*
 * Makes the butterfly talk while a clip plays: the start callback shows the subtitle and loops the
 * talking animation, and the stop callback hides the bubble and goes back to idle.
 */
#include "levels/level10/level10_butterfly.h"

#include "engine/anim/skeleton_animation.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

void Level10Butterfly::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
}

// Withdraws this object as a target, so the audio manager is not left with a destroyed one.
void Level10Butterfly::OnDestroy() {
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

void Level10Butterfly::StartTalkAnimation(AudioClipID clipID) {
  const int id = int(clipID);
  // A clip outside this range still animates the butterfly but leaves the bubble alone.
  if (_textBubbleHandler && id >= int(AudioClipID::LEVEL10_DIALOG_BUTTERFLY_CORRECT) &&
      id <= int(AudioClipID::LEVEL10_DIALOG_BUTTERFLY_WRONG_VASE)) {
    // Its clips and its subtitles bear the same numbers.
    _textBubbleHandler->SetText(TextID(id));
    _textBubbleHandler->ShowBubble();
  }
  PlaySequence(_skeletonAnimation.get(), {"talks"}, true);
}

void Level10Butterfly::StopTalkAnimation(AudioClipID) {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
  PlaySequence(_skeletonAnimation.get(), {"idle"}, true);
}

}  // namespace pb
