/*
 * Fits the pause list to the clip list, hands both to the audio manager and passes its answer on
 * to the narrator and the caller.
 */
#include "levels/common/narrator_line.h"

#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {

bool PlayNarratorLine(Level3LadybirdScript* narrator, const NarratorLine& line) {
  auto* audio = AudioManager::Instance();
  if (!audio || line.clips.empty()) return false;
  std::vector<float> pauses = line.pausesAfterClips;
  // Three clips with pauses {0.5} get {0.5, 0, 0}; pauses beyond the last clip are cut off.
  pauses.resize(line.clips.size(), 0.f);
  const bool accepted = audio->PlayDialog(line.clips, pauses, line.volume, line.callbackTarget,
                                          narrator, line.priority, line.interruptCurrent);
  if (accepted && narrator) narrator->Talk(line.moveAround, line.bubble);
  return accepted;
}

}  // namespace pb
