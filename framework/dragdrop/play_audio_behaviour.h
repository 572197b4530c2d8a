#pragma once
#include <string>

#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

// Plays the scene's clips by name at pick and drop; empty names play nothing.
class PlayAudioBehaviour : public DraggedBehaviour {
  PB_COMPONENT(PlayAudioBehaviour, DraggedBehaviour)
 public:
  std::string audioOnPick;
  std::string audioOnCompatible;
  // The spelling is the scene data's.
  float audioOnCompatbileDelay = 0;
  std::string audioOnNotCompatible;
  std::string audioOnNotTarget;
  // Set: only a right drop on the target object named `limitTargetName`
  // plays `audioOnCompatible`.
  bool limitStateToOneTarget = false;
  std::string limitTargetName;

  void OnDragStart() override { Play(audioOnPick, 0); }
  void OnDragEndCompatible(Draggable::DropTarget& target) override;
  void OnDragEndNotCompatible() override { Play(audioOnNotCompatible, 0); }
  void OnDragEndedNotOnTarget() override { Play(audioOnNotTarget, 0); }

 private:
  static void Play(const std::string& name, float delay);
};

}  // namespace pb
