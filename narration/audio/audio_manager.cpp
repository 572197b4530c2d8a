/*
 * Plays dialog items one at a time through a single audio source, with a waiting queue for each of
 * three priorities. PlayDialog checks a request, stops what it outranks and then only queues it;
 * Update later calls StepVoice, which starts the item, walks through its clips and pauses, and
 * goes on to the next. The current item, its priority and the pausing flag describe what plays,
 * and priority None means idle. Listeners are called in the middle of these steps and may call
 * back in, so current_ is compared again after they have been told.
 */
#include "narration/audio/audio_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/scene/settings_manager.h"
#include "narration/audio/audio_clips_manager.h"

namespace pb {

namespace {

// Queues are indexed by the priority's number, so None (-1) and Count (3) must be refused before
// any indexing.
bool HasQueue(AudioDialogPriority priority) {
  return priority == AudioDialogPriority::Low || priority == AudioDialogPriority::Medium ||
         priority == AudioDialogPriority::High;
}

void EmitDialog(std::string_view event, const AudioItem& item, AudioDialogPriority priority) {
  Events::Emit(event, {{"clip", std::string(ToString(item.clipIDs.front()))},
                       {"priority", std::string(ToString(priority))}});
}

}  // namespace

// Only the clip lists and the music are copied. The bases are built afresh, and nothing queued or
// playing is carried over.
AudioManager::AudioManager(const AudioManager& other)
    : Component(other),
      Singleton<AudioManager>(),
      ISceneAudio(),
      audioClips(other.audioClips),
      clipsByName(other.clipsByName),
      backgroundMusic(other.backgroundMusic) {}

void AudioManager::Describe(ClassBuilder<AudioManager>& c) {
  c.method("FadeSoundEffectOutCompleteCallback", &AudioManager::FadeSoundEffectOutCompleteCallback);
  c.method("OnEventUpdateMusic", &AudioManager::OnEventUpdateMusic);
  c.method("OnEventUpdateSound", &AudioManager::OnEventUpdateSound);
}

void AudioManager::Awake() {
  Publish(this);
  SceneAudio::Register(this);
  dialogsAudioSource_ = gameObject()->AddComponent<AudioSource>();
  dialogsAudioSource_->SetPlayOnAwake(false);
}

void AudioManager::OnDestroy() {
  PersistedSettings::OnEventUpdateSound.Remove(soundListener_);
  PersistedSettings::OnEventUpdateMusic.Remove(musicListener_);
  SceneAudio::Unregister(this);
  // Teardown tells no listener.
  for (auto& queue : dialogs_) queue.clear();
  current_.reset();
  currentPriority_ = AudioDialogPriority::None;
  for (auto& t : volumeTweens_) StopCarrier(t.carrier);
  volumeTweens_.clear();
  StopCarrier(musicTween_);
}

void AudioManager::Update() {
  StepVoice();
  SweepSoundEffects();
}

bool AudioManager::SoundOn() {
  // Without a settings manager instance, the answer comes straight from the store.
  if (auto* settings = SettingsManager::Instance()) return settings->HasSound();
  return SettingsStore::HasSound();
}

bool AudioManager::MusicOn() {
  if (auto* settings = SettingsManager::Instance()) return settings->HasMusic();
  return SettingsStore::HasMusic();
}

std::deque<std::shared_ptr<AudioItem>>& AudioManager::QueueOf(AudioDialogPriority priority) {
  return dialogs_[std::size_t(priority)];
}

// ---- Requests ----

bool AudioManager::PlayDialog(AudioClipID clipID, float volume,
                              IAudioCallbackTarget* callbackTarget,
                              IAudioAnimationTarget* animationTarget, AudioDialogPriority priority,
                              bool interruptCurrent) {
  // The pause after an item's last clip is never read, so this 0 has no effect.
  const AudioClipID ids[] = {clipID};
  const float pauses[] = {0.f};
  return PlayDialog(ids, pauses, volume, callbackTarget, animationTarget, priority,
                    interruptCurrent);
}

bool AudioManager::PlayDialog(std::span<const AudioClipID> clipIDs,
                              std::span<const float> pausesAfterClips, float volume,
                              IAudioCallbackTarget* callbackTarget,
                              IAudioAnimationTarget* animationTarget, AudioDialogPriority priority,
                              bool interruptCurrent) {
  // Everything is checked before anything is stopped.
  if (clipIDs.empty()) throw std::invalid_argument("[PlayDialog] clipIDs has no elements.");
  // Three clips need at least two pauses: 2 + 1 passes, 1 + 1 throws. Adding on the left avoids
  // subtracting from an unsigned size.
  if (pausesAfterClips.size() + 1 < clipIDs.size())
    throw std::invalid_argument("[PlayDialog] pausesAfterClips has too few elements.");
  for (AudioClipID id : clipIDs) {
    if (!AudioClipsManager::HasEntry(id))
      throw std::invalid_argument("[PlayDialog] clipIDs contains an unknown ID.");
  }
  if (!HasQueue(priority))
    throw std::invalid_argument("[PlayDialog] priority must be Low, Medium or High.");

  // A refused request is not queued. While idle the current priority is -1, so every valid request
  // passes.
  if (priority < currentPriority_) return false;
  if (interruptCurrent) StopCurrentDialog();

  AddClips(clipIDs);
  auto item = std::make_shared<AudioItem>();
  item->clipIDs.assign(clipIDs.begin(), clipIDs.end());
  item->pausesAfterClips.assign(pausesAfterClips.begin(), pausesAfterClips.end());
  item->volume = volume;
  item->callbackTarget = callbackTarget;
  item->animationTarget = animationTarget;
  // Clips are looked up now, one for each ID in the same order, so one index serves both lists. A
  // clip that can't be found is stored as null.
  for (AudioClipID id : clipIDs) item->clips.push_back(FindClipForID(id));

  // Placed by what plays after the stops above.
  if (currentPriority_ == AudioDialogPriority::High) {
    // Only a High request gets here, as lower ones were refused above. It replaces the High item
    // that is playing instead of waiting behind it.
    StopCurrentDialog();
  } else if (currentPriority_ < priority) {
    // Saved because the stop resets the priority to None. If High interrupts Medium (1), the stop
    // empties the Medium queue and the loop empties Low (0). From idle the saved value is -1, so
    // the loop does nothing and waiting items stay.
    AudioDialogPriority stopped = currentPriority_;
    StopCurrentDialog();
    for (int p = 0; p < int(stopped); ++p) dialogs_[std::size_t(p)].clear();
  }
  // A Low or Medium request equal to the current priority takes neither branch and waits its turn
  // here; StepVoice does the starting.
  QueueOf(priority).push_back(std::move(item));
  return true;
}

std::shared_ptr<AudioClip> AudioManager::FindClipForID(AudioClipID clipID) {
  std::string fileName(
      AudioClipsManager::FileName(AudioClipsManager::GetAudioClipNameForID(clipID)));
  auto it = clipsByName.find(fileName);
  // Only an absent key triggers loading. A key already held with a null clip is logged and gives
  // null.
  if (it == clipsByName.end()) {
    const AudioClipID one[] = {clipID};
    AddClips(one);
    it = clipsByName.find(fileName);
  }
  if (it != clipsByName.end() && it->second) return it->second;
  LogMissingClip(fileName);
  return nullptr;
}

void AudioManager::LogMissingClip(std::string_view fileName) const {
  Log::Warning("clip for \"" + std::string(fileName) + "\" is null.");
  for (const auto& [name, clip] : clipsByName)
    Log::Warning("clipsByName: " + name + " -> " + (clip ? clip->ToString() : std::string()));
}

// ---- Stops and listeners ----

void AudioManager::TellItemOver(AudioItem& item, bool stopped) {
  if (item.listenersTold) return;
  // Set before any call goes out, so a listener that stops this same item cannot cause a second
  // round of calls.
  item.listenersTold = true;
  Events::Emit("dialog_end", {{"clip", std::string(ToString(item.clipIDs.front()))},
                              {"priority", std::string(ToString(currentPriority_))},
                              {"stopped", stopped}});
  AudioClipID first = item.clipIDs.front();
  if (auto* target = item.animationTarget.get()) target->StopTalkAnimation(first);
  // The handle is read only now, so a target cleared by the animation listener is not called.
  if (auto* target = item.callbackTarget.get()) target->AudioPlaybackDidFinish(first);
}

void AudioManager::GoIdle() {
  current_.reset();
  isPausingAfterClip_ = false;
  currentPriority_ = AudioDialogPriority::None;
}

void AudioManager::StopCurrentDialog() {
  if (currentPriority_ == AudioDialogPriority::None) return;
  // This shared copy keeps the item alive when a listener's own stop resets current_.
  std::shared_ptr<AudioItem> item = current_;
  AudioDialogPriority priority = currentPriority_;
  if (auto* source = dialogsAudioSource_.get()) source->Stop();
  TellItemOver(*item, true);
  // A listener may already have stopped this item (or started the next).
  if (current_ != item) return;
  // Runs after the listeners, so anything they have added to this queue by now is dropped as well.
  QueueOf(priority).clear();
  GoIdle();
}

void AudioManager::StopDialog(AudioClipID clipID) {
  // An item is known by its first clip only, and a match also empties the queue of its priority.
  // Waiting items are not searched.
  if (current_ && current_->clipIDs.front() == clipID) StopCurrentDialog();
}

bool AudioManager::PlayDialogLine(int clipID, float volume, int priority, bool interruptCurrent) {
  // The plain numbers are cast unchecked; PlayDialog throws for an unknown ID or priority.
  return PlayDialog(AudioClipID(clipID), volume, nullptr, nullptr, AudioDialogPriority(priority),
                    interruptCurrent);
}

void AudioManager::StopDialogLine(int clipID) { StopDialog(AudioClipID(clipID)); }

template <class Visit>
void AudioManager::ForEachDialogItem(Visit visit) {
  if (current_) visit(*current_);
  for (auto& queue : dialogs_)
    for (auto& item : queue) visit(*item);
}

// Drops just this listener from the playing and waiting items; they still play, and their
// animation targets are still told.
void AudioManager::ClearCallbackTarget(IAudioCallbackTarget* target) {
  ForEachDialogItem([target](AudioItem& item) {
    if (item.callbackTarget.get() == target) item.callbackTarget.Reset();
  });
}

void AudioManager::ClearAnimationTarget(IAudioAnimationTarget* target) {
  ForEachDialogItem([target](AudioItem& item) {
    if (item.animationTarget.get() == target) item.animationTarget.Reset();
  });
}

bool AudioManager::IsCurrentOrQueued(AudioClipID clipID) const {
  if (current_ && current_->clipIDs.front() == clipID) return true;
  for (const auto& queue : dialogs_)
    for (const auto& item : queue)
      if (item->clipIDs.front() == clipID) return true;
  return false;
}

float AudioManager::GetDurationForClipID(AudioClipID clipID) const {
  // Tested first because the name lookup throws for an ID without an entry.
  if (!AudioClipsManager::HasEntry(clipID)) return 0;
  auto clip =
      GetClip(AudioClipsManager::FileName(AudioClipsManager::GetAudioClipNameForID(clipID)));
  return clip ? clip->length() : 0.f;
}

// ---- The per-frame step ----

void AudioManager::StartItem(std::shared_ptr<AudioItem> item, AudioDialogPriority priority) {
  current_ = std::move(item);
  currentPriority_ = priority;
  isPausingAfterClip_ = false;
  // A second owner, so the event and the listener call below can use the item even if current_
  // changes meanwhile.
  std::shared_ptr<AudioItem> started = current_;
  PlayNextClipInCurrentItem();
  EmitDialog("dialog_start", *started, priority);
  if (auto* target = started->animationTarget.get())
    target->StartTalkAnimation(started->clipIDs.front());
}

void AudioManager::PlayNextClipInCurrentItem() {
  AudioItem& item = *current_;
  // Advanced before use, so the field names the clip now playing and, once that ends, the pause
  // that follows it.
  ++item.currentlyPlayedClipIndex;
  AudioSource* source = dialogsAudioSource_.get();
  if (!source) return;
  source->SetClip(item.clips[std::size_t(item.currentlyPlayedClipIndex)]);
  source->SetVolume(item.volume);
  source->Play();
  // With sound off the clip still runs, muted, so the item keeps its timing.
  source->SetMute(!SoundOn());
}

void AudioManager::StepVoice() {
  if (currentPriority_ == AudioDialogPriority::None) {
    // The search goes from High down to Low and starts at most one item per step.
    for (int p = int(AudioDialogPriority::High); p >= 0; --p) {
      auto& queue = dialogs_[std::size_t(p)];
      if (queue.empty()) continue;
      auto item = std::move(queue.front());
      queue.pop_front();
      StartItem(std::move(item), AudioDialogPriority(p));
      return;
    }
    return;
  }

  AudioItem& item = *current_;
  std::size_t index = std::size_t(item.currentlyPlayedClipIndex);
  if (isPausingAfterClip_) {
    // The index still names the clip that ended, so this is the pause after it.
    if (Time::time() - pauseStartTime_ >= double(item.pausesAfterClips[index])) {
      isPausingAfterClip_ = false;
      PlayNextClipInCurrentItem();
    }
    return;
  }
  AudioSource* source = dialogsAudioSource_.get();
  // Without a source a clip counts as ended, so the item still runs through and its listeners are
  // told.
  if (source && source->isPlaying()) return;

  if (index + 1 < item.clipIDs.size()) {
    // A pause of zero or less starts the next clip within this same step.
    if (item.pausesAfterClips[index] > 0) {
      isPausingAfterClip_ = true;
      pauseStartTime_ = Time::time();
    } else {
      PlayNextClipInCurrentItem();
    }
    return;
  }

  // The item is over. The waiting items are counted before the listeners
  // run, so a same-priority request made by them waits for the next step.
  std::shared_ptr<AudioItem> finished = current_;
  AudioDialogPriority priority = currentPriority_;
  std::size_t waiting = QueueOf(priority).size();
  TellItemOver(*finished, false);
  if (current_ != finished) return;  // a listener stopped it or pre-empted it
  auto& queue = QueueOf(priority);
  // If nothing waited and a listener has just added an item, waiting is 0: the manager goes idle,
  // and the next step chooses among all queues. Otherwise the next item follows at once, without
  // passing through None. The queue is tested again because a listener may have changed it.
  if (waiting > 0 && !queue.empty()) {
    auto next = std::move(queue.front());
    queue.pop_front();
    StartItem(std::move(next), priority);
  } else {
    GoIdle();
  }
}

}  // namespace pb
