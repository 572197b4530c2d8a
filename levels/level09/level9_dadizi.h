#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "levels/common/drag_back_actor.h"
#include "levels/level09/level9_interfaces.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class SkeletonAnimation;
class TextBubbleHandler;

// Dadizi beside her broom: a tap asks for an enchantment; while one runs
// her taps are off, and a touch only lifts her, to spring back home.
class Level9Dadizi : public DragBackActor, public IAudioAnimationTarget {
  PB_COMPONENT(Level9Dadizi, DragBackActor)
 public:
  static constexpr int kTouchPriority = 70;
  static constexpr int kSortingOrderWhenDragged = 3;
  static constexpr float kSpeedBackHome = 1550;

  static void Describe(ClassBuilder<Level9Dadizi>& c);

  Level9Dadizi() = default;
  Level9Dadizi(const Level9Dadizi&) = default;

  Ref<ILevel9DadiziSubscriber> eventsDelegate;

  // Enchantment 0, 1, 2; others nothing.
  void PlayMagic(int magic);
  void PlayMagic(const std::string& magicAnimation);
  // Tap reports on or off; off, a touch lifts her at once.
  void SetPressEnabled(bool enabled);
  void DidMoveToStart() { _dragBack.RestoreSorting(); }

  DragAndPressGestureRecognizer* dragAndPressGR() const { return _touch.get(); }
  Vector3 originalPosition() const { return _originalPosition; }

  void DragMoved(DragAndPressGestureRecognizer&, GameObject&) override {}
  void PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) override;

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
  Vector3 _originalPosition;
};

}  // namespace pb
