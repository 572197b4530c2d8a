#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "levels/common/drag_back_actor.h"
#include "levels/level07/level7_interfaces.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;

// The UFO that throws the chest and speaks in symbols: its bubble is a
// picture the manager shows and hides. Dragged, it flies back to where the
// last relocation put it.
class Level7Ufo : public DragBackActor, public IAudioAnimationTarget {
  PB_COMPONENT(Level7Ufo, DragBackActor)
 public:
  static constexpr int kTouchPriority = 70;
  static constexpr int kSortingOrderWhenDragged = 55;
  static constexpr float kFlightSpeed = 1550;
  static constexpr float kSfxVolume = 0.2f;

  static void Describe(ClassBuilder<Level7Ufo>& c);

  Level7Ufo() = default;
  Level7Ufo(const Level7Ufo&) = default;

  // ---- Scene data ----
  Ref<ParticleSystem> visualCue;
  Ref<ILevel7UfoSubscriber> eventsDelegate;
  Ref<GameObject> textBubble;
  Vector3 positionWithMicroscope;

  void ShowBubble();
  void HideBubble();
  void PlayIdle();
  void PlayIdleChest();
  void RelocateToInitialPosition();
  void RelocateToPositionWithMicroscope();
  void PlayVisualCue();
  void StopVisualCue();

  // ---- Reached by name ----
  void DidMoveToStart();

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  void PressWasRecognized(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;

  // The local position it flies back to.
  Vector3 originalPosition() const { return _originalPosition; }
  DragAndPressGestureRecognizer* recognizer() const { return _touch.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RelocateTo(Vector3 localPosition);

  Ref<SkeletonAnimation> _skeletonAnimation;
  Vector3 _initialLocalPosition;
  Vector3 _originalPosition;
};

}  // namespace pb
