#pragma once
#include "framework/ui/pressable_object.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

// A tappable skeletal decoration of the meadow with an optional sound and
// particle cue: the shared pressable toy, its sound named by clip and quiet.
class Level1PressableObject : public PressableObject {
  PB_COMPONENT(Level1PressableObject, PressableObject)
 public:
  static constexpr float kSoundVolume = 0.15f;

  // NONE is silent.
  AudioClipID clipID = AudioClipID::NONE;

 protected:
  void Awake() override;
};

}  // namespace pb
