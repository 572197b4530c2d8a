/*
 * Moves the machine between its two places, plays its press and answers whether its words are all
 * solved.
 */
#include "levels/level07/level7_machine.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "levels/level07/level7_machine_handle.h"
#include "levels/level07/level7_machine_input.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level7Machine::Awake() { _skeletonAnimation = GetComponent<SkeletonAnimation>(); }

float Level7Machine::PlayPressed() {
  // Returning here keeps the pointer below from being used when nothing was played.
  if (!PlaySequence(_skeletonAnimation.get(), {"pressed"}, false)) return 0;
  return _skeletonAnimation->AnimationDuration("pressed");
}

void Level7Machine::MoveToStartPosition() { transform().SetPosition(startPosition); }

void Level7Machine::MoveToActivePosition() { transform().SetPosition(positionWithActive); }

bool Level7Machine::AreAllWordsLocked() const {
  // Empty slots are skipped, so a machine without any fields counts as fully locked.
  for (const Ref<Level7MachineInput>& input : machineInputs)
    if (input && !input->isCorrectWordLockedIn()) return false;
  return true;
}

Level7MachineHandle* Level7Machine::handleScript() const {
  return handle ? handle->GetComponent<Level7MachineHandle>() : nullptr;
}

}  // namespace pb
