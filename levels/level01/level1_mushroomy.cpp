/*
 * Turns a recognised press into a one-shot animation and a low-priority dialog line. The component
 * hands itself to the audio manager with that line, and the talk callbacks show and hide the text
 * bubble. Awake attaches the press subscription, which OnEnable and OnDisable then switch on and
 * off.
 */
#include "levels/level01/level1_mushroomy.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "narration/audio/audio_manager.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

void Level1Mushroomy::Awake() { _press.Attach(*gameObject(), this, touchPriority); }

void Level1Mushroomy::OnEnable() { _press.Subscribe(); }
void Level1Mushroomy::OnDisable() { _press.Unsubscribe(); }

void Level1Mushroomy::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  auto* skeleton = GetComponent<SkeletonAnimation>();
  if (AnimationState* state = skeleton ? skeleton->state() : nullptr) {
    state->SetAnimation(0, pressedAnimationName, false);
    // Queued on the same track, so idle takes over once the one-shot ends; a second SetAnimation
    // here would cut it off at once.
    state->AddAnimation(0, idleAnimationName, true, 0);
  }
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayDialog(AudioClipID::LEVEL1_DIALOG_MUSHROOMY_WEEE, 0.5f, nullptr, this,
                      AudioDialogPriority::Low, true);
}

void Level1Mushroomy::StartTalkAnimation(AudioClipID) {
  if (auto* bubble = GetComponent<TextBubbleHandler>()) {
    bubble->SetText(TextID::LEVEL1_MUSHROOMY_WEEE);
    bubble->ShowBubble();
  }
}

void Level1Mushroomy::StopTalkAnimation(AudioClipID) {
  if (auto* bubble = GetComponent<TextBubbleHandler>()) bubble->HideBubble();
}

}  // namespace pb
