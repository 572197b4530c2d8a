#pragma once
// One of the things that come out of Dadizi's bag: frozen on the first frame
// of its coming-out until the manager shows it, then draggable about; it
// stays where it is dropped.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/drag_gesture_recognizer.h"
#include "levels/common/actor_touch.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;

class Level8DadiziBagObject : public Component, public IDragSubscriber {
  PB_COMPONENT(Level8DadiziBagObject, Component)
 public:
  static constexpr int kTouchPriority = 30;
  Ref<ParticleSystem> visualCue;

  void Init();
  void PlayComingOut();
  DragGestureRecognizer* recognizer() const { return _dragGR.get(); }

  void DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragBegan(DragGestureRecognizer&, GameObject&) override {}
  void DragMoved(DragGestureRecognizer&, GameObject&) override {}
  void DragEnded(DragGestureRecognizer&, GameObject&) override {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
  ActorTouch<DragGestureRecognizer> _dragGR;
  Vector3 _restPosition;
};

}  // namespace pb
