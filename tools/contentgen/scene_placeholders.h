#pragma once
#include <string_view>
#include <vector>

#include "narration/audio/audio_clip_id.h"
#include "narration/text/text_id.h"
#include "tools/contentgen/anim_data.h"

namespace pb::contentgen {

// Where a scene pairs a clip with a text of another name; the rest follow
// the name rule (voice_text.h).
struct SubtitlePairing {
  AudioClipID clip;
  TextID text;
  int part = 0;
  int parts = 1;
};

// What a line without a subtitle says: a sound or a few words of ours, so
// that no placeholder voice reads out an identifier.
struct OwnLine {
  AudioClipID clip;
  std::string_view en, bg;
};

// One scene folder's placeholder content: its animation data and what its
// voice lines say. Fixed times that the scene code waits are sized to the
// animation lengths.
struct ScenePlaceholders {
  std::vector<SkeletonSpec> skeletons;
  std::vector<AnimatorSpec> animators;
  std::vector<FrameAnimationSpec> frameAnimations;
  std::vector<SubtitlePairing> pairings;
  std::vector<OwnLine> ownLines;
};

inline AnimatorStateSpec Looping(std::string_view name) { return {name, 1.0f, true, {}, {}}; }
inline AnimatorStateSpec Once(std::string_view name, float duration, std::string_view next,
                              std::string_view endEvent = {}, std::string_view startEvent = {}) {
  return {name, duration, false, next, endEvent, startEvent};
}

// One per scene folder, each in its file under tools/contentgen/scenes/.
ScenePlaceholders CommonPlaceholders();
ScenePlaceholders SettingsPlaceholders();
ScenePlaceholders HomePlaceholders();
ScenePlaceholders AudiobookPlaceholders();
ScenePlaceholders CreditsPlaceholders();
ScenePlaceholders Level1Placeholders();
ScenePlaceholders Level2Placeholders();
ScenePlaceholders Level3Placeholders();  // levels 3 and 4
ScenePlaceholders Level5Placeholders();
ScenePlaceholders Level6Placeholders();
ScenePlaceholders Level7Placeholders();
ScenePlaceholders Level8Placeholders();
ScenePlaceholders Level9Placeholders();
ScenePlaceholders Level10Placeholders();
ScenePlaceholders Level11Placeholders();
ScenePlaceholders Level12Placeholders();
ScenePlaceholders Level13Placeholders();
ScenePlaceholders Level14Placeholders();

// Every scene folder's placeholders, in the order above; built on first use.
const std::vector<ScenePlaceholders>& AllScenePlaceholders();

}  // namespace pb::contentgen
