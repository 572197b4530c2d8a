#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "levels/common/drag_back_actor.h"
#include "levels/level07/level7_interfaces.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;
class TextBubbleHandler;

// Dadizi in space: a tap goes to the manager; dragged, she springs back to
// her place; she says her short lines in turn and her exclamation.
class Level7Dadizi : public DragBackActor, public IAudioAnimationTarget {
  PB_COMPONENT(Level7Dadizi, DragBackActor)
 public:
  static constexpr int kTouchPriority = 50;
  static constexpr float kLineVolume = 0.5f;

  static void Describe(ClassBuilder<Level7Dadizi>& c);

  Level7Dadizi() = default;
  Level7Dadizi(const Level7Dadizi&) = default;

  // ---- Scene data ----
  Ref<ParticleSystem> visualCue;
  Ref<ILevel7DadiziSubscriber> eventsDelegate;

  void PlayIdle();
  void PlayLookUfo();
  // Her next short line, in turn.
  void PlayRandom();
  void PlayExclamation();
  void PlayVisualCue();
  void StopVisualCue();
  // Off, a touch drags her at once.
  void SetPressEnabled(bool enabled);

  // ---- Reached by name ----
  void MovedToInitialPosition();
  Routine UpdateStartPosition();

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  void PressWasRecognized(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;

  DragAndPressGestureRecognizer* recognizer() const { return _touch.get(); }
  Vector3 initialPosition() const { return _initialPosition; }
  int randomCounter() const { return _randomCounter; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<TextBubbleHandler> _textBubbleHandler;
  Ref<SkeletonAnimation> _skeletonAnimation;
  Vector3 _initialPosition;
  int _randomCounter = 0;
};

}  // namespace pb
