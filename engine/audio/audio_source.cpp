/*
 * Runs the play state of one source: playing_, paused_ and a position counted up to the game time
 * in anchor_. Play puts the source on the service's list, the service's tick then calls Advance,
 * and Stop takes it off again. Each change that can be heard is passed to the mixer after the
 * fields are set, because the mixer reads them from the source.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_service.h"
#include "engine/core/engine.h"

namespace pb {
namespace {
// The slack that lets sums of fixed steps meet round clip lengths, as for waits.
constexpr double kEndSlack = 1e-6;
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      VolumeControl(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::Describe(ClassBuilder<AudioSource>& c) {
  c.method("Play", &AudioSource::Play)
      .method("Pause", &AudioSource::Pause)
      .method("UnPause", &AudioSource::UnPause)
      .method("Stop", &AudioSource::Stop);
}

AudioService* AudioSource::service() const {
  return gameObject() ? engine().FindService<AudioService>() : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  position_ = 0;  // a place cued in the old clip means nothing in the new one
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // NaN is caught first because clamp would let it through, and it would then differ from itself
  // in the test below and count as a change each time.
  volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (volume == volume_) return;
  volume_ = volume;
  if (playing_) service()->mixer().Changed(*this);
}

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  if (playing_) service()->mixer().Changed(*this);
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  if (playing_) service()->mixer().Changed(*this);
}

void AudioSource::Play() {
  if (!gameObject()) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source ('" + name() + "').");
    return;
  }
  if (isPaused()) {
    UnPause();
    return;
  }
  // A stopped source starts where SetTime cued it (0 after a stop or the end).
  const double start = playing_ ? 0.0 : position_;
  // Stop sets position_ to 0, which is why the start was read before it.
  Stop();
  if (!clip_) return;
  AudioService& audio = engine().Service<AudioService>();
  playing_ = true;
  paused_ = false;
  position_ = start;
  anchor_ = audio.now();
  audio.Track(*this);
  audio.mixer().Play(*this);
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  AudioService* audio = service();
  // Counts the time since the last audio step, so the pause holds the exact place. This may itself
  // reach the clip's end and stop the source.
  Advance(audio->now());
  if (!playing_) return;  // it reached its end just now
  paused_ = true;
  audio->mixer().Pause(*this);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  AudioService* audio = service();
  if (!audio) return;
  paused_ = false;
  // Leaves the paused time out: paused at 5 and resumed at 9, the position does not jump by 4.
  anchor_ = audio->now();
  audio->mixer().Play(*this);
}

void AudioSource::Stop() {
  if (!playing_) {
    position_ = 0;  // forgets a cued place
    return;
  }
  playing_ = false;
  paused_ = false;
  position_ = 0;
  if (AudioService* audio = service()) {
    audio->Untrack(*this);
    audio->mixer().Stop(*this);
  }
}

void AudioSource::SetTime(float seconds) {
  double length = clip_ ? clip_->length() : 0.0;
  position_ = std::isnan(seconds) ? 0.0 : std::clamp(double(seconds), 0.0, length);
  if (!playing_) return;
  AudioService* audio = service();
  if (!audio) return;
  anchor_ = audio->now();
  if (!paused_) audio->mixer().Play(*this);
}

bool AudioSource::Advance(double now) {
  if (!playing_) return false;
  if (paused_) return true;
  position_ += std::max(0.0, now - anchor_);
  anchor_ = now;
  double length = clip_ ? clip_->length() : 0.0;
  if (position_ + kEndSlack < length) return true;
  if (loop_ && length > 0) {
    // Takes off whole rounds: at 4.5 in a clip of length 2, floor(2.25) is 2 and 0.5 remains. The
    // slack can count a round a hair early, giving a tiny negative rest that the next line lifts
    // to 0.
    position_ -= length * std::floor((position_ + kEndSlack) / length);
    position_ = std::max(position_, 0.0);
    return true;
  }
  if (loop_) {  // an empty looping clip sounds forever, silently
    position_ = 0;
    return true;
  }
  Stop();
  return false;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace pb
