#include "framework/dragdrop/play_audio_behaviour.h"

#include "engine/core/game_object.h"
#include "framework/dragdrop/drop_target.h"
#include "framework/scene/scene_audio.h"

namespace pb {

void PlayAudioBehaviour::OnDragEndCompatible(Draggable::DropTarget& target) {
  if (limitStateToOneTarget && limitTargetName != target.gameObject()->name) return;
  Play(audioOnCompatible, audioOnCompatbileDelay);
}

void PlayAudioBehaviour::Play(const std::string& name, float delay) {
  if (name.empty()) return;
  // The audio manager plays only while sound is on, and only clips it has.
  if (ISceneAudio* audio = SceneAudio::Current()) audio->RunAudio(name, delay, false);
}

}  // namespace pb
