#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/volume_control.h"
#include "engine/core/component.h"

namespace pb {

class AudioService;

// Plays one clip at a time; an object may carry several. The play position
// moves on the game clock (see AudioService). Engine defaults: volume 1, no
// loop, not muted, play on awake.
class AudioSource : public Component, public VolumeControl {
  PB_COMPONENT(AudioSource, Component)
 public:
  AudioSource() = default;
  // A copy takes the settings and the clip, not the playing state.
  AudioSource(const AudioSource& other);

  static void Describe(ClassBuilder<AudioSource>& c);

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Another clip stops what is playing.
  void SetClip(std::shared_ptr<AudioClip> clip);

  // Clamped to 0..1.
  float volume() const override { return volume_; }
  void SetVolume(float volume) override;
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // Muting silences the sound; the position keeps moving.
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // Play when the source comes alive (and again on each enable).
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // A playing source restarts from 0; a paused one resumes where it stands;
  // a stopped one starts at the place SetTime cued (0 after Stop or the
  // clip's end). Without a clip nothing plays (and what played stops). A
  // source that is disabled or on an inactive object does not play.
  void Play();
  void Pause();
  void UnPause();
  void Stop();

  // Playing and not paused.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the clip (as of the last audio step); when stopped, the
  // place the next Play starts (0 unless SetTime cued another).
  float time() const { return float(position_); }
  // Seeks, or cues the start of the next Play while stopped; clamped to the
  // clip.
  void SetTime(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioService;
  // Moves the position to `now`; false when the clip ended and it stopped.
  bool Advance(double now);
  AudioService* service() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;
  double anchor_ = 0;  // game time up to which position_ is counted
};

}  // namespace pb
