#pragma once
#include <initializer_list>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

class SkeletonAnimation;

// The narrator's idle and talk cycles on track 0 of its skeleton, each renewed every 5.6 s.
class LadybirdAnimations : public Component {
  PB_COMPONENT(LadybirdAnimations, Component)
 public:
  static constexpr float kCycleSeconds = 5.6f;

  LadybirdAnimations() = default;
  LadybirdAnimations(const LadybirdAnimations&) = default;

  // The skeletal animation on the same object, found when created.
  Ref<SkeletonAnimation> _skeletonAnimation;

  // Stops every idle and talk routine, then starts one idle routine.
  void PlayIdle();
  // Stops the idle routines and starts a talk routine; one already talking keeps running.
  void PlayTalk();

  Routine DoPlayIdle();
  Routine DoPlayTalk();

  static void Describe(ClassBuilder<LadybirdAnimations>& c);

 protected:
  void Awake() override;

 private:
  // Sets the first name and queues the rest, none looping; false without a skeleton.
  bool PlaySequence(std::initializer_list<const char*> names);
};

}  // namespace pb
