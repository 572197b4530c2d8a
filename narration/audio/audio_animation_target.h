#pragma once
#include "narration/audio/audio_clip_id.h"

namespace pb {

// Usually the speaking character: shows its subtitle bubble and talks while a
// dialog item plays. Implemented by components, so the audio manager holds it
// through a weak handle.
class IAudioAnimationTarget {
 public:
  virtual ~IAudioAnimationTarget() = default;

  // The item whose first line is `clipID` has just started that line.
  virtual void StartTalkAnimation(AudioClipID clipID) = 0;
  // The same item is over (finished or stopped); comes before the callback
  // target's AudioPlaybackDidFinish.
  virtual void StopTalkAnimation(AudioClipID clipID) = 0;
};

}  // namespace pb
