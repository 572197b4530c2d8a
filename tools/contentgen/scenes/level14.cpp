#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level14Placeholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      {"Level14/Animations/cookie_button",
       {{"idle", 1.5f}, {"pressed", 0.5f}},
       {},
       {-110, -110, 110, 110}},
  };
  scene.pairings = {
      // Level 14: every cookie panel is its own opening, then the instruction
      // the three texts end with.
      {AudioClipID::LEVEL14_DIALOG_LADYBIRD_INTRO_1, TextID::LEVEL14_LADYBIRD_INTRO, 0, 2},
      {AudioClipID::LEVEL14_DIALOG_LADYBIRD_INTRO_2, TextID::LEVEL14_LADYBIRD_INTRO, 1, 2},
      {AudioClipID::LEVEL14_DIALOG_LADYBIRD_STOLEN_COLORS_1,
       TextID::LEVEL14_LADYBIRD_STOLEN_COLORS_1, 0, 2},
      {AudioClipID::LEVEL14_DIALOG_LADYBIRD_STOLEN_COLORS_2,
       TextID::LEVEL14_LADYBIRD_STOLEN_COLORS_2, 0, 2},
  };
  return scene;
}

}  // namespace pb::contentgen
