#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "levels/common/actor_touch.h"
#include "levels/level13/level13_interfaces.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class Collider2D;
class ParticleSystem;
class Renderer;
class SkeletonAnimation;

// Where a present lies in one arrangement, and its drawing order there.
struct Level13GiftOrderEntry {
  Vector3 position;
  int sortingOrder = 0;
};

// One of Santa's presents: hidden in the sack until its batch flies out,
// then it idles (a wobble, or its skeleton's "idle"), can be tapped and
// dragged about the pile, and refuses drops on forbidden places.
class Level13Gift : public Component, public IDragAndPressSubscriber {
  PB_COMPONENT(Level13Gift, Component)
 public:
  static constexpr const char* kIdleTweenName = "IdleAnimation";
  static constexpr const char* kStopIdleTweenName = "StopIdleAnimation";
  static constexpr const char* kSlideBackTweenName = "SlideBack";
  static constexpr float kOutOfBagSeconds = 0.5f;
  static constexpr float kSlideBackSeconds = 0.25f;
  static constexpr float kSfxVolume = 0.3f;

  static void Describe(ClassBuilder<Level13Gift>& c);

  Level13Gift() = default;
  Level13Gift(const Level13Gift&) = default;

  // ---- Scene data ----
  Ref<ParticleSystem> visualCue;
  bool isDadizisGift = false;
  AudioClipID sfxClipID = AudioClipID::NONE;
  // One per arrangement, indexed like the gifts manager's arrangements.
  std::vector<Level13GiftOrderEntry> orderings;
  // Played in turn on a tap (skeletal presents), then "idle" again.
  std::vector<std::string> pressedAnimationNames;

  Ref<ILevel13GiftSubscriber> eventsDelegate;
  // Set by the level manager: no present may be dropped on these.
  std::vector<Ref<Collider2D>> forbiddenColliders;
  // The rank in the pile; only the gifts manager changes it.
  int sortingOrder = 0;

  void GoOutOfBag(int orderingIndex);
  void SetInitialScale(Vector3 scale) { _initialScale = scale; }
  void ReorderTo(int aSortingOrder);
  void ReorderToBack() { ReorderTo(sortingOrder); }
  void PlayIdle();
  void IdleAnimationDidFinish() { PlayIdle(); }
  void StopIdleAnimation();
  void PlayPressed();
  void OnPress();
  void MoveTo(Vector3 pos);
  void PlayVisualCue();
  void StopVisualCue();
  void UnsubscribeAndDestroyTouches();
  void ReRegisterForTouches();
  void TrackingTouchEnded();

  void TrackingTouchStarted(DragAndPressGestureRecognizer& gr, GameObject& target) override;
  void DragStarted(DragAndPressGestureRecognizer&, GameObject&) override {}
  void DragMoved(DragAndPressGestureRecognizer& gr, GameObject& target) override;
  void DragEnded(DragAndPressGestureRecognizer& gr, GameObject& target) override;
  void PressFailed(DragAndPressGestureRecognizer&, GameObject&) override {}
  void PressWasRecognized(DragAndPressGestureRecognizer& gr, GameObject& target) override;

  // Whether the present's colliders meet any forbidden one where it lies.
  bool IsOnForbiddenPlace() const;

  DragAndPressGestureRecognizer* dragAndPressGR() const { return _dragAndPressGR.get(); }
  bool isSkeletal() const { return bool(_skeletonAnimation); }
  Vector3 originalPosition() const { return _originalPosition; }
  Vector3 initialScale() const { return _initialScale; }
  int rendererOrder() const;

  static constexpr int kSortingOrderWhenDragged = 70;
  static constexpr int kTouchPriority = 40;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine UpdateStartPosition();

  ActorTouch<DragAndPressGestureRecognizer> _dragAndPressGR;
  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<Renderer> _renderer;
  Vector3 _originalPosition;
  Vector3 _originalEulerAngles;
  Vector3 _initialScale{1, 1, 1};
};

}  // namespace pb
