#pragma once
#include "narration/audio/audio_clip_id.h"
#include "narration/text/text_id.h"

namespace pb {

// A narrator line as scene data: its subtitle and whether the narrator flies while saying it.
struct LadybirdAudioAnimationItem {
  TextID textID = TextID::NONE;
  bool moveAround = true;
};

// One entry of a scene's list from voice clip to narrator line.
struct ExtendedLadybirdAudioAnimationItem {
  AudioClipID clipID = AudioClipID::NONE;
  LadybirdAudioAnimationItem audioAnimationItem;
};

}  // namespace pb
