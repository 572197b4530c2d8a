/*
 * Animates the handle and listens for its taps only while the component is enabled.
 */
#include "levels/level07/level7_machine_handle.h"

#include "engine/anim/skeleton_animation.h"
#include "levels/common/visual_cue.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level7MachineHandle::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  // The manager becomes the delegate when it wires the scene.
  _pressGR.Attach(*gameObject(), nullptr, kTouchPriority);
}

void Level7MachineHandle::OnEnable() { _pressGR.Subscribe(); }

void Level7MachineHandle::OnDisable() { _pressGR.Unsubscribe(); }

void Level7MachineHandle::PlayPressed() {
  PlaySequence(_skeletonAnimation.get(), {"pressed"}, false);
}

void Level7MachineHandle::SetupPose() {
  if (!_skeletonAnimation) return;
  // The tracks go first, so a running animation cannot overwrite the setup pose.
  if (auto* state = _skeletonAnimation->state()) state->ClearTracks();
  _skeletonAnimation->SetToSetupPose();
}

// The pb:: prefix is needed because this method's name hides the free function of the same name.
void Level7MachineHandle::PlayVisualCue() { pb::PlayVisualCue(visualCue.get()); }

void Level7MachineHandle::StopVisualCue() { pb::StopVisualCue(visualCue.get()); }

}  // namespace pb
