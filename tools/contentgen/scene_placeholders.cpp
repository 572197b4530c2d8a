/*
 * Gathers the content of the separate scene functions into one list for callers to walk.
 */
#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

// The scene functions run once, on the first call, and the returned reference stays valid until
// the program exits. A new scene function has to be added here to be seen.
const std::vector<ScenePlaceholders>& AllScenePlaceholders() {
  // clang-format off
  static const std::vector<ScenePlaceholders> scenes = {
      CommonPlaceholders(),
      SettingsPlaceholders(),
      HomePlaceholders(),
      AudiobookPlaceholders(),
      CreditsPlaceholders(),
      Level1Placeholders(),
      Level2Placeholders(),
      Level3Placeholders(),
      Level5Placeholders(),
      Level6Placeholders(),
      Level7Placeholders(),
      Level8Placeholders(),
      Level9Placeholders(),
      Level10Placeholders(),
      Level11Placeholders(),
      Level12Placeholders(),
      Level13Placeholders(),
      Level14Placeholders(),
  };
  // clang-format on
  return scenes;
}

}  // namespace pb::contentgen
