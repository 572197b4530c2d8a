#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace pb {

class AudioSource;

// The audio clock: in the Audio phase of every frame it moves each playing
// source on by the game time that passed since it was last moved (sources
// started this frame do not move), stops a one-shot source that reached its
// clip's end and wraps a looping one. A clip of length L started at game time
// t therefore stops in the first frame whose game time is at least t + L,
// the same frame in which a routine's wait(L) started at t resumes; this is
// the same in every backend.
class AudioService : public EngineService {
 public:
  explicit AudioService(Engine& engine);
  ~AudioService() override;

  void Tick(FramePhase phase, double dt) override;
  void OnSceneUnloaded() override;

  // The backend that renders sound; null puts the silent one back.
  void SetMixer(std::unique_ptr<AudioMixer> mixer);
  AudioMixer& mixer() { return *mixer_; }

  // Game time now, the clock of the sources.
  double now() const;

  // Called by sources while they play.
  void Track(AudioSource& source);
  void Untrack(AudioSource& source);

 private:
  Engine& engine_;
  std::unique_ptr<AudioMixer> mixer_;
  std::vector<Ref<AudioSource>> playing_;
  std::vector<Ref<AudioSource>> walk_;  // kept for its storage
};

}  // namespace pb
