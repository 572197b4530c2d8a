#pragma once
#include <memory>

#include "engine/core/component.h"

namespace pb {

class AudioClip;
class AudioSource;

// A sound played once beside whatever its host's source plays: a child
// object with a source of its own that goes away when the clip has ended.
class OneShotAudio : public Component {
  PB_COMPONENT(OneShotAudio, Component)
 public:
  OneShotAudio() = default;
  OneShotAudio(const OneShotAudio&) = default;

  // Plays `clip` on a new child of `host`, with the volume and mute of
  // `like` when given. Null when there is no clip to play.
  static OneShotAudio* Play(GameObject& host, std::shared_ptr<AudioClip> clip,
                            const AudioSource* like = nullptr);

  AudioSource* source() const;

 protected:
  void Update() override;
};

}  // namespace pb
