/*
 * Gives scene tests a headless engine stepped in fixed frames, an audio component that logs
 * requests as text, and scope guards that add or take away registry entries. SceneAudio and
 * SceneRegistry are reached through static calls, so an entry could outlast the test that made it.
 * The fake and the guards therefore pair their registration with an undo in OnDestroy or a
 * destructor.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/scene_registry.h"
#include "engine/platform/platform.h"
#include "framework/scene/scene_audio.h"

namespace pb::test {

// Records what the scene layer asks of the audio manager.
class FakeSceneAudio : public Component, public ISceneAudio {
  PB_COMPONENT(FakeSceneAudio, Component)
 public:
  std::vector<std::string> calls;

  void PlaySoundEffect(int clipID, float volume, bool loopSound) override {
    // std::to_string prints a float with six decimals, so a volume of 0.33 is logged as "0.330000"
    // and expectations must spell it that way.
    calls.push_back("play " + std::to_string(clipID) + " " + std::to_string(volume) + " " +
                    (loopSound ? "loop" : "once"));
  }
  void StopSoundEffect(int clipID) override { calls.push_back("stop " + std::to_string(clipID)); }
  void FadeAllSoundEffectsOut() override { calls.push_back("fade sfx out"); }
  void StopBackgroundMusic(float time) override {
    calls.push_back("stop music " + std::to_string(time));
  }

 protected:
  void Awake() override { SceneAudio::Register(this); }
  void OnDestroy() override { SceneAudio::Unregister(this); }
};

// Registers empty scenes for the life of the scope.
class ScopedScenes {
 public:
  explicit ScopedScenes(std::vector<std::string> names) : names_(std::move(names)) {
    for (auto& n : names_) SceneRegistry::RegisterScene(n, [](Engine&) {});
  }
  ~ScopedScenes() {
    for (auto& n : names_) SceneRegistry::UnregisterScene(n);
  }
  // A copy would run the destructor as well and unregister the same names a second time.
  ScopedScenes(const ScopedScenes&) = delete;
  ScopedScenes& operator=(const ScopedScenes&) = delete;

 private:
  std::vector<std::string> names_;
};

// Takes a registered scene or template away for the life of the scope, to
// play a load that finds nothing.
template <class Builder, const Builder* (*Find)(std::string_view),
          void (*Register)(std::string, Builder), void (*Unregister)(std::string_view)>
class ScopedMissing {
 public:
  explicit ScopedMissing(std::string name) : name_(std::move(name)) {
    // The builder is copied before Unregister, because the found pointer refers to the registry's
    // own entry. For an unknown name builder_ stays empty and the destructor puts nothing back.
    if (const Builder* builder = Find(name_)) builder_ = *builder;
    Unregister(name_);
  }
  ~ScopedMissing() {
    if (builder_) Register(name_, builder_);
  }
  ScopedMissing(const ScopedMissing&) = delete;
  ScopedMissing& operator=(const ScopedMissing&) = delete;

 private:
  std::string name_;
  Builder builder_;
};

using ScopedMissingScene =
    ScopedMissing<SceneRegistry::SceneBuilder, &SceneRegistry::FindScene,
                  &SceneRegistry::RegisterScene, &SceneRegistry::UnregisterScene>;
using ScopedMissingTemplate =
    ScopedMissing<SceneRegistry::TemplateBuilder, &SceneRegistry::FindTemplate,
                  &SceneRegistry::RegisterTemplate, &SceneRegistry::UnregisterTemplate>;

// Fresh preferences and an engine per test.
class SceneTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;

  void Frames(int n) { engine.RunFrames(n, kFrame); }
  void Seconds(double s) { engine.RunSeconds(s, kFrame); }

  // Declared before the engine, so it is built first and destroyed last, and the engine never
  // outlives its platform.
  ScopedHeadlessPlatform platform;
  Engine engine;
};

}  // namespace pb::test
