/*
 * Keeps the list of sources that play or are paused and, in each frame's Audio phase, moves them
 * on to the current game time. Sources join through Track and leave through Untrack, or in the
 * sweep that ends a tick. The mixer pointer is never null, so callers need no check.
 */
#include "engine/audio/audio_service.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace pb {

AudioService::AudioService(Engine& engine)
    : engine_(engine), mixer_(std::make_unique<SilentMixer>()) {}

AudioService::~AudioService() = default;

void AudioService::SetMixer(std::unique_ptr<AudioMixer> mixer) {
  // The old mixer forgets what it played; the new one takes it up.
  std::vector<AudioSource*> live;
  for (auto& r : playing_)
    if (AudioSource* s = r.get()) live.push_back(s);
  for (auto* s : live) mixer_->Stop(*s);
  mixer_ = mixer ? std::move(mixer) : std::make_unique<SilentMixer>();
  // The new mixer hears Play before Pause, so a paused source reaches it with its clip and
  // position already known.
  for (auto* s : live) {
    mixer_->Play(*s);
    if (s->paused_) mixer_->Pause(*s);
  }
}

double AudioService::now() const { return engine_.time().time; }

void AudioService::Track(AudioSource& source) {
  for (auto& r : playing_)
    if (r.get() == &source) return;
  playing_.emplace_back(&source);
}

void AudioService::Untrack(AudioSource& source) {
  std::erase_if(playing_, [&](const Ref<AudioSource>& r) { return r.get() == &source; });
}

void AudioService::Tick(FramePhase phase, double) {
  if (phase != FramePhase::Audio) return;
  double t = now();
  // Copy: stopping a source takes it off the list.
  std::vector<Ref<AudioSource>> sources = std::move(walk_);
  sources.assign(playing_.begin(), playing_.end());
  for (auto& r : sources)
    if (AudioSource* s = r.get()) s->Advance(t);
  // Paused sources stay, since playing_ remains true while they are paused.
  std::erase_if(playing_, [](const Ref<AudioSource>& r) { return !r || !r->playing_; });
  sources.clear();
  walk_ = std::move(sources);
}

void AudioService::OnSceneUnloaded() { playing_.clear(); }

}  // namespace pb
