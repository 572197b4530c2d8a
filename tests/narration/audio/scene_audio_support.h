#pragma once
#include <initializer_list>
#include <string>

#include "engine/audio/audio_service.h"
#include "engine/core/core.h"
#include "narration/audio/audio_clips_manager.h"
#include "narration/audio/audio_manager.h"

namespace pb::test {

// A scene's audio manager whose clips of `ids` are `seconds` long in every
// language, so requests find them and load nothing.
inline AudioManager* AddSceneAudio(Engine& engine, std::initializer_list<AudioClipID> ids,
                                   float seconds = 1) {
  engine.Service<AudioService>();
  auto* audio = engine.CreateObject("AudioManager")->AddComponent<AudioManager>();
  for (AudioClipID id : ids) {
    const AudioClipID one[] = {id};
    for (const auto& record : AudioClipsManager::GetDataForIDs(one)) {
      std::string file(AudioClipsManager::FileName(record.name));
      audio->clipsByName[file] = AudioClip::Create(file, seconds);
    }
  }
  return audio;
}

}  // namespace pb::test
