/*
 * Links Dadizi's taps, voice clips and subtitles, and plays the skeleton of the clock's numbers. A
 * tap is only passed on to eventsDelegate; what follows is decided there. When one of her clips
 * starts, StartTalkAnimation chooses the matching loop and fills the bubble, and StopTalkAnimation
 * hides it again.
 */
#include "levels/level05/level5_dadizi_script.h"

#include "engine/anim/skeleton_animation.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;

}  // namespace

void Level5DadiziScript::Awake() {
  // Attached here because OnEnable subscribes the recognizer right after.
  _pressGR.Attach(*gameObject(), this, kTouchPriority);
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
}

void Level5DadiziScript::OnEnable() { _pressGR.Subscribe(); }

void Level5DadiziScript::OnDisable() { _pressGR.Unsubscribe(); }

void Level5DadiziScript::OnDestroy() {
  // The audio manager may still hold this object as the target of a running clip, so it is told to
  // let go before the object is gone.
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

void Level5DadiziScript::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  if (eventsDelegate) eventsDelegate->Level5DadiziWasPressed(*gameObject());
}

void Level5DadiziScript::Loop(const char* animation) {
  PlaySequence(_skeletonAnimation.get(), {animation}, true);
}

void Level5DadiziScript::PlayIdle() { Loop("idle"); }
void Level5DadiziScript::PlayPressed() { Loop("pressed"); }
void Level5DadiziScript::PlayLookNumbers() { Loop("looking numbers"); }

void Level5DadiziScript::StartTalkAnimation(AudioClipID clipID) {
  if (clipID == A::LEVEL5_DIALOG_DADIZI_FIRST_LINE_1 ||
      clipID == A::LEVEL5_DIALOG_DADIZI_FIRST_LINE_2) {
    PlayPressed();
  } else if (clipID == A::LEVEL5_DIALOG_DADIZI_SECOND_LINE_1 ||
             clipID == A::LEVEL5_DIALOG_DADIZI_SECOND_LINE_2) {
    PlayLookNumbers();
  } else {
    // A clip that is not one of her four lines leaves both the animation and the bubble untouched.
    return;
  }
  // Her clips and her subtitles bear the same numbers.
  if (auto* bubble = GetComponent<TextBubbleHandler>()) {
    bubble->SetText(TextID(int(clipID)));
    bubble->ShowBubble();
  }
}

void Level5DadiziScript::StopTalkAnimation(AudioClipID) {
  // Only the bubble ends with the clip. The loop chosen at its start plays on until another Play
  // method replaces it.
  if (auto* bubble = GetComponent<TextBubbleHandler>()) bubble->HideBubble();
}

void Level5NumbersScript::Awake() { _skeletonAnimation = GetComponent<SkeletonAnimation>(); }

void Level5NumbersScript::PlayExplode() {
  PlaySequence(_skeletonAnimation.get(), {"explode", "idle"}, true);
}

void Level5NumbersScript::PlayIdle() {
  PlaySequence(_skeletonAnimation.get(), {"idle"}, true);
}

}  // namespace pb
