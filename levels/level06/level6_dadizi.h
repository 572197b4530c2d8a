/*
 * Declares a roadside actor that takes its touch and fly-back handling from DragBackActor and its
 * talk callbacks from IAudioAnimationTarget. Outside code gives it a cue and a delegate, switches
 * it from pressing to dragging, and can read isBusy to learn whether a talk or the sign animation
 * is holding it.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "levels/common/drag_back_actor.h"
#include "levels/level06/level6_interfaces.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/text/text_id.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;
class TextBubbleHandler;

// Dadizi by the road: tapped, she says her line; after that a touch drags
// her about and she flies back to her place; she looks at the sign when it
// comes.
class Level6Dadizi : public DragBackActor, public IAudioAnimationTarget {
  PB_COMPONENT(Level6Dadizi, DragBackActor)
 public:
  static void Describe(ClassBuilder<Level6Dadizi>& c);
  static constexpr int kTouchPriority = 70;
  static constexpr int kSortingOrderWhenDragged = 3;
  static constexpr float kFlightSpeed = 1550;

  Level6Dadizi() = default;
  Level6Dadizi(const Level6Dadizi&) = default;

  Ref<ParticleSystem> visualCue;
  // Checked before each use, so without a delegate a press only stops the cue.
  Ref<ILevel6DadiziSubscriber> eventsDelegate;

  bool SayText(TextID textID);
  void DisablePresses();
  void DisableTouches();
  void DidMoveToStart();
  void PlayLookSign();
  void PlayIdle();
  void PlayVisualCue();
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  void PressWasRecognized(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;

  bool isBusy() const { return _isBusy; }
  Vector3 originalPosition() const { return _originalPosition; }
  DragAndPressGestureRecognizer* recognizer() const { return _touch.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine UpdateStartPosition();

  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
  // The place as laid out until the screen width is known, then the stretched one; it matches the
  // home given to _dragBack.
  Vector3 _originalPosition;
  bool _isBusy = false;
  // Set by the first talk and not cleared afterwards.
  bool _hasTalked = false;
};

}  // namespace pb
