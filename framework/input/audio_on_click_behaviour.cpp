/*
 * Logs each click and returns true even when the name is empty or the scene has no audio to play
 * it.
 */
#include "framework/input/audio_on_click_behaviour.h"

#include "engine/core/log.h"
#include "framework/scene/scene_audio.h"

namespace pb {

bool AudioOnClickBehaviour::OnClicked() {
  Log::Info("Playing..");
  if (!audioOnClickName.empty()) {
    if (auto* audio = SceneAudio::Current()) audio->RunAudio(audioOnClickName, delay, false);
  }
  return true;
}

}  // namespace pb
