/*
 * Passes presses to a delegate and acts out speech when told that a clip starts or stops. A press
 * doesn't make the worm talk by itself; that is left to eventsDelegate. Touches are subscribed on
 * enable and dropped on disable.
 */
#include "levels/level06/level6_worm.h"

#include "engine/anim/skeleton_animation.h"
#include "levels/common/visual_cue.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

void Level6Worm::Awake() {
  _pressGR.Attach(*gameObject(), this, kTouchPriority);
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
}

void Level6Worm::OnEnable() { _pressGR.Subscribe(); }

void Level6Worm::OnDisable() { DisableTouches(); }

void Level6Worm::OnDestroy() {
  // Keeps the audio manager from holding on to a target that is being destroyed.
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

void Level6Worm::DisableTouches() { _pressGR.Unsubscribe(); }

void Level6Worm::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  StopVisualCue(visualCue.get());
  if (auto* d = eventsDelegate.get()) d->Level6WormWasPressed(*gameObject());
}

void Level6Worm::PlayPressed() { PlaySequence(_skeletonAnimation.get(), {"pressed"}, true); }
void Level6Worm::PlayIdle() { PlaySequence(_skeletonAnimation.get(), {"idle"}, true); }

void Level6Worm::PlayVisualCue() { pb::PlayVisualCue(visualCue.get()); }

// The clip is ignored: whichever one starts, the bubble shows the same text. StopTalkAnimation
// undoes both the animation and the bubble.
void Level6Worm::StartTalkAnimation(AudioClipID) {
  PlayPressed();
  if (_textBubbleHandler) {
    _textBubbleHandler->SetText(TextID::LEVEL6_WORM_LINE);
    _textBubbleHandler->ShowBubble();
  }
}

void Level6Worm::StopTalkAnimation(AudioClipID) {
  PlayIdle();
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

}  // namespace pb
