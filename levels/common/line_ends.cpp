#include "levels/common/line_ends.h"

#include <memory>

#include "engine/core/time.h"
#include "narration/audio/audio_manager.h"

namespace pb {

WaitUntil LineEnds(std::vector<AudioClipID> clips, float interval) {
  auto nextLook = std::make_shared<double>(Time::time() + interval);
  return until([clips = std::move(clips), interval, nextLook] {
    if (Time::time() < *nextLook) return false;
    *nextLook += interval;
    auto* audio = AudioManager::Instance();
    if (!audio) return true;  // nothing can play: nothing to wait for
    for (AudioClipID clip : clips)
      if (audio->IsCurrentOrQueued(clip)) return false;
    return true;
  });
}

}  // namespace pb
