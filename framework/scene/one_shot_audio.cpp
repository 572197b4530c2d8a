/*
 * Plays a clip on a temporary child object, so the host's own source is neither interrupted nor
 * given another clip. The child polls its source each update and destroys itself once playback has
 * stopped.
 */
#include "framework/scene/one_shot_audio.h"

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace pb {

OneShotAudio* OneShotAudio::Play(GameObject& host, std::shared_ptr<AudioClip> clip,
                                 const AudioSource* like) {
  if (!clip) return nullptr;
  GameObject* object = host.engine().CreateObject("OneShotAudio", &host);
  auto* source = object->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  if (like) {
    source->SetVolume(like->volume());
    source->SetMute(like->mute());
  }
  source->SetClip(std::move(clip));
  auto* shot = object->AddComponent<OneShotAudio>();
  // Started before returning, because an Update that finds the source not playing destroys the
  // object.
  source->Play();
  return shot;
}

AudioSource* OneShotAudio::source() const { return GetComponent<AudioSource>(); }

void OneShotAudio::Update() {
  AudioSource* s = source();
  if (!s || !s->isPlaying()) engine().Destroy(gameObject());
}

}  // namespace pb
