#pragma once

namespace pb {

class AudioSource;

// What renders sound. The audio service keeps the play positions on the game
// clock and tells the mixer what changed; a mixer only makes it audible.
// Every source the mixer was told to play gets a Stop before it goes away.
class AudioMixer {
 public:
  virtual ~AudioMixer() = default;
  // Start, resume or seek: play the source's clip from source.time().
  virtual void Play(const AudioSource& source) = 0;
  virtual void Pause(const AudioSource& source) = 0;
  // Silence the source and forget it.
  virtual void Stop(const AudioSource& source) = 0;
  // Its volume, mute or loop flag changed while it plays or is paused.
  virtual void Changed(const AudioSource& source) = 0;
};

// The headless default: no sound at all.
class SilentMixer final : public AudioMixer {
 public:
  void Play(const AudioSource&) override {}
  void Pause(const AudioSource&) override {}
  void Stop(const AudioSource&) override {}
  void Changed(const AudioSource&) override {}
};

}  // namespace pb
