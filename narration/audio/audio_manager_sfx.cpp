// Clips, sound effects, music and the by-name sounds of the audio manager.
#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "framework/scene/settings_manager.h"
#include "narration/audio/audio_clips_manager.h"
#include "narration/audio/audio_manager.h"

namespace pb {

namespace {

// The tween calls the completion method by this string, so it has to match the method's name; a
// rename must change both.
constexpr const char* kFadeComplete = "FadeSoundEffectOutCompleteCallback";

void EmitSfx(std::string_view event, AudioClipID clipID) {
  Events::Emit(event, {{"clip", std::string(ToString(clipID))}});
}

}  // namespace

// The music's own volume is read first because PlayBackgroundMusic sets it to 0 and fades up to
// the remembered value; read afterwards, the fade-in would aim at 0.
void AudioManager::Start() {
  if (auto* music = backgroundMusic.get()) backgroundMusicVolume_ = music->volume();
  soundListener_ =
      PersistedSettings::OnEventUpdateSound.Add(this, [this](bool on) { OnEventUpdateSound(on); });
  musicListener_ =
      PersistedSettings::OnEventUpdateMusic.Add(this, [this](bool on) { OnEventUpdateMusic(on); });

  // The by-name sounds get their own sources: never the voice, the music or
  // the sound-effect pool, so a click cannot cut a line or the music.
  currentSfxAudioSource_ = 0;
  audioSourcesForSfx_.clear();
  for (AudioSource* source : gameObject()->GetComponents<AudioSource>()) {
    if (source == dialogsAudioSource_.get() || source == backgroundMusic.get()) continue;
    // Effects started before this point already own pool sources on the same object, and those
    // must not be shared.
    if (SlotOf(source) >= 0) continue;
    audioSourcesForSfx_.push_back(source);
  }
  // At least one source is guaranteed here, so PlaySfx has something to rotate through.
  if (audioSourcesForSfx_.empty()) {
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    audioSourcesForSfx_.push_back(source);
  }

  for (const auto& clip : audioClips)
    if (clip) clipsByName[clip->name()] = clip;

  PlayBackgroundMusic(1.2f);
}

// ---- Clips ----

namespace {
// A scene's clip list may name an ID the catalogue lacks: it is logged and
// left out, so the rest still loads.
std::vector<AudioClipID> CataloguedIDs(std::span<const AudioClipID> clipIDs) {
  // Order and duplicates are kept; only IDs without an entry drop out.
  std::vector<AudioClipID> known;
  for (AudioClipID id : clipIDs) {
    if (AudioClipsManager::HasEntry(id)) {
      known.push_back(id);
    } else {
      Log::Error("[LoadClips] no catalogue entry for clip " + std::to_string(int(id)) + ".");
    }
  }
  return known;
}
}  // namespace

// New clips go in front of the kept ones: with A and B held, appending C gives C, A, B. Without
// append both the list and the name map start empty. A clip that failed to load is stored as null
// in both, and an entry of the same file name is replaced.
void AudioManager::LoadClips(std::span<const AudioClipID> clipIDs, bool append) {
  std::vector<std::shared_ptr<AudioClip>> previous;
  if (append) {
    previous = std::move(audioClips);
  } else {
    clipsByName.clear();
  }
  std::vector<std::shared_ptr<AudioClip>> loaded;
  for (const AudioClipVariant& record : AudioClipsManager::GetDataForIDs(CataloguedIDs(clipIDs))) {
    auto clip = AudioClip::Load(record.name);
    loaded.push_back(clip);
    clipsByName[std::string(AudioClipsManager::FileName(record.name))] = clip;
  }
  loaded.insert(loaded.end(), previous.begin(), previous.end());
  audioClips = std::move(loaded);
}

// Unlike LoadClips, this skips file names already in the map and adds new clips at the end. A null
// entry counts as present, so a missing clip is not loaded again each time its effect is played.
void AudioManager::AddClips(std::span<const AudioClipID> clipIDs) {
  for (const AudioClipVariant& record : AudioClipsManager::GetDataForIDs(CataloguedIDs(clipIDs))) {
    std::string fileName(AudioClipsManager::FileName(record.name));
    if (clipsByName.contains(fileName)) continue;  // also when it holds no clip
    auto clip = AudioClip::Load(record.name);
    audioClips.push_back(clip);
    clipsByName[fileName] = clip;
  }
}

// Null means either an unknown name or a known name whose clip is missing.
std::shared_ptr<AudioClip> AudioManager::GetClip(std::string_view name) const {
  auto it = clipsByName.find(name);
  return it == clipsByName.end() ? nullptr : it->second;
}

// ---- The pool ----

int AudioManager::SlotOf(const AudioSource* source) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (source && slots_[i].source.get() == source) return int(i);
  return -1;
}

// Reuses the slot that has been idle longest, and adds a source when none is left, so the pool
// grows to the largest number of sounds in use at once. Slots whose source is gone leave the idle
// queue but stay in slots_, since other lists refer to slots by index.
std::size_t AudioManager::TakeIdleSlot() {
  while (!idleSlots_.empty()) {
    std::size_t slot = idleSlots_.front();
    idleSlots_.pop_front();
    if (slots_[slot].source) return slot;
  }
  auto* source = gameObject()->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  slots_.push_back({source, 0, false});
  return slots_.size() - 1;
}

void AudioManager::ReturnToIdle(std::size_t slot) {
  // Keeps a slot from entering the idle queue twice, which would hand one source to two starts.
  if (!slots_[slot].playing) return;
  slots_[slot].playing = false;
  std::erase(playingSlots_, slot);
  idleSlots_.push_back(slot);
  CancelVolumeTweens(slots_[slot].source.get());
}

void AudioManager::SweepSoundEffects() {
  // A copy, as returning a slot edits the list; its storage is kept between
  // frames (a nested sweep gets storage of its own).
  std::vector<std::size_t> playing = std::move(sweepScratch_);
  playing.assign(playingSlots_.begin(), playingSlots_.end());
  for (std::size_t slot : playing) {
    AudioSource* source = slots_[slot].source.get();
    if (source && !source->isPlaying()) ReturnToIdle(slot);
  }
  sweepScratch_ = std::move(playing);
}

// Returns slots in starting order, latest last, and drops outdated records on the way. An ended
// sound still counts until its slot is handed out again: a start saved as slot 2, generation 3
// goes stale when slot 2 moves to generation 4.
std::vector<std::size_t> AudioManager::LiveStartsOf(AudioClipID clipID) {
  std::vector<std::size_t> live;
  auto it = startsByID_.find(clipID);
  if (it == startsByID_.end()) return live;
  // A start is live while its source has not been handed out again.
  std::erase_if(it->second, [this](const SfxStart& s) {
    return !slots_[s.slot].source || slots_[s.slot].generation != s.generation;
  });
  for (const SfxStart& s : it->second) live.push_back(s.slot);
  return live;
}

// ---- Sound effects ----

AudioManager::SoundEffectStart AudioManager::PlaySoundEffect(AudioClipID clipID, float volume,
                                                             bool loopSound) {
  // Both checks come before a slot is taken, so a throw leaves the pool unchanged.
  if (clipID == AudioClipID::NONE)
    throw std::invalid_argument("[PlaySoundEffect] clipID must not be NONE.");
  if (!AudioClipsManager::HasEntry(clipID))
    throw std::invalid_argument("[PlaySoundEffect] clipID is an unknown ID.");
  volume = std::clamp(volume, 0.f, 1.f);

  std::size_t slot = TakeIdleSlot();
  AudioSource& source = *slots_[slot].source;
  // A volume change may have been started on this source after its last sound ended; left running,
  // it would alter the new sound's volume.
  CancelVolumeTweens(&source);
  // From here on, handles, records and fade completions of the slot's earlier starts no longer
  // match.
  ++slots_[slot].generation;

  std::string fileName(
      AudioClipsManager::FileName(AudioClipsManager::GetAudioClipNameForID(clipID)));
  // Loads the clip on first use. If it is missing, the source gets a null clip and the start is
  // still recorded.
  if (!clipsByName.contains(fileName)) {
    const AudioClipID one[] = {clipID};
    AddClips(one);
  }
  source.SetClip(GetClip(fileName));
  source.SetVolume(volume);
  source.SetLoop(loopSound);
  source.SetPlayOnAwake(false);
  source.Play();
  // With sound off the effect still starts, only muted, so OnEventUpdateSound can make it audible
  // partway through.
  source.SetMute(!SoundOn());

  startsByID_[clipID].push_back({slot, slots_[slot].generation});
  everStarted_.insert(clipID);
  slots_[slot].playing = true;
  playingSlots_.push_back(slot);
  Events::Emit("sfx",
               {{"clip", std::string(ToString(clipID))}, {"volume", volume}, {"loop", loopSound}});
  return {clipID, slot, slots_[slot].generation};
}

void AudioManager::PlaySoundEffect(int clipID, float volume, bool loopSound) {
  PlaySoundEffect(AudioClipID(clipID), volume, loopSound);
}

void AudioManager::StopSlot(std::size_t slot) {
  if (AudioSource* source = slots_[slot].source.get()) source->Stop();
  // Needed besides the cancel in ReturnToIdle, which returns early when the slot is no longer
  // marked as playing.
  CancelVolumeTweens(slots_[slot].source.get());
  ReturnToIdle(slot);
}

void AudioManager::StopSoundEffect(AudioClipID clipID) {
  auto live = LiveStartsOf(clipID);
  if (live.empty()) return;
  for (std::size_t slot : live) StopSlot(slot);
  EmitSfx("sfx_stop", clipID);
}

void AudioManager::StopSoundEffect(int clipID) { StopSoundEffect(AudioClipID(clipID)); }

void AudioManager::StopSoundEffect(const SoundEffectStart& start) {
  // A default-constructed start has the ID NONE and is ignored, so callers may pass one that was
  // never filled.
  if (start.clipID == AudioClipID::NONE || start.slot >= slots_.size()) return;
  const SfxSlot& slot = slots_[start.slot];
  if (!slot.source || !slot.playing || slot.generation != start.generation) return;
  StopSlot(start.slot);
  EmitSfx("sfx_stop", start.clipID);
}

void AudioManager::StopSoundEffect(AudioSource* source) {
  if (!source) return;
  int slot = SlotOf(source);
  // Pool sources go back to the idle queue; any other source is only stopped and loses its tweens.
  // No stop event is sent here, as the clip ID is not known.
  if (slot >= 0) {
    StopSlot(std::size_t(slot));
  } else {
    source->Stop();
    CancelVolumeTweens(source);
  }
}

bool AudioManager::IsSoundEffectPlaying(AudioClipID clipID) const {
  return everStarted_.contains(clipID);
}

void AudioManager::FadeSoundEffectOut(AudioClipID clipID, float time) {
  for (std::size_t slot : LiveStartsOf(clipID)) {
    FadeSoundEffectOutParams params;
    params.clipID = clipID;
    params.source = slots_[slot].source;
    // Lets the completion tell whether the source still carries this start or has since been given
    // to another.
    params.generation = slots_[slot].generation;
    StartVolumeTween(*slots_[slot].source, 0, time, params);
  }
}

// The clip ID stays NONE, so the completion stops the source without sending a stop event. For a
// source outside the pool the generation stays 0 and is not compared.
void AudioManager::FadeSoundEffectOut(AudioSource* source, float time) {
  if (!source) return;
  FadeSoundEffectOutParams params;
  params.source = source;
  int slot = SlotOf(source);
  if (slot >= 0) params.generation = slots_[std::size_t(slot)].generation;
  StartVolumeTween(*source, 0, time, params);
}

void AudioManager::FadeAllSoundEffectsOut() {
  std::vector<std::size_t> playing = playingSlots_;
  for (std::size_t slot : playing)
    if (AudioSource* source = slots_[slot].source.get()) FadeSoundEffectOut(source, 0.5f);
}

void AudioManager::ChangeSoundEffectVolume(AudioClipID clipID, float newVolume, float time) {
  auto live = LiveStartsOf(clipID);
  if (live.empty()) return;
  // No completion: the sound keeps playing.
  StartVolumeTween(*slots_[live.back()].source, std::clamp(newVolume, 0.f, 1.f), time, {});
}

// Runs at the end of every tween made by TweenVolume. Volume changes and music fades pass no
// source, so for them only the carrier is removed.
void AudioManager::FadeSoundEffectOutCompleteCallback(Value theParams) {
  FadeSoundEffectOutParams params;
  try {
    params = theParams.As<FadeSoundEffectOutParams>();
  } catch (const std::invalid_argument&) {
    Log::Warning("[FadeSoundEffectOutCompleteCallback] theParams is no FadeSoundEffectOutParams.");
    return;
  }
  // Stops the very source that was faded, and only if it still carries the
  // start that was faded.
  if (AudioSource* source = params.source.get()) {
    int slot = SlotOf(source);
    // If slot 2 was faded at generation 3 and now stands at 4, the new sound is left alone.
    bool sameStart = slot < 0 || slots_[std::size_t(slot)].generation == params.generation;
    if (sameStart) {
      StopSoundEffect(source);
      if (params.clipID != AudioClipID::NONE) EmitSfx("sfx_stop", params.clipID);
    }
  }
  StopCarrier(params.tweenObject);
}

// ---- Volume tweens ----

GameObject* AudioManager::TweenVolume(AudioSource& source, float volume, float time,
                                      FadeSoundEffectOutParams params) {
  // The carrier goes into the record so that the completion can find and destroy it.
  GameObject* carrier = engine().CreateObject("AudioVolumeTween");
  params.tweenObject = carrier;
  std::string name = source.clip() ? source.clip()->name() : std::string();
  tween::volumeTo(carrier, &source, volume)
      .time(time)
      .ease(Ease::Linear)
      .name(name)
      .onComplete(gameObject(), kFadeComplete, MakeRecord(params))
      .start();
  return carrier;
}

GameObject* AudioManager::StartVolumeTween(AudioSource& source, float volume, float time,
                                           FadeSoundEffectOutParams params) {
  GameObject* carrier = TweenVolume(source, volume, time, params);
  volumeTweens_.push_back({&source, carrier});
  // Entries whose carrier or source is gone are cleared here, so the list does not keep finished
  // tweens.
  std::erase_if(volumeTweens_, [](const VolumeTween& t) { return !t.carrier || !t.source; });
  return carrier;
}

// An empty reference does nothing, so callers need not check whether a tween is running.
void AudioManager::StopCarrier(const Ref<GameObject>& carrier) {
  if (GameObject* object = carrier.get()) {
    tween::Stop(object);
    engine().Destroy(object);
  }
}

void AudioManager::CancelVolumeTweens(const AudioSource* source) {
  if (!source) return;
  std::erase_if(volumeTweens_, [&](const VolumeTween& t) {
    if (!t.carrier || !t.source) return true;
    if (t.source.get() != source) return false;
    StopCarrier(t.carrier);
    return true;
  });
}

// ---- Music ----

void AudioManager::PlayBackgroundMusic(float time) {
  AudioSource* music = backgroundMusic.get();
  if (!music || !music->clip()) return;
  StopCarrier(musicTween_);
  music->Play();
  music->SetVolume(0);
  musicTween_ = TweenVolume(*music, backgroundMusicVolume_, time, {});
  music->SetMute(!MusicOn());
  Events::Emit("music", {{"action", "play"}, {"time", time}});
}

void AudioManager::StopBackgroundMusic(float time) {
  AudioSource* music = backgroundMusic.get();
  if (!music || !music->clip()) return;
  StopCarrier(musicTween_);
  // The tween names no source to stop, so its completion only removes the carrier.
  musicTween_ = TweenVolume(*music, 0, time, {});
  Events::Emit("music", {{"action", "stop"}, {"time", time}});
}

// ---- Settings ----

void AudioManager::OnEventUpdateMusic(bool value) {
  if (AudioSource* music = backgroundMusic.get()) music->SetMute(!value);
}

void AudioManager::OnEventUpdateSound(bool value) {
  Log::Info(value ? "sound unmuted" : "sound muted");
  // Idle pool and by-name sources are passed over; they take the setting when they next play.
  for (std::size_t slot : playingSlots_)
    if (AudioSource* source = slots_[slot].source.get()) source->SetMute(!value);
  if (AudioSource* voice = dialogsAudioSource_.get()) voice->SetMute(!value);
  for (const auto& ref : audioSourcesForSfx_)
    if (AudioSource* source = ref.get(); source && source->isPlaying()) source->SetMute(!value);
}

// ---- By name ----

void AudioManager::RunAudio(const std::string& name, float delay, bool /*waitToFinish*/) {
  // With sound off nothing is started, so turning sound on later does not bring this one back.
  // PlaySfx reads the setting again after the delay.
  if (SoundOn()) StartRoutine(PlaySfxIE(name, delay, false));
}

// The name is taken by value because the coroutine can outlive the caller's string. The clip is
// looked up and held before the wait, so a LoadClips in between cannot take it away.
Routine AudioManager::PlaySfxIE(std::string sampleName, float delay, bool /*waitToFinish*/) {
  auto clip = GetClip(sampleName);
  if (!clip) {
    co_await nextFrame();
    co_return;
  }
  if (delay > 0) co_await wait(delay);
  PlaySfx(clip);
}

void AudioManager::PlaySfx(const std::shared_ptr<AudioClip>& clip) {
  if (audioSourcesForSfx_.empty()) return;
  // Sources take turns: with three, the order is 0, 1, 2, 0, and the fourth sound replaces
  // whatever source 0 still plays. The index moves on before the null check, so a lost source
  // costs one sound and does not block the rotation.
  currentSfxAudioSource_ %= int(audioSourcesForSfx_.size());
  AudioSource* source = audioSourcesForSfx_[std::size_t(currentSfxAudioSource_)].get();
  currentSfxAudioSource_ = (currentSfxAudioSource_ + 1) % int(audioSourcesForSfx_.size());
  if (!source) return;
  source->SetClip(clip);
  source->Play();
  source->SetMute(!SoundOn());
}

}  // namespace pb
