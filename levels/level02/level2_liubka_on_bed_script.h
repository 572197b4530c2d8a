#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "levels/common/actor_touch.h"
#include "levels/level02/level2_interfaces.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class LiubkaAnimationsScripts;
class ParticleSystem;
class SkeletonAnimation;

// Lubka on her bed (phases 2 and 3): a drag on her tickles her and she laughs
// (shown by her second skeleton), a tap makes her wave, and she holds and
// waves the magic wand once it is given to her.
class LiubkaOnBedScript : public Component,
                          public IAudioAnimationTarget,
                          public IDragAndPressSubscriber {
  PB_COMPONENT(LiubkaOnBedScript, Component)
 public:
  static constexpr int kTouchPriority = 50;
  static constexpr float kLaughVolume = 0.5f;
  static void Describe(ClassBuilder<LiubkaOnBedScript>& c);

  // Set by the scene builder.
  Ref<ILevel2LiubkaOnBedSubscriber> level2Manager;
  std::vector<Ref<ParticleSystem>> particlesWand;
  Ref<LiubkaAnimationsScripts> lubkaAnimations;

  bool hasWand() const { return _hasWand; }
  bool isLaughing() const { return _isLaughing; }
  bool wasTickled() const { return _wasTickled; }

  void ResetWand() { _hasWand = false; }
  void PlayTakeWand();
  void PlayMakeMagic();
  void PlayIdleStick();
  void PlayWave();
  void PlayLaugh();
  void PlayIdle();

  // IDragAndPressSubscriber
  void TrackingTouchStarted(DragAndPressGestureRecognizer&, GameObject&) override {}
  void DragStarted(DragAndPressGestureRecognizer&, GameObject&) override {}
  void DragMoved(DragAndPressGestureRecognizer& gr, GameObject& target) override;
  void DragEnded(DragAndPressGestureRecognizer&, GameObject&) override {}
  void PressFailed(DragAndPressGestureRecognizer&, GameObject&) override {}
  void PressWasRecognized(DragAndPressGestureRecognizer& gr, GameObject& target) override;

  // IAudioAnimationTarget: only her laugh line changes her.
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetOwnRendererEnabled(bool enabled);

  Ref<SkeletonAnimation> _skeletonAnimation;
  ActorTouch<DragAndPressGestureRecognizer> _dragAndPressGR;
  bool _hasWand = false;
  bool _isLaughing = false;
  bool _wasTickled = false;
};

}  // namespace pb
