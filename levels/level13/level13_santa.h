/*
 * Declares two figures that react to touch, Santa and the reindeer's nose. Both hear recognised
 * gestures through subscriber interfaces and reach the scene through refs that are filled from
 * outside. Santa holds two recognizers, one that tells drags from taps and a plain press for his
 * sack, so his callbacks come from two sources. The nose has a single press, tied to its enabled
 * state. Each keeps its own busy flag, which other code can read but not set.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/press_subscription.h"
#include "levels/common/actor_touch.h"
#include "levels/level13/level13_interfaces.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/text/text_id.h"

namespace pb {

// Forward declarations are enough because these types appear below only inside Ref. Code that
// calls through those refs has to include the full headers itself.
class BoxCollider2D;
class Level13DeerNose;
class ParticleSystem;
class SkeletonAnimation;
class TextBubbleHandler;

// Santa with his sleigh: in phase 1 every touch on the whole figure is a
// drag (the manager moves him); from EnablePresses on a tap rings the bells
// and he laughs. His sack reports its taps only from then on, so a drag
// that starts on tiny Santa's sack still moves him.
class Level13Santa : public Component,
                     public IDragAndPressSubscriber,
                     public IPressSubscriber,
                     public IAudioAnimationTarget {
  PB_COMPONENT(Level13Santa, Component)
 public:
  static constexpr int kDragPriority = 50;
  static constexpr int kBagPressPriority = 20;
  static constexpr float kSfxVolume = 0.3f;
  static constexpr float kLineVolume = 0.5f;

  Level13Santa() = default;
  Level13Santa(const Level13Santa&) = default;

  // ---- Scene data ----
  Ref<BoxCollider2D> fullCollider;
  Ref<GameObject> bag;
  Ref<ParticleSystem> bagVisualCue;
  Ref<Level13DeerNose> deerNose;

  Ref<ILevel13SantaSubscriber> eventsDelegate;

  void EnablePresses();
  void PlayPressed();
  void PlayPressedBag();
  void PlayLine();
  bool SayText(TextID textID);

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  void TrackingTouchStarted(DragAndPressGestureRecognizer& gr, GameObject& target) override;
  // The interface demands this callback, but the start of a drag needs no step of its own: the
  // touch start, the moves and the end have their own handlers.
  void DragStarted(DragAndPressGestureRecognizer&, GameObject&) override {}
  void DragMoved(DragAndPressGestureRecognizer& gr, GameObject& target) override;
  void DragEnded(DragAndPressGestureRecognizer& gr, GameObject& target) override;
  void PressFailed(DragAndPressGestureRecognizer&, GameObject&) override {}
  void PressWasRecognized(DragAndPressGestureRecognizer& gr, GameObject& target) override;
  // The recognizer's type alone selects between the two overloads: the drag-and-press one above
  // serves the figure, this plain one the sack.
  void PressWasRecognized(PressGestureRecognizer& gr, GameObject& target) override;

  DragAndPressGestureRecognizer* dragAndPressGR() const { return _dragAndPressGR.get(); }
  PressGestureRecognizer* bagPressGR() const { return _bagPressGR.get(); }
  bool isBusy() const { return _isBusy; }
  int dialogCounter() const { return _dialogCounter; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  ActorTouch<DragAndPressGestureRecognizer> _dragAndPressGR;
  PressSubscription _bagPressGR;
  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
  int _dialogCounter = 0;
  bool _isBusy = false;
};

// The reindeer's red nose: follows the nose bone of the reindeer's
// animation and pulses when tapped.
class Level13DeerNose : public Component, public IPressSubscriber {
  PB_COMPONENT(Level13DeerNose, Component)
 public:
  static constexpr int kPressPriority = 45;
  // The bone is looked up by this string, so renaming it in the skeleton means changing it here
  // too.
  static constexpr const char* kNoseBone = "deer_nose";
  static constexpr float kPulseStepSeconds = 0.7f;

  static void Describe(ClassBuilder<Level13DeerNose>& c);

  Level13DeerNose() = default;
  Level13DeerNose(const Level13DeerNose&) = default;

  // ---- Scene data ----
  Ref<SkeletonAnimation> deerSkeletonAnimation;
  Ref<GameObject> glow;
  Ref<ParticleSystem> visualCue;

  float _boneOffsetX = 25, _boneOffsetY = -20;
  // Each vector holds the same value on all three axes, so going from 0.4 to 0.85 keeps the shape.
  Vector3 _minScale{0.4f, 0.4f, 0.4f}, _maxScale{0.85f, 0.85f, 0.85f};

  void PlayVisualCue();
  void PressWasRecognized(PressGestureRecognizer& gr, GameObject& target) override;
  Routine Glow();

  bool didInit() const { return _didInit; }
  bool isBusy() const { return _isBusy; }

 protected:
  void Awake() override;
  // Subscribe and Unsubscribe must stay paired, or a disabled nose would go on taking taps.
  void OnEnable() override { _pressGR.Subscribe(); }
  void OnDisable() override { _pressGR.Unsubscribe(); }
  void Update() override;

 private:
  PressSubscription _pressGR;
  bool _didInit = false;
  bool _boneMissingLogged = false;
  bool _isBusy = false;
};

}  // namespace pb
