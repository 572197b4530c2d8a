#pragma once
#include <vector>

#include "narration/audio/audio_clip_id.h"
#include "narration/audio/audio_dialog_priority.h"
#include "narration/text/text_id.h"

namespace pb {

class IAudioCallbackTarget;
class Level3LadybirdScript;

// One request for the narrator: its clips (with a pause after each but the
// last), the bubble it talks with, and how it queues.
struct NarratorLine {
  std::vector<AudioClipID> clips{};
  std::vector<float> pausesAfterClips{};  // missing pauses are 0
  TextID bubble = TextID::NONE;
  AudioDialogPriority priority = AudioDialogPriority::High;
  IAudioCallbackTarget* callbackTarget = nullptr;
  bool interruptCurrent = false;
  bool moveAround = true;
  float volume = 0.5f;
};

// Plays the line with the narrator as its animation target and sets the
// narrator talking only when the audio manager accepted it: a refused line
// would leave it talking in silence. False when refused or without audio.
bool PlayNarratorLine(Level3LadybirdScript* narrator, const NarratorLine& line);

}  // namespace pb
