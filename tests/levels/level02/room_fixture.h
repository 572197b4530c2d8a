/*
 * Gives the tests of the room's actors a common scene with settings at their defaults and helpers
 * that add only what a test asks for: audio, skeleton objects or a recorder in the manager's
 * place. Skeletons and animators get made-up data with short known lengths, so tests can reason
 * about time without the real assets. Run then moves the engine on frame by frame.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_service.h"
#include "engine/core/core.h"
#include "engine/render/mesh_renderer.h"
#include "framework/scene/settings_store.h"
#include "levels/level02/level2_interfaces.h"
#include "narration/audio/audio_clips_manager.h"
#include "narration/audio/audio_manager.h"
#include "tests/framework/input/touch_test_support.h"
#include "tests/narration/audio/scene_audio_support.h"
#include "tests/levels/track_zero.h"

namespace pb::test::level2 {

// Stands in for the scene manager: records what the room's actors report.
class Level2RoomReports : public Component,
                          public ILevel2LiubkaSochiSubscriber,
                          public ILevel2LiubkaOnBedSubscriber,
                          public ILevel2GrandmotherSubscriber,
                          public ILevel2LiubkaMagicSubscriber,
                          public ILevel2LiubkaTargetSubscriber {
  PB_COMPONENT(Level2RoomReports, Component)
 public:
  void LubkaWasPressed() override { calls.push_back("LubkaWasPressed"); }
  void LubkaWasTickled() override { calls.push_back("LubkaWasTickled"); }
  void GrandmaWasPressed() override { calls.push_back("GrandmaWasPressed"); }
  void LiubkaMakeMagic() override { calls.push_back("LiubkaMakeMagic"); }
  void LiubkaIdleStick() override { calls.push_back("LiubkaIdleStick"); }
  void WandWasFound() override { calls.push_back("WandWasFound"); }
  // One entry per call, in the order the calls came, so a test can check order and repeats as well
  // as presence.
  std::vector<std::string> calls;
};

// Skeleton data knowing every animation the room's skeletons play.
inline SkeletonDataAsset RoomSkeleton() {
  // Parsed on the first call and kept for later ones. A skeleton built from it knows only the
  // names listed here, so an animation new to the room has to be added.
  static SkeletonDataAsset data = ParseSkeletonData(R"({"animations": {
    "idle": {"duration": 1}, "animation": {"duration": 1}, "idle_stick": {"duration": 1},
    "get_stick": {"duration": 0.5}, "stick_up": {"duration": 0.3}, "make_magic": {"duration": 1},
    "stick_down": {"duration": 0.3}, "waving": {"duration": 0.8}, "laugh": {"duration": 0.6},
    "laugh_stick": {"duration": 0.6}, "music": {"duration": 1}, "cards": {"duration": 2},
    "taking_the_book": {"duration": 0.5}, "talking": {"duration": 1},
    "removing": {"duration": 1}, "closed": {"duration": 1}
  }})",
                                                    "room-test");
  return data;
}

// Name of the animation waiting behind the current one on track 0. An empty result covers several
// cases alike: no skeleton, no state, nothing playing or nothing queued.
inline std::string Queued(GameObject& object) {
  auto* s = object.GetComponent<SkeletonAnimation>();
  TrackEntry* e = s && s->state() ? s->state()->GetCurrent(0) : nullptr;
  return e && e->next() ? e->next()->animationName() : "";
}

// Animator data with the given looping states, one second each.
inline std::shared_ptr<const AnimatorData> States(std::initializer_list<const char*> names) {
  // The list must not be empty, because its first name is read as the default state: {"Idle",
  // "Jump"} starts in Idle.
  auto data = std::make_shared<AnimatorData>();
  for (const char* n : names) data->states.push_back({n, 1, true, "", {}});
  data->defaultState = *names.begin();
  return data;
}

class Level2RoomScene : public TouchScene {
 public:
  // Replaces whatever settings an earlier test saved, so the outcome does not depend on the order
  // in which tests run.
  Level2RoomScene() { SettingsStore::Save({}); }

  // The scene's audio manager, each clip of `ids` `seconds` long.
  AudioManager* AddAudio(std::initializer_list<AudioClipID> ids, float seconds = 1) {
    return audio = AddSceneAudio(engine, ids, seconds);
  }

  GameObject* SkeletonObject(const std::string& name) {
    Engine::BuildScope scope(engine);  // the data is in place before it wakes
    GameObject* o = engine.CreateObject(name);
    o->AddComponent<MeshRenderer>();
    o->AddComponent<SkeletonAnimation>()->SetSkeletonData(RoomSkeleton());
    return o;
  }

  Level2RoomReports* AddReports() {
    reports = engine.CreateObject("Manager")->AddComponent<Level2RoomReports>();
    return reports;
  }

  void Run(double seconds) {
    // Runs whole frames, so the time passed can exceed the request by about one frame. Tests that
    // look at a limit should keep more than that distance from it.
    for (double t = 0; t < seconds; t += kFrame) engine.Step(kFrame);
  }

  // Both pointers stay null until AddAudio or AddReports has been called.
  AudioManager* audio = nullptr;
  Level2RoomReports* reports = nullptr;
};

}  // namespace pb::test::level2
