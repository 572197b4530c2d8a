#pragma once
#include <gtest/gtest.h>

#include "engine/audio/audio_service.h"
#include "engine/audio/clip_length_manifest.h"
#include "engine/core/core.h"
#include "framework/scene/camera_manager.h"
#include "framework/scene/settings_store.h"
#include "narration/audio/audio_manager.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb::test {

// A touch scene for a level's actors: the scene's camera manager and audio
// manager, and a `Reports` component standing in for the level manager.
// Voices and effects take their lengths from the committed manifest.
template <class Reports>
class ActorScene : public TouchScene {
 public:
  ActorScene() {
    SettingsStore::Save({});
    EXPECT_TRUE(
        ClipLengthManifest::Load(PB_TEST_FIXTURES "/../../content/manifest/clip_lengths.txt"));
    camera->gameObject()->AddComponent<CameraManager>();
    engine.Service<AudioService>();
    audio = engine.CreateObject("AudioManager")->AddComponent<AudioManager>();
    reports = engine.CreateObject("Manager")->template AddComponent<Reports>();
  }
  ~ActorScene() override { ClipLengthManifest::Reset(); }

  void Run(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) engine.Step(kFrame);
  }
  bool Speaking(AudioClipID clip) const {
    const AudioItem* item = audio->currentAudioItem();
    return item && !item->clipIDs.empty() && item->clipIDs.front() == clip;
  }

  AudioManager* audio = nullptr;
  Reports* reports = nullptr;
};

}  // namespace pb::test
