#include "levels/common/line_ends.h"

#include <memory>

#include "narration/audio/audio_manager.h"

namespace pb {

PollUntil LineEnds(std::vector<AudioClipID> clips, float interval) {
  auto looks = std::make_shared<int>(0);
  return pollUntil(
      [clips = std::move(clips), looks] {
        // The first look comes before the line could have started.
        if (++*looks < 2) return false;
        auto* audio = AudioManager::Instance();
        if (!audio) return true;  // nothing can play: nothing to wait for
        for (AudioClipID clip : clips)
          if (audio->IsCurrentOrQueued(clip)) return false;
        return true;
      },
      interval);
}

}  // namespace pb
