#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_gesture_recognizer.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class ParticleSystem;

// A tappable skeletal decoration with an optional sound and particle cue.
class Level1PressableObject : public Component, public IPressSubscriber {
  PB_COMPONENT(Level1PressableObject, Component)
 public:
  static constexpr float kSoundVolume = 0.15f;

  int touchPriority = 100;
  std::string idleAnimationName = "idle";
  std::string pressedAnimationName = "pressed";
  Ref<ParticleSystem> particleSystem;
  // NONE is silent.
  AudioClipID clipID = AudioClipID::NONE;

  void PressWasRecognized(PressGestureRecognizer& gestureRecognizer, GameObject& target) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<PressGestureRecognizer> _pressGR;
};

}  // namespace pb
