#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"

struct Mix_Chunk;

namespace pb {

class AudioClip;

// Makes the engine's sources audible through SDL_mixer. The engine's clock keeps
// the positions: every Play starts the clip's samples at the source's time, and
// a looping source that was started mid-clip plays the rest once, then loops the
// whole clip (Update sees to the switch). Each source holds its own channel from
// Play to Stop, so a sound that just ran out never lends its channel to another.
class SdlAudioMixer final : public AudioMixer {
 public:
  SdlAudioMixer();
  // Opens the audio device; false (and logged) when there is none.
  bool Open(int frequency = 44100, int channels = 2, int chunkSize = 1024);
  ~SdlAudioMixer() override;
  bool open() const { return open_; }

  void Play(const AudioSource& source) override;
  void Pause(const AudioSource& source) override;
  void Stop(const AudioSource& source) override;
  void Changed(const AudioSource& source) override;

  // Once a frame: restarts looping sources whose first, partial pass ended.
  void Update();

  int voices() const { return int(voices_.size()); }
  // The mixer channel the source holds; -1 when it holds none.
  int channelOf(const AudioSource& source) const;

 private:
  // A clip's samples in the device's format.
  struct Converted {
    std::vector<uint8_t> bytes;
    int bytesPerFrame = 0;
  };
  struct Voice {
    int channel = -1;
    std::shared_ptr<const Converted> samples;
    std::unique_ptr<Mix_Chunk> chunk;  // a view into samples
    bool loop = false;
    bool fullPass = false;  // playing the whole clip (not the rest of it)
    const AudioSource* source = nullptr;
  };

  std::shared_ptr<const Converted> Convert(const std::shared_ptr<AudioClip>& clip);
  int FreeChannel();
  void Start(Voice& voice, double fromSeconds, bool wholeLoop);
  void ApplyVolume(const Voice& voice, const AudioSource& source);

  bool open_ = false;
  int frequency_ = 0;
  uint16_t format_ = 0;
  int channels_ = 0;
  int allocated_ = 0;
  std::map<const AudioSource*, Voice> voices_;
  // By clip; the clip's own weak handle tells a reused address from the clip.
  struct CacheEntry {
    std::weak_ptr<const AudioClip> clip;
    std::weak_ptr<const Converted> samples;
  };
  std::map<const AudioClip*, CacheEntry> converted_;
};

}  // namespace pb
