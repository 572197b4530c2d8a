#pragma once
// The witch Dadizi on the square: tapped she answers with a line, dragged
// and let go she flies back to where she was placed, and in the last phase
// she pulls four things out of her bag. Her bag and necklace report to her;
// she relays to the scene manager.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "levels/common/drag_back_actor.h"
#include "levels/level08/level8_interfaces.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class Level8DadiziBag;
class Level8DadiziNecklace;
class ParticleSystem;
class SkeletonAnimation;
class TextBubbleHandler;

class Level8Dadizi : public DragBackActor,
                     public IAudioAnimationTarget,
                     public ILevel8DadiziBagSubscriber,
                     public ILevel8DadiziNecklaceSubscriber {
  PB_COMPONENT(Level8Dadizi, DragBackActor)
 public:
  static void Describe(ClassBuilder<Level8Dadizi>& c);
  static constexpr int kTouchPriority = 70;
  static constexpr float kFlyBackSpeed = 1550;
  static constexpr int kSortingOrderWhenDragged = 150;
  static constexpr int kThingsInTheBag = 4;

  Ref<ParticleSystem> visualCue;      // the strong sparkle of the last phase
  Ref<ParticleSystem> visualCueSoft;  // the soft one of the introduction
  Ref<ILevel8DadiziSubscriber> eventsDelegate;
  Ref<Level8DadiziBag> bag;
  Ref<Level8DadiziNecklace> necklace;
  int numberOfPulledOutObjects = 0;

  void PlayIdle();
  void PlayPressed();
  void PlayPullOutBag();
  void PlayIdleBag();
  void PlayPullOutNecklace();
  void PlayPullOutObject();
  void PullOutNextObject();
  void PlayBagVisualCue();
  void StopBagVisualCue();
  void PlayNecklaceVisualCue();
  // Her present position becomes the place she flies back to.
  void EnableDragging();
  void DidMoveToStart();
  void ReorderToBack();
  void ReorderToFront();

  DragAndPressGestureRecognizer* recognizer() const { return _touch.get(); }
  Vector3 dragBackPoint() const { return _dragBack.home(); }

  void TrackingTouchStarted(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void PressWasRecognized(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  void Level8DadiziBagWasPressed(Level8DadiziBag& sender) override;
  void Level8DadiziNecklaceWasPressed(Level8DadiziNecklace& sender) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine UpdateStartPosition();

  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubble;
};

}  // namespace pb
