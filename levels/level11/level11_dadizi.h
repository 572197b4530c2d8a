/*
 * Two tappable, speaking actors, each built on a skeleton animation and a text bubble, and each a
 * target for the audio manager's talk callbacks. The first works for the level manager: on a hit
 * it calls PlayPressed and then LaunchBallAtPosition, and the balls are kept in a pool owned by
 * the component. The second needs no delegate, as a press on it leads straight to its own
 * PlayPressed.
 */
#pragma once
// Dadizi in front of the square: she answers every hit with a throw, a ball
// from her costume's button flying to the hit point while she turns towards
// it. She can be tapped (never dragged), and speaks with her own bubble.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/press_subscription.h"
#include "levels/common/actor_touch.h"
#include "levels/level11/level11_interfaces.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

// Names are enough here, because the members hold these types through Ref.
class ParticleSystem;
class Renderer;
class SkeletonAnimation;
class TextBubbleHandler;

class Level11Dadizi : public Component, public IDragAndPressSubscriber, public IAudioAnimationTarget {
  PB_COMPONENT(Level11Dadizi, Component)
 public:
  static void Describe(ClassBuilder<Level11Dadizi>& c);
  // Above the bird's 50, the item's 25 and the stone's 20, so no two of these kinds of actor share
  // a priority.
  static constexpr int kTouchPriority = 70;
  static constexpr const char* kButtonBone = "bone13";
  static constexpr const char* kTurnTween = "lv11_dadizi_rotate";
  static constexpr Vector3 kBallOffset{32, 30, 0};
  static constexpr float kBallSpeed = 5000;
  static constexpr float kBallDelay = 0.1f;
  static constexpr float kTurnSeconds = 0.1f;
  static constexpr float kTurnDelay = 0.001f;
  static constexpr float kMaxTurn = 60;
  static constexpr int kBallOrderInFront = 150;

  // The turn towards a target, degrees counter-clockwise, within +-60.
  static float TurnAngle(Vector3 from, Vector3 target);

  Ref<ParticleSystem> visualCue, visualCueSoft;
  Ref<GameObject> ballTemplate;
  // Set by the manager in OnSceneStart. Its answer to a reported press is to call PlayPressed on
  // the sender.
  Ref<ILevel11DadiziSubscriber> eventsDelegate;

  void PlayIdle();
  void PlayPressed();
  // The target comes by value: it is the hit object's position at the moment of the call, so later
  // movement of that object does not reach the throw.
  void LaunchBallAtPosition(Vector3 targetPos);
  void BallHitTarget(GameObject* ball);
  Vector3 BallPosition();
  Routine ChangeBallSortingOrder(GameObject* ball);
  Routine UpdateStartPosition();

  Vector3 homePosition() const { return _homePosition; }
  // A view of the live pool, not a copy. The entries are Refs, so test one before using it.
  const std::vector<Ref<GameObject>>& ballsPool() const { return _ballsPool; }

  void TrackingTouchStarted(DragAndPressGestureRecognizer&, GameObject&) override;
  void DragStarted(DragAndPressGestureRecognizer&, GameObject&) override {}
  void DragMoved(DragAndPressGestureRecognizer&, GameObject&) override {}
  void DragEnded(DragAndPressGestureRecognizer&, GameObject&) override {}
  void PressFailed(DragAndPressGestureRecognizer&, GameObject&) override {}
  void PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) override;

  // The manager names this object as the speaker of the Dadizi lines, which is how their clips
  // arrive here.
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  GameObject* TakeBall();
  void TurnTo(float degrees);

  ActorTouch<DragAndPressGestureRecognizer> _recognizer;
  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubble;
  Ref<Renderer> _renderer;
  int _sortingOrder = 0;
  Vector3 _homePosition;
  bool _hasButtonBone = false;
  bool _toldNoBall = false;
  std::vector<Ref<GameObject>> _ballsPool;
};

// The bird in the crowd: it scolds a hit item and chirps when tapped.
class Level11Bird : public Component, public IPressSubscriber, public IAudioAnimationTarget {
  PB_COMPONENT(Level11Bird, Component)
 public:
  static constexpr int kTouchPriority = 50;

  void PlayPressed();
  // Handled on the spot, with no report to the manager, so a tap on the bird leaves the score
  // alone.
  void PressWasRecognized(PressGestureRecognizer&, GameObject&) override { PlayPressed(); }
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubble;
  PressSubscription _press;
};

}  // namespace pb
