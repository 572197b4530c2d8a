/*
 * Declares an actor driven from two sides: the level's manager calls Reinitialize, EnterScene and
 * then PlayInitialExplanation, while touches and talk callbacks arrive through the two interfaces.
 * Two public flags follow the level's phases, and the manager writes to them directly. Her initial
 * position and rotation are readable so that phase 3 can put her in place without a flight.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;
class TextBubbleHandler;
class TrackEntry;

// The fairy who flies in once every number is back: she explains the clock,
// says a short line when tapped and can be dragged anywhere; she stays where
// she is dropped. Her points do not stretch with the screen.
class Level5Fairy : public Component, public ITouchSubscriber, public IAudioAnimationTarget {
  PB_COMPONENT(Level5Fairy, Component)
 public:
  static constexpr int kTouchPriority = 50;
  static constexpr const char* kMoveTweenName = "move";

  Level5Fairy() = default;
  Level5Fairy(const Level5Fairy&) = default;
  static void Describe(ClassBuilder<Level5Fairy>& c);

  // False from the set-up of phase 2 and true from the start of phase 3; Level5Manager sets it in
  // both places.
  bool pressEnabled = false;
  Vector3 startPosition;
  Vector3 startRotation{0, 0, -50};
  bool touchesEnabled = false;
  Ref<ParticleSystem> visualCue;

  Vector3 initialPosition() const { return _initialPosition; }
  Vector3 initialRotation() const { return _initialRotation; }
  bool isBusy() const { return _isBusy; }
  int textCounter() const { return _textCounter; }

  void Reinitialize();
  void EnterScene();
  // GamePhase3 sets the same flag itself, which covers a phase 3 that begins before her arrival.
  void DidEnterScene() { touchesEnabled = true; }
  void StopMoving();
  void StopTalking();
  void PlayInitialExplanation();
  void PlayIdle();
  void PlayMagic();
  void PlayTalk();
  void OnMagicAnimationStart(TrackEntry& entry, int trackIndex);

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  // A touch the system takes away ends along the same path as a lifted finger, so no separate
  // clean-up has to be kept in step.
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Tapped();
  GameObject* BubbleScaled() const;
  void SetBubbleOffset(Vector3 offset);

  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
  Vector3 _textBubbleInitialScale{1, 1, 1};
  Vector3 _textBubbleOffset{600, 900, 0};
  Vector3 _initialTextBubbleOffset{600, 900, 0};
  Vector3 _originalTouchPoint;
  Vector3 _originalPosition;
  Vector3 _initialPosition;
  Vector3 _initialRotation;
  float _maxTravelledDistanceForPress = 10;
  bool _pressFailed = false;
  bool _isBusy = false;
  bool _hasFinger = false;
  int _textCounter = 0;
};

}  // namespace pb
