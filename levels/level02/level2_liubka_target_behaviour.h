#pragma once
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/dragdrop/dragged_behaviour.h"
#include "levels/level02/level2_interfaces.h"

namespace pb {

class AudioSource;
class GameObject;
class LiubkaAnimationsScripts;

// Lubka's drop target: she takes the magic wand, and plays for a while with
// the music player or the cards before handing them back.
class LiubkaTargetBehaviour : public DropTargetBehaviour {
  PB_COMPONENT(LiubkaTargetBehaviour, DropTargetBehaviour)
 public:
  static constexpr float kPlayTime = 5;
  static void Describe(ClassBuilder<LiubkaTargetBehaviour>& c);

  Ref<AudioSource> audio;
  Ref<GameObject> liubkaOnBed;
  Ref<LiubkaAnimationsScripts> liubkaAnimations;
  Ref<Draggable::DraggableItem> lastItemDropped;
  // Told when the wand is given; set by the scene builder.
  Ref<ILevel2LiubkaTargetSubscriber> level2Manager;

  void OnDropped(Draggable::DraggableItem& item) override;
  Routine ReturnItem();

 private:
  void HandOver(Draggable::DraggableItem& item);
  void SetTargetEnabled(bool enabled);
};

}  // namespace pb
