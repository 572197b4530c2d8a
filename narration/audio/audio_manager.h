#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "framework/scene/scene_audio.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_callback_target.h"
#include "narration/audio/audio_clip_id.h"
#include "narration/audio/audio_dialog_priority.h"

namespace pb {

// One accepted voice request. Owned by the audio manager; scene code only
// reads it through currentAudioItem().
struct AudioItem {
  std::vector<AudioClipID> clipIDs;
  std::vector<std::shared_ptr<AudioClip>> clips;  // null where the clip is missing
  std::vector<float> pausesAfterClips;
  int currentlyPlayedClipIndex = -1;
  float volume = 1;
  Ref<IAudioCallbackTarget> callbackTarget;
  Ref<IAudioAnimationTarget> animationTarget;

  // The listeners have been told that the item is over (they are told once).
  bool listenersTold = false;
};

// The scene's sound hub: voice lines in three queues by priority on one
// voice source, sound effects on a pool of sources, the background music and
// the clips played by name from scene data. One per scene.
class AudioManager : public Component, public Singleton<AudioManager>, public ISceneAudio {
  PB_COMPONENT(AudioManager, Component)
 public:
  AudioManager() = default;
  AudioManager(const AudioManager& other);

  static void Describe(ClassBuilder<AudioManager>& c);

  // The completion argument of volume tweens.
  struct FadeSoundEffectOutParams {
    AudioClipID clipID = AudioClipID::NONE;
    Ref<AudioSource> source;
    uint64_t generation = 0;  // the start of `source` that was faded
    Ref<GameObject> tweenObject;
  };

  // ---- Scene data ----
  // The by-name clips; replaced by the loaded clips when clips are loaded.
  std::vector<std::shared_ptr<AudioClip>> audioClips;
  // Every loaded clip under its file name; an entry may be null (missing).
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clipsByName;
  Ref<AudioSource> backgroundMusic;

  // ---- Voice lines ----
  // Throws std::invalid_argument (nothing changes) for no IDs, too few
  // pauses, NONE or unknown IDs, or a priority that has no queue. False when
  // a higher priority plays. The item starts at the manager's next step.
  bool PlayDialog(std::span<const AudioClipID> clipIDs, std::span<const float> pausesAfterClips,
                  float volume, IAudioCallbackTarget* callbackTarget,
                  IAudioAnimationTarget* animationTarget, AudioDialogPriority priority,
                  bool interruptCurrent);
  bool PlayDialog(AudioClipID clipID, float volume, IAudioCallbackTarget* callbackTarget,
                  IAudioAnimationTarget* animationTarget, AudioDialogPriority priority,
                  bool interruptCurrent);
  void StopCurrentDialog();
  void StopDialog(AudioClipID clipID);
  void ClearCallbackTarget(IAudioCallbackTarget* target);
  void ClearAnimationTarget(IAudioAnimationTarget* target);
  const AudioItem* currentAudioItem() const { return current_.get(); }
  AudioDialogPriority currentPriority() const { return currentPriority_; }
  // The item of that first clip ID is playing or waiting in a queue.
  bool IsCurrentOrQueued(AudioClipID clipID) const;
  // Length of the clip a request would now use; 0 when not loaded.
  float GetDurationForClipID(AudioClipID clipID) const;
  AudioSource* dialogsAudioSource() const { return dialogsAudioSource_.get(); }

  // ---- Clips ----
  void LoadClips(std::span<const AudioClipID> clipIDs, bool append);
  void AddClips(std::span<const AudioClipID> clipIDs);
  std::shared_ptr<AudioClip> GetClip(std::string_view name) const;

  // ---- Sound effects ----
  // One start of a sound effect, so that its starter can stop just that one.
  struct SoundEffectStart {
    AudioClipID clipID = AudioClipID::NONE;
    std::size_t slot = 0;
    uint64_t generation = 0;
  };
  // Throws std::invalid_argument for NONE or an unknown ID.
  SoundEffectStart PlaySoundEffect(AudioClipID clipID, float volume, bool loopSound);
  // Every sound still playing from a start under that ID.
  void StopSoundEffect(AudioClipID clipID);
  // Only that start, while its source still plays it; the same ID's other
  // starts go on.
  void StopSoundEffect(const SoundEffectStart& start);
  void StopSoundEffect(AudioSource* source);
  // Once started under that ID in this scene, whether or not it still sounds.
  bool IsSoundEffectPlaying(AudioClipID clipID) const;
  void FadeSoundEffectOut(AudioClipID clipID, float time);
  void FadeSoundEffectOut(AudioSource* source, float time);
  void FadeAllSoundEffectsOut() override;
  // Goes to the latest sound started under that ID.
  void ChangeSoundEffectVolume(AudioClipID clipID, float newVolume, float time = 0.22f);
  void FadeSoundEffectOutCompleteCallback(Value theParams);

  // ---- Music ----
  void PlayBackgroundMusic(float time = 1.2f);
  void StopBackgroundMusic(float time) override;
  void StopBackgroundMusic() { StopBackgroundMusic(0.5f); }

  // ---- By name ----
  void RunAudio(const std::string& name, float delay, bool waitToFinish) override;
  Routine PlaySfxIE(std::string sampleName, float delay, bool waitToFinish);
  void PlaySfx(const std::shared_ptr<AudioClip>& clip);
  const std::vector<Ref<AudioSource>>& audioSourcesForSfx() const { return audioSourcesForSfx_; }

  // ---- Settings listeners ----
  void OnEventUpdateMusic(bool value);
  void OnEventUpdateSound(bool value);

  // ISceneAudio, for the scene layer.
  void PlaySoundEffect(int clipID, float volume, bool loopSound) override;
  void StopSoundEffect(int clipID) override;
  bool PlayDialogLine(int clipID, float volume, int priority, bool interruptCurrent) override;
  void StopDialogLine(int clipID) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // A pooled sound-effect source; `generation` counts its hand-outs.
  struct SfxSlot {
    Ref<AudioSource> source;
    uint64_t generation = 0;
    bool playing = false;
  };
  struct SfxStart {
    std::size_t slot;
    uint64_t generation;
  };
  struct VolumeTween {
    Ref<AudioSource> source;
    Ref<GameObject> carrier;
  };

  // Voice.
  void StepVoice();
  void StartItem(std::shared_ptr<AudioItem> item, AudioDialogPriority priority);
  void PlayNextClipInCurrentItem();
  void TellItemOver(AudioItem& item, bool stopped);
  void GoIdle();
  std::deque<std::shared_ptr<AudioItem>>& QueueOf(AudioDialogPriority priority);
  std::shared_ptr<AudioClip> FindClipForID(AudioClipID clipID);
  void LogMissingClip(std::string_view fileName) const;

  // The playing item, then every waiting one.
  template <class Visit>
  void ForEachDialogItem(Visit visit);

  // Sound effects.
  void SweepSoundEffects();
  std::size_t TakeIdleSlot();
  void ReturnToIdle(std::size_t slot);
  std::vector<std::size_t> LiveStartsOf(AudioClipID clipID);
  int SlotOf(const AudioSource* source) const;
  void StopSlot(std::size_t slot);
  // A linear volume tween on a carrier object of its own; its completion
  // stops what `params` names and destroys the carrier.
  GameObject* TweenVolume(AudioSource& source, float volume, float time,
                          FadeSoundEffectOutParams params);
  // The same, for a sound effect: kept so a stop can cancel it.
  GameObject* StartVolumeTween(AudioSource& source, float volume, float time,
                               FadeSoundEffectOutParams params);
  void CancelVolumeTweens(const AudioSource* source);
  void StopCarrier(const Ref<GameObject>& carrier);

  static bool SoundOn();
  static bool MusicOn();

  // Voice state.
  std::array<std::deque<std::shared_ptr<AudioItem>>, 3> dialogs_;
  std::shared_ptr<AudioItem> current_;
  AudioDialogPriority currentPriority_ = AudioDialogPriority::None;
  Ref<AudioSource> dialogsAudioSource_;
  bool isPausingAfterClip_ = false;
  double pauseStartTime_ = 0;

  // Sound-effect state.
  float backgroundMusicVolume_ = 1;
  std::vector<SfxSlot> slots_;
  std::deque<std::size_t> idleSlots_;
  std::vector<std::size_t> playingSlots_;
  std::vector<std::size_t> sweepScratch_;  // SweepSoundEffects' copy, kept for its storage
  std::map<AudioClipID, std::vector<SfxStart>> startsByID_;
  std::set<AudioClipID> everStarted_;
  std::vector<VolumeTween> volumeTweens_;
  Ref<GameObject> musicTween_;

  std::vector<Ref<AudioSource>> audioSourcesForSfx_;
  int currentSfxAudioSource_ = 0;

  uint64_t soundListener_ = 0;
  uint64_t musicListener_ = 0;
};

}  // namespace pb
