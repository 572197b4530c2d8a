#pragma once
#include "engine/core/component.h"
#include "levels/level06/level6_mover.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class SkeletonAnimation;
class TextBubbleHandler;

// The teapot and the cup of the flying china: each only plays its skeleton.
class Level6ChinaPiece : public Component {
  PB_COMPONENT(Level6ChinaPiece, Component)
 public:
  SkeletonAnimation* skeleton() const { return _skeletonAnimation.get(); }

 protected:
  void Awake() override;

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
};

class Level6Teapot : public Level6ChinaPiece {
  PB_COMPONENT(Level6Teapot, Level6ChinaPiece)
};

class Level6Cup1 : public Level6ChinaPiece {
  PB_COMPONENT(Level6Cup1, Level6ChinaPiece)
};

// The flying china on the highway: tapped, the teapot speaks and the cup
// answers, once the last exchange is over.
class Level6China : public Level6Mover, public IAudioAnimationTarget {
  PB_COMPONENT(Level6China, Level6Mover)
 public:
  static void Describe(ClassBuilder<Level6China>& c);

  Level6China();
  Level6China(const Level6China&) = default;

  Ref<GameObject> teapot;
  Ref<GameObject> cup1;

  bool isBusyAnimating() const { return _isBusyAnimating; }
  void OnPress();
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  std::vector<Ref<Renderer>> DraggedRenderers() const override;
  void WillAppear() override;
  void WasTapped() override { OnPress(); }

 private:
  Routine PlayPressedSequence();
  // The cup's line may have been dropped from its queue with the teapot's.
  Routine ClearBusyUnlessTheCupAnswers();
  SkeletonAnimation* TeapotSkeleton() const;
  SkeletonAnimation* CupSkeleton() const;

  Ref<TextBubbleHandler> _teapotBubbleHandler;
  Ref<TextBubbleHandler> _cup1BubbleHandler;
  bool _isBusyAnimating = false;
};

}  // namespace pb
