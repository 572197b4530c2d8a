#pragma once
#include <string>

#include "framework/input/simple_on_click_behaviour.h"

namespace pb {

// Plays a named clip of the scene's audio manager on a click.
class AudioOnClickBehaviour : public SimpleOnClickBehaviour {
  PB_COMPONENT(AudioOnClickBehaviour, SimpleOnClickBehaviour)
 public:
  AudioOnClickBehaviour() = default;
  AudioOnClickBehaviour(const AudioOnClickBehaviour&) = default;

  std::string audioOnClickName;
  float delay = 0;  // seconds before the sound

  bool OnClicked() override;
};

}  // namespace pb
