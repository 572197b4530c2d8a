/*
 * Plays one animation and one sound per accepted gesture, and drops further gestures until a timed
 * routine clears the busy flag. Recognizers are looked up in Awake and subscribed only while the
 * component is enabled.
 */
#include "levels/level03/level3_tap_toys.h"

#include "engine/anim/skeleton_animation.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level3AnimatedToy::Awake() { skeletonAnimation = GetComponent<SkeletonAnimation>(); }

void Level3AnimatedToy::React(const char* animation, AudioClipID sound, float busySeconds) {
  if (_isAnimating) return;
  PlaySequence(skeletonAnimation.get(), {animation}, false);
  _isAnimating = true;
  if (auto* audio = AudioManager::Instance()) audio->PlaySoundEffect(sound, 0.5f, false);
  // The busy time is the caller's number, not read from the animation: the clock passes 0.833333,
  // so a tap 0.5 s later is dropped and one after 1 s plays again.
  StartRoutine(ClearBusyAfter(busySeconds));
}

Routine Level3AnimatedToy::ClearBusyAfter(float seconds) {
  co_await wait(seconds);
  _isAnimating = false;
}

void Level3PressToy::Awake() {
  // The base Awake fetches the skeleton that React plays on.
  Level3AnimatedToy::Awake();
  _pressGR.Find(*this, kTouchPriority);
}

void Level3PressToy::OnEnable() { _pressGR.Subscribe(); }
void Level3PressToy::OnDisable() { _pressGR.Unsubscribe(); }

void Level3BookScript::Awake() {
  Level3AnimatedToy::Awake();
  _pressAndSwipeGR.Find(*this, kTouchPriority);
}

void Level3BookScript::OnEnable() { _pressAndSwipeGR.Subscribe(); }
void Level3BookScript::OnDisable() { _pressAndSwipeGR.Unsubscribe(); }

}  // namespace pb
