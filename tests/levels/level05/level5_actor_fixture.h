#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/clip_length_manifest.h"
#include "engine/core/core.h"
#include "engine/render/mesh_renderer.h"
#include "framework/scene/camera_manager.h"
#include "framework/scene/settings_store.h"
#include "levels/level05/level5_interfaces.h"
#include "narration/audio/audio_manager.h"
#include "tests/framework/input/touch_test_support.h"
#include "tests/levels/track_zero.h"

namespace pb::test::level5 {

// Stands in for the scene manager: records what the actors report.
class Level5Reports : public Component,
                      public ILevel5DadiziSubscriber,
                      public ILevel5DraggableNumberSubscriber {
  PB_COMPONENT(Level5Reports, Component)
 public:
  void Level5DadiziWasPressed(GameObject& o) override { Add("DadiziWasPressed", o); }
  void DraggableNumberWasPicked(GameObject& o) override { Add("Picked", o); }
  void DraggableNumberWasDroppedOnCorrectTarget(GameObject& o) override { Add("Correct", o); }
  void DraggableNumberWasDroppedOnWrongTarget(GameObject& o) override { Add("Wrong", o); }
  void DraggableNumberWasDropped(GameObject& o) override { Add("Dropped", o); }
  std::string last() const { return calls.empty() ? "" : calls.back(); }
  std::vector<std::string> calls;

 private:
  void Add(const char* what, GameObject& o) { calls.push_back(std::string(what) + " " + o.name); }
};

// Skeleton data with every animation the clock level's skeletons play.
inline SkeletonDataAsset Level5Skeleton() {
  static SkeletonDataAsset data = ParseSkeletonData(R"({"animations": {
    "idle": {"duration": 1}, "pressed": {"duration": 1}, "looking numbers": {"duration": 1},
    "explode": {"duration": 0.6}, "ring": {"duration": 0.5}, "flying": {"duration": 1},
    "talk": {"duration": 1}, "magic": {"duration": 0.4}, "talks": {"duration": 0.3}
  }})",
                                                    "level5-test");
  return data;
}

// A touch scene with the scene's audio manager; voices and effects take their
// lengths from the committed manifest.
class Level5ActorScene : public TouchScene {
 public:
  Level5ActorScene() {
    SettingsStore::Save({});
    EXPECT_TRUE(
        ClipLengthManifest::Load(PB_TEST_FIXTURES "/../../content/manifest/clip_lengths.txt"));
    camera->gameObject()->AddComponent<CameraManager>();
    engine.Service<AudioService>();
    audio = engine.CreateObject("AudioManager")->AddComponent<AudioManager>();
    reports = engine.CreateObject("Manager")->AddComponent<Level5Reports>();
  }
  ~Level5ActorScene() override { ClipLengthManifest::Reset(); }

  // An object whose skeleton has its data before it wakes.
  GameObject* SkeletonObject(const std::string& name, Vector3 at = {}) {
    Engine::BuildScope scope(engine);
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<MeshRenderer>();
    o->AddComponent<SkeletonAnimation>()->SetSkeletonData(Level5Skeleton());
    return o;
  }
  void Run(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) engine.Step(kFrame);
  }
  bool Speaking(AudioClipID clip) const {
    const AudioItem* item = audio->currentAudioItem();
    return item && !item->clipIDs.empty() && item->clipIDs.front() == clip;
  }

  AudioManager* audio = nullptr;
  Level5Reports* reports = nullptr;
};

}  // namespace pb::test::level5
