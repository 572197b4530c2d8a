/*
 * Builds one engine with an AudioManager on its own object and records what the manager does, for
 * test fixtures to derive from. Events reach `events` through a sink set for the life of the
 * fixture, and listener calls reach `calls`, so order and frame can be checked afterwards. A test
 * puts its clips in place with Clip(), makes requests, then steps the engine with Frame() to let
 * time pass.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "framework/scene/settings_store.h"
#include "narration/audio/audio_clips_manager.h"
#include "narration/audio/audio_manager.h"

namespace pb::test {

// Writes "start X", "stop X" and "finish X" (X the clip name) into a shared
// log; `onStop` / `onFinish` run inside the calls, to re-enter the manager.
class AudioListener : public Component, public IAudioCallbackTarget, public IAudioAnimationTarget {
  PB_COMPONENT(AudioListener, Component)
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void(AudioClipID)> onStop, onFinish;

  void StartTalkAnimation(AudioClipID id) override { Note("start", id); }
  void StopTalkAnimation(AudioClipID id) override {
    Note("stop", id);
    if (onStop) onStop(id);
  }
  void AudioPlaybackDidFinish(AudioClipID id) override {
    Note("finish", id);
    if (onFinish) onFinish(id);
  }

 private:
  void Note(const char* what, AudioClipID id) {
    if (log) log->push_back(std::string(what) + " " + std::string(ToString(id)));
  }
};

struct SeenEvent {
  std::string event;
  std::string clip;
  int64_t frame;
};

class AudioManagerTest : public ::testing::Test {
 protected:
  // Default settings are saved first so that values left by an earlier test do not reach this
  // manager. The sink is set before the manager exists, so events from its creation are recorded
  // too.
  AudioManagerTest() {
    SettingsStore::Save({});
    previousSink_ =
        Events::SetSink([this](std::string_view event, const std::vector<EventField>& f) {
          // Stays empty for an event that has no "clip" field.
          std::string clip;
          for (auto& field : f)
            if (field.key == "clip") clip = std::get<std::string>(field.value);
          events.push_back({std::string(event), clip, engine.time().frameCount});
        });
    engine.Service<AudioService>();
    object = engine.CreateObject("AudioManager");
    manager = object->AddComponent<AudioManager>();
  }
  // The sink captures `this`, so it has to be replaced before `events` is destroyed.
  ~AudioManagerTest() override { Events::SetSink(std::move(previousSink_)); }

  static std::string FileOf(AudioClipID id) {
    return std::string(AudioClipsManager::FileName(AudioClipsManager::GetAudioClipNameForID(id)));
  }
  // Puts a clip of that length under every variant of the ID, so requests
  // find it and load nothing.
  std::shared_ptr<AudioClip> Clip(AudioClipID id, float seconds) {
    const AudioClipID one[] = {id};
    for (const auto& record : AudioClipsManager::GetDataForIDs(one)) {
      std::string file(AudioClipsManager::FileName(record.name));
      manager->clipsByName[file] = AudioClip::Create(file, seconds);
    }
    return manager->clipsByName[FileOf(id)];
  }
  // Listeners share one log, so the order of calls across several of them can be compared.
  AudioListener* Listener() {
    auto* l = engine.CreateObject("Listener")->AddComponent<AudioListener>();
    l->log = &calls;
    return l;
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(Engine::kFixedStep);
  }
  // The frame of the first such event for the clip, or -1.
  int64_t FrameOf(std::string_view event, AudioClipID id) const {
    for (auto& e : events)
      if (e.event == event && e.clip == ToString(id)) return e.frame;
    return -1;
  }
  // Gives the file name, not the ID name that FrameOf() compares, and "" when nothing is playing.
  std::string VoiceClip() const {
    auto* voice = manager->dialogsAudioSource();
    return voice && voice->isPlaying() && voice->clip() ? voice->clip()->name() : "";
  }

  // Declared before the engine, so it is constructed first and destroyed after it.
  ScopedHeadlessPlatform platform;
  Engine engine;
  GameObject* object = nullptr;
  AudioManager* manager = nullptr;
  std::vector<std::string> calls;
  std::vector<SeenEvent> events;

 private:
  Events::Sink previousSink_;
};

}  // namespace pb::test
