/*
 * Plays the grandmother's short asides and drives her animation and text bubble while a line of
 * hers sounds. PlayRandomDialog hands the audio manager a clip with this object as its animation
 * target. StartTalkAnimation and StopTalkAnimation bracket a line: the first raises _isBusy, loops
 * the talking cycle and shows the subtitle, the second undoes all three. Awake has to run first,
 * since it finds the bubble and the skeleton that the other methods use.
 */
#include "levels/level03/level3_grandma_script.h"

#include "engine/anim/skeleton_animation.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"
#include "narration/text/text_id.h"

namespace pb {
namespace {

using ID = AudioClipID;
constexpr ID kAsides[] = {ID::LEVEL3_DIALOG_GRANDMA_MMM_YES, ID::LEVEL3_DIALOG_GRANDMA_MHM,
                          ID::LEVEL3_DIALOG_GRANDMA_DEAR_LUBKA};

// Her lines and their subtitles share their numbers.
TextID SubtitleOf(AudioClipID clipID) {
  // A clip without a case gives NONE, which StartTalkAnimation takes as a sign to leave the
  // bubble's text as it was.
  switch (clipID) {
    case ID::LEVEL3_DIALOG_GRANDMA_STORY: return TextID::LEVEL3_GRANDMA_READING;
    case ID::LEVEL3_DIALOG_GRANDMA_MMM_YES: return TextID::LEVEL3_GRANDMA_MMM_YES;
    case ID::LEVEL3_DIALOG_GRANDMA_MHM: return TextID::LEVEL3_GRANDMA_MHM;
    case ID::LEVEL3_DIALOG_GRANDMA_DEAR_LUBKA: return TextID::LEVEL3_GRANDMA_DEAR_LUBKA;
    default: return TextID::NONE;
  }
}

}  // namespace

void Level3GrandmaScript::Describe(ClassBuilder<Level3GrandmaScript>& c) {
  c.method("PlayRandomDialog", &Level3GrandmaScript::PlayRandomDialog)
      .method("PlayIdle", &Level3GrandmaScript::PlayIdle)
      .method("PlayTalk", &Level3GrandmaScript::PlayTalk)
      .method("ShowBubble", &Level3GrandmaScript::ShowBubble)
      .method("HideBubble", &Level3GrandmaScript::HideBubble);
}

void Level3GrandmaScript::Awake() {
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  HideBubble();
}

void Level3GrandmaScript::PlayRandomDialog() {
  if (_isBusy) return;
  // The index keeps counting and the remainder picks the clip: indexes 0, 1, 2, 3 give asides 0,
  // 1, 2, 0. A call turned away by _isBusy does not use up a turn, but one without an audio
  // manager does.
  ID aside = kAsides[_currentGrandmaClipIDIndex++ % std::size(kAsides)];
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(aside, 0.5f, nullptr, this, AudioDialogPriority::Low, false);
}

void Level3GrandmaScript::PlayIdle() {
  if (_skeletonAnimation) _skeletonAnimation->SetToSetupPose();
  PlaySequence(_skeletonAnimation.get(), {"idle"}, true);
}

void Level3GrandmaScript::PlayTalk() { PlaySequence(_skeletonAnimation.get(), {"speaks"}, true); }

void Level3GrandmaScript::ShowBubble() {
  if (_textBubbleHandler) _textBubbleHandler->ShowBubble();
}

void Level3GrandmaScript::HideBubble() {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

Vector3 Level3GrandmaScript::visualCuePosition() const {
  return transform().position() + _visualCueOffset;
}

void Level3GrandmaScript::StartTalkAnimation(AudioClipID clipID) {
  _isBusy = true;
  PlayTalk();
  TextID text = SubtitleOf(clipID);
  // The text goes in before the bubble is shown, so the previous line's subtitle does not appear
  // first.
  if (_textBubbleHandler && text != TextID::NONE) _textBubbleHandler->SetText(text);
  ShowBubble();
}

void Level3GrandmaScript::StopTalkAnimation(AudioClipID) {
  _isBusy = false;
  PlayIdle();
  HideBubble();
}

}  // namespace pb
