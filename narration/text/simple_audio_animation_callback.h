#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_clip_id.h"
#include "narration/text/text_id.h"

namespace pb {

// What one clip of a speaking actor shows and calls.
struct SimpleAudioAnimationItem {
  TextID textID = TextID::NONE;  // NONE: no bubble
  Ref<GameObject> target;        // may be unset
  std::string animationStartFunctionName;
  std::string animationEndFunctionName;
};

struct ExtendedSimpleAudioAnimationItem {
  AudioClipID clipID = AudioClipID::NONE;
  SimpleAudioAnimationItem audioAnimationItem;
};

// The animation target of an actor with no talking script of its own: when
// one of its lines starts it shows the actor's subtitle bubble (the
// TextBubbleHandler on this object) with that line's text and calls a start
// method by name on the line's target; when a line ends it hides the bubble
// and calls the end method.
class SimpleAudioAnimationCallback : public Component, public IAudioAnimationTarget {
  PB_COMPONENT(SimpleAudioAnimationCallback, Component)
 public:
  SimpleAudioAnimationCallback() = default;
  SimpleAudioAnimationCallback(const SimpleAudioAnimationCallback&) = default;

  // Scene data; a later entry for the same clip wins.
  std::vector<ExtendedSimpleAudioAnimationItem> audioAnimationDataList;

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  const std::map<AudioClipID, SimpleAudioAnimationItem>& audioAnimationData() const {
    return _audioAnimationData;
  }

 protected:
  void Awake() override;

 private:
  const SimpleAudioAnimationItem* Find(AudioClipID clipID) const;
  std::map<AudioClipID, SimpleAudioAnimationItem> _audioAnimationData;
};

}  // namespace pb
