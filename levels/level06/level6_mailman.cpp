/*
 * Gives a Level6Mover a cycling skeleton, a ride sound and a spoken line. Presses and drags are
 * off from Awake until BeforeSubscribing turns them on; WillAppear starts the sound and
 * WillBeSentAway fades it out. A tap is only reported to the delegate, while the talk callbacks
 * switch the animation and the bubble.
 */
#include "levels/level06/level6_mailman.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

Level6Mailman::Level6Mailman() {
  _onScreenPosition = {33, -391, 0};
  _touchPriority = 90;
  // His place and the lanes stay as laid out, whatever the screen's width.
  _stretchesForScreen = false;
}

void Level6Mailman::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  Level6Mover::Awake();
  if (auto* r = recognizer()) {
    r->pressEnabled = false;
    r->dragEnabled = false;
  }
}

void Level6Mailman::Start() {
  // Needs the skeleton fetched in Awake. The bone is tried once here, so a wrong name shows up in
  // the log at the start; nothing else is stopped by it.
  _basketBone = {_skeletonAnimation, kBasketBoneName};
  if (!_basketBone.WorldPosition())
    Log::Warning(std::string("[Level6Mailman] no bone \"") + kBasketBoneName + "\" on \"" +
                 gameObject()->name + "\".");
}

void Level6Mailman::OnDestroy() {
  // Keeps audio from calling back into a destroyed target.
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

std::vector<Ref<Renderer>> Level6Mailman::DraggedRenderers() const {
  std::vector<Ref<Renderer>> out;
  // Only direct children are collected: neither a renderer on this object nor one deeper down is
  // included, and children without a renderer are skipped.
  for (Transform* child : transform().children())
    if (auto* r = child->gameObject()->GetComponent<Renderer>()) out.emplace_back(r);
  return out;
}

void Level6Mailman::WillAppear() {
  if (auto* audio = AudioManager::Instance()) {
    // Stopped first, so that appearing again does not lay a second copy over one still playing or
    // fading.
    audio->StopSoundEffect(AudioClipID::LEVEL6_SFX_MAILMAN);
    audio->PlaySoundEffect(AudioClipID::LEVEL6_SFX_MAILMAN, kEngineVolume, true);
  }
}

void Level6Mailman::BeforeSubscribing() {
  if (auto* r = recognizer()) {
    r->pressEnabled = true;
    r->dragEnabled = true;
  }
  if (_skeletonAnimation) _skeletonAnimation->ApplyPose();
}

void Level6Mailman::WillBeSentAway() {
  if (auto* audio = AudioManager::Instance())
    audio->FadeSoundEffectOut(AudioClipID::LEVEL6_SFX_MAILMAN, 2);
}

void Level6Mailman::WasTapped() {
  // The cue ends with the tap even when no delegate is set.
  StopVisualCue();
  if (auto* d = eventsDelegate.get()) d->Level6MailmanWasPressed();
}

void Level6Mailman::PlayIdle() { PlaySequence(_skeletonAnimation.get(), {"cycling"}, true); }
void Level6Mailman::PlayTalking() { PlaySequence(_skeletonAnimation.get(), {"talk"}, true); }

void Level6Mailman::StartTalkAnimation(AudioClipID) {
  _isBusy = true;
  PlayTalking();
  if (_textBubbleHandler) {
    // The clip ID is ignored, since there is one line of text for whatever clip is played.
    _textBubbleHandler->SetText(TextID::LEVEL6_MAILMAN);
    _textBubbleHandler->ShowBubble();
  }
}

void Level6Mailman::StopTalkAnimation(AudioClipID) {
  _isBusy = false;
  // Puts cycling back in place of the talk animation, whether or not there is a bubble to hide.
  PlayIdle();
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

}  // namespace pb
