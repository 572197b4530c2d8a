/*
 * Plays audio sources through SDL_mixer, giving each source a voice with its own channel, keyed by
 * the source's address. Open has to succeed before Play or Update does anything. Play converts the
 * clip to the device's format and starts it at the source's time, Changed carries over volume and
 * looping, and Stop gives the channel back. Update has to run regularly, since it restarts loops
 * that began partway through a clip.
 */
#include "engine/backend/sdl/sdl_audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/sdl/quiet_stderr.h"
#include "engine/core/log.h"

namespace pb {

SdlAudioMixer::SdlAudioMixer() = default;

bool SdlAudioMixer::Open(int frequency, int channels, int chunkSize) {
  int opened;
  {
    // The scope ends before the warning below, which would otherwise be silenced too.
    QuietStderr quiet;
    opened = Mix_OpenAudio(frequency, AUDIO_S16SYS, channels, chunkSize);
  }
  if (opened != 0) {
    Log::Warning(std::string("No sound device: the game runs silent (") + Mix_GetError() + ").");
    return false;
  }
  int queriedChannels = 0;
  // The device may settle on other values than those asked for; conversion and seeking use these.
  Mix_QuerySpec(&frequency_, &format_, &queriedChannels);
  channels_ = queriedChannels;
  allocated_ = Mix_AllocateChannels(16);
  open_ = true;
  return true;
}

SdlAudioMixer::~SdlAudioMixer() {
  if (!open_) return;
  // The mixer reads straight from the voices' buffers, so playback ends before they are freed.
  Mix_HaltChannel(-1);
  voices_.clear();
  Mix_CloseAudio();
}

std::shared_ptr<const SdlAudioMixer::Converted> SdlAudioMixer::Convert(
    const std::shared_ptr<AudioClip>& clip) {
  // Entries are keyed by address, so those of dead clips go before a new clip can match one.
  // Samples are held weakly: voices playing the same clip share one copy, which is freed with the
  // last of them.
  std::erase_if(converted_, [](auto& e) { return e.second.clip.expired(); });
  auto& entry = converted_[clip.get()];
  if (entry.clip.lock() == clip)
    if (auto cached = entry.samples.lock()) return cached;
  entry.clip = clip;

  auto out = std::make_shared<Converted>();
  out->bytesPerFrame = int(SDL_AUDIO_BITSIZE(format_) / 8) * channels_;
  const auto& samples = clip->samples();
  if (!samples.empty()) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip->channels()), clip->frequency(), format_,
                          Uint8(channels_), frequency_) < 0) {
      Log::Warning("Cannot convert " + clip->ToString() + ": " + SDL_GetError());
    } else {
      size_t inBytes = samples.size() * sizeof(int16_t);
      // SDL converts in place, so the buffer needs room for the largest intermediate size, not
      // just the input.
      std::vector<uint8_t> buffer(inBytes * size_t(std::max(cvt.len_mult, 1)));
      std::memcpy(buffer.data(), samples.data(), inBytes);
      cvt.buf = buffer.data();
      cvt.len = int(inBytes);
      if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Cannot convert " + clip->ToString() + ": " + SDL_GetError());
        buffer.clear();
      } else {
        buffer.resize(cvt.needed ? size_t(cvt.len_cvt) : inBytes);
      }
      out->bytes = std::move(buffer);
    }
  }
  entry.samples = out;
  return out;
}

int SdlAudioMixer::FreeChannel() {
  // A voice keeps its channel until Stop, even once its sound has ended, so use is judged by
  // voices_ and not by what is playing. With all 16 taken, the count doubles and the second call
  // returns 16.
  std::vector<bool> used(size_t(allocated_), false);
  for (auto& [source, voice] : voices_)
    if (voice.channel >= 0 && voice.channel < allocated_) used[size_t(voice.channel)] = true;
  for (int i = 0; i < allocated_; ++i)
    if (!used[size_t(i)]) return i;
  allocated_ = Mix_AllocateChannels(allocated_ * 2);
  return FreeChannel();
}

void SdlAudioMixer::Start(Voice& voice, double from, bool wholeLoop) {
  Mix_HaltChannel(voice.channel);
  voice.fullPass = wholeLoop;
  if (!voice.samples || voice.samples->bytes.empty() || voice.samples->bytesPerFrame <= 0) return;
  size_t frame = size_t(voice.samples->bytesPerFrame);
  size_t total = voice.samples->bytes.size() / frame;
  // Seconds become whole frames, so playback never starts inside a sample: 1.5 s at 44100 Hz is
  // frame 66150, or byte 264600 with 4-byte frames.
  size_t at = wholeLoop ? 0 : std::min(total, size_t(std::max(0.0, from) * frequency_));
  if (at >= total) return;
  if (!voice.chunk) voice.chunk = std::make_unique<Mix_Chunk>();
  // Zero marks the buffer as not owned by the chunk; the voice's samples own it.
  voice.chunk->allocated = 0;
  voice.chunk->abuf = const_cast<Uint8*>(voice.samples->bytes.data()) + at * frame;
  voice.chunk->alen = Uint32((total - at) * frame);
  voice.chunk->volume = MIX_MAX_VOLUME;
  // SDL_mixer repeats the chunk it is given, so endless looping fits only a chunk that begins at
  // frame 0. From later on, the tail plays once and Update starts the whole clip.
  int loops = voice.loop && at == 0 ? -1 : 0;
  if (loops == -1) voice.fullPass = true;
  if (Mix_PlayChannel(voice.channel, voice.chunk.get(), loops) < 0)
    Log::Warning(std::string("Cannot play a sound: ") + Mix_GetError());
}

void SdlAudioMixer::ApplyVolume(const Voice& voice, const AudioSource& source) {
  int volume = source.mute() ? 0 : int(std::lround(source.volume() * MIX_MAX_VOLUME));
  // The lower bound matters because Mix_Volume treats a negative value as a query and sets
  // nothing.
  Mix_Volume(voice.channel, std::clamp(volume, 0, MIX_MAX_VOLUME));
}

void SdlAudioMixer::Play(const AudioSource& source) {
  if (!open_ || !source.clip()) return;
  auto [it, fresh] = voices_.try_emplace(&source);
  Voice& voice = it->second;
  if (fresh) {
    voice.channel = FreeChannel();
    voice.source = &source;
  }
  voice.samples = Convert(source.clip());
  voice.loop = source.loop();
  ApplyVolume(voice, source);
  Start(voice, source.time(), false);
}

void SdlAudioMixer::Pause(const AudioSource& source) {
  auto it = voices_.find(&source);
  if (it != voices_.end()) Mix_Pause(it->second.channel);
}

void SdlAudioMixer::Stop(const AudioSource& source) {
  auto it = voices_.find(&source);
  if (it == voices_.end()) return;
  // Halted before erasing, as the voice owns the chunk being played.
  Mix_HaltChannel(it->second.channel);
  voices_.erase(it);
}

void SdlAudioMixer::Changed(const AudioSource& source) {
  auto it = voices_.find(&source);
  if (it == voices_.end()) return;
  Voice& voice = it->second;
  ApplyVolume(voice, source);
  if (voice.loop != source.loop()) {
    voice.loop = source.loop();
    // Looping now: the current pass plays out and Update loops it from there.
    // No longer looping: let the current pass end.
    if (Mix_Playing(voice.channel) && voice.fullPass && !voice.loop)
      Start(voice, source.time(), false);
  }
}

int SdlAudioMixer::channelOf(const AudioSource& source) const {
  auto it = voices_.find(&source);
  return it == voices_.end() ? -1 : it->second.channel;
}

void SdlAudioMixer::Update() {
  if (!open_) return;
  for (auto& [source, voice] : voices_) {
    // A paused voice is left alone, or its loop would start again during the pause.
    if (!voice.loop || Mix_Playing(voice.channel) || Mix_Paused(voice.channel)) continue;
    Start(voice, 0, true);
  }
}

}  // namespace pb
