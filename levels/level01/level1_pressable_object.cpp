#include "levels/level01/level1_pressable_object.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "framework/input/touch_dispatcher.h"
#include "narration/audio/audio_manager.h"

namespace pb {

void Level1PressableObject::Awake() {
  _pressGR = gameObject()->AddComponent<PressGestureRecognizer>();
  _pressGR->gestureResultDelegate = this;
  if (particleSystem) particleSystem->Play();
}

void Level1PressableObject::OnEnable() {
  if (_pressGR) TouchDispatcher::Subscribe(_pressGR.get(), touchPriority);
}

void Level1PressableObject::OnDisable() {
  if (_pressGR) TouchDispatcher::Unsubscribe(_pressGR.get());
}

void Level1PressableObject::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  auto* skeleton = GetComponent<SkeletonAnimation>();
  if (AnimationState* state = skeleton ? skeleton->state() : nullptr) {
    state->SetAnimation(0, pressedAnimationName, false);
    if (!idleAnimationName.empty()) state->AddAnimation(0, idleAnimationName, true, 0);
  }
  if (particleSystem) particleSystem->Stop();
  if (clipID != AudioClipID::NONE)
    if (AudioManager* audio = AudioManager::Instance())
      audio->PlaySoundEffect(clipID, kSoundVolume, false);
}

}  // namespace pb
