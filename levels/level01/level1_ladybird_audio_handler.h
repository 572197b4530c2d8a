#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/ladybird_audio_animation_item.h"

namespace pb {

// On the narrator's object: the animation target of the ladybird's tutorial
// lines. A line that starts makes the narrator talk with the subtitle the
// scene pairs with its clip, over the looping panel sound; its end stops both
// (only the loop it started: the final panel plays its own).
class Level1LadybirdAudioHandler : public Component, public IAudioAnimationTarget {
  PB_COMPONENT(Level1LadybirdAudioHandler, Component)
 public:
  static constexpr float kPanelSoundVolume = 0.35f;

  // Scene data: one entry per clip; a later entry for a clip wins.
  std::vector<ExtendedLadybirdAudioAnimationItem> audioAnimationDataList;
  std::unordered_map<AudioClipID, LadybirdAudioAnimationItem> audioAnimationData;

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;

 private:
  void StopPanelLoop();

  AudioManager::SoundEffectStart _panelLoop;
};

}  // namespace pb
