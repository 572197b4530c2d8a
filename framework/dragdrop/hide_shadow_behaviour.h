#pragma once
#include "engine/core/ref.h"
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

class GameObject;

// The shadow under a resting item fades away while the item is carried.
class HideShadowBehaviour : public DraggedBehaviour {
  PB_COMPONENT(HideShadowBehaviour, DraggedBehaviour)
 public:
  static constexpr float kFadeTime = 0.4f;

  static void Describe(ClassBuilder<HideShadowBehaviour>& c);

  Ref<GameObject> shadowObject;
  // The spelling is the scene data's: show the shadow after a right drop.
  bool shadowShadowWhenDroppedOnCompatible = false;

  void HideShadow() { FadeShadow(0); }
  void ShowShadow() { FadeShadow(1); }

  void OnDragStart() override { HideShadow(); }
  void OnDragEndCompatible(Draggable::DropTarget&) override {
    if (shadowShadowWhenDroppedOnCompatible) ShowShadow();
  }
  void OnDragEndNotCompatible() override { ShowShadow(); }
  void OnDragEndedNotOnTarget() override { ShowShadow(); }

 private:
  void FadeShadow(float alpha);
};

}  // namespace pb
