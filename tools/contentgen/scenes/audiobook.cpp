/*
 * Supplies the audiobook scene's placeholder book animation and the texts of two ladybird lines.
 */
#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders AudiobookPlaceholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      {"Audiobook/Animations/book", {{"play", 2.0f}, {"pause", 2.0f}}, {}, {-210, -150, 210, 150}},
  };
  // Both clips share one subtitle: the first speaks part 0 of 2, the second part 1.
  scene.pairings = {
      {AudioClipID::AUDIOBOOK_DIALOG_LADYBIRD_DIM_LIGHT, TextID::AUDIOBOOK_LADYBIRD_DIALOG, 0, 2},
      {AudioClipID::AUDIOBOOK_DIALOG_LADYBIRD_PLAY_STORY, TextID::AUDIOBOOK_LADYBIRD_DIALOG, 1, 2},
  };
  return scene;
}

}  // namespace pb::contentgen
