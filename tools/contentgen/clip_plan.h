#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "narration/audio/audio_clip_id.h"

namespace pb::contentgen {

enum class ClipKind { Voice, Effect, Music };

// One sound file of the pack.
struct PlannedClip {
  std::string path;  // resource path, no extension
  ClipKind kind = ClipKind::Effect;
  AudioClipID clip = AudioClipID::NONE;  // the first catalogue member that plays the file
  std::string language;                  // voices: "en", "bg" or "any"
  std::string text;                      // voices: what is spoken
};

// The scenes' background music, loops the scene data sets on its music
// source: "<Folder>/Audio/Music/<prefix>_music".
std::span<const std::string_view> BackgroundMusicPaths();

// Every file of the clip catalogue once (members in numeric order, records in
// stored order; a path shared by several records is planned for its first),
// then the effects scene data sets by name, then the background music.
std::vector<PlannedClip> PlanClips();

}  // namespace pb::contentgen
