#include "levels/level03/level3_tap_toys.h"

#include "engine/anim/skeleton_animation.h"
#include "framework/input/touch_dispatcher.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level3AnimatedToy::Awake() { skeletonAnimation = GetComponent<SkeletonAnimation>(); }

void Level3AnimatedToy::React(const char* animation, AudioClipID sound, float busySeconds) {
  if (_isAnimating) return;
  PlaySequence(skeletonAnimation.get(), {animation}, false);
  _isAnimating = true;
  if (auto* audio = AudioManager::Instance()) audio->PlaySoundEffect(sound, 0.5f, false);
  StartRoutine(ClearBusyAfter(busySeconds));
}

Routine Level3AnimatedToy::ClearBusyAfter(float seconds) {
  co_await wait(seconds);
  _isAnimating = false;
}

void Level3PressToy::Awake() {
  Level3AnimatedToy::Awake();
  pressGR = GetComponent<PressGestureRecognizer>();
  if (pressGR) pressGR->gestureResultDelegate = this;
}

void Level3PressToy::OnEnable() {
  if (pressGR) TouchDispatcher::Subscribe(pressGR.get(), kTouchPriority);
}

void Level3PressToy::OnDisable() {
  if (pressGR) TouchDispatcher::Unsubscribe(pressGR.get());
}

void Level3BookScript::Awake() {
  Level3AnimatedToy::Awake();
  _pressAnsSwipeGR = GetComponent<PressAndSwipeGestureRecognizer>();
  if (_pressAnsSwipeGR) _pressAnsSwipeGR->gestureResultDelegate = this;
}

void Level3BookScript::OnEnable() {
  if (_pressAnsSwipeGR) TouchDispatcher::Subscribe(_pressAnsSwipeGR.get(), kTouchPriority);
}

void Level3BookScript::OnDisable() {
  if (_pressAnsSwipeGR) TouchDispatcher::Unsubscribe(_pressAnsSwipeGR.get());
}

}  // namespace pb
