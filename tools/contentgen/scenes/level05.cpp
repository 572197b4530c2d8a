#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level5Placeholders() {
  ScenePlaceholders scene;
  // Boxes fit the way a figure is placed. Dadizi and the bee start at height 0 and so stand on
  // their origin, while the clock (700 x 700) and number_8 (120 x 120) are centred on theirs.
  // Entries without a box keep the default of SkeletonSpec. The space in "looking numbers" is part
  // of the name.
  scene.skeletons = {
      {"Level5/Animations/dadizi",
       {{"idle", 2.0f}, {"pressed", 1.0f}, {"looking numbers", 1.5f}},
       {},
       {-150, 0, 150, 560}},
      {"Level5/Animations/numbers", {{"explode", 1.0f}, {"idle", 2.0f}}},
      {"Level5/Animations/clock", {{"idle", 2.0f}, {"ring", 0.5f}}, {}, {-350, -350, 350, 350}},
      {"Level5/Animations/number_8", {{"idle", 2.0f}}, {}, {-60, -60, 60, 60}},
      {"Level5/Animations/bee",
       {{"idle", 1.0f}, {"flying", 0.4f}, {"talk", 0.8f}},
       {},
       {-85, 0, 85, 150}},
      {"Level5/Animations/ufo", {{"idle", 1.5f}, {"talk", 0.8f}, {"pressed", 1.0f}}},
      {"Level5/Animations/fairy", {{"idle", 2.0f}, {"magic", 0.8f}, {"talks", 0.6f}}},
  };
  // The two numberings run differently. INSTRUCTIONS_1 speaks the first screen, so INSTRUCTIONS_2
  // goes with TASK_1 and INSTRUCTIONS_3 with TASK_2, one behind. CLOCK_INSTRUCTIONS_k goes with
  // TASK_k for k from 1 to 10, without a shift. The fairy's clip ends in WEEE and her text in
  // WEEEE, so that pair needs an entry too.
  scene.pairings = {
      // Level 5: the panel lines speak their panels, clock reading k its time,
      // the bee's and the UFO's tap lines their "pressed" texts.
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_INTRO, TextID::LEVEL5_LADYBIRD_TAP_DADIZI},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_INSTRUCTIONS_1, TextID::LEVEL5_SCREEN_1},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_INSTRUCTIONS_2, TextID::LEVEL5_SCREEN_2_TASK_1},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_INSTRUCTIONS_3, TextID::LEVEL5_SCREEN_2_TASK_2},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CONGRATZ, TextID::LEVEL5_SCREEN_FINAL},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_1,
       TextID::LEVEL5_SCREEN_2_TASK_1_TIME_ONLY},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_2,
       TextID::LEVEL5_SCREEN_2_TASK_2_TIME_ONLY},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_3,
       TextID::LEVEL5_SCREEN_2_TASK_3_TIME_ONLY},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_4,
       TextID::LEVEL5_SCREEN_2_TASK_4_TIME_ONLY},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_5,
       TextID::LEVEL5_SCREEN_2_TASK_5_TIME_ONLY},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_6,
       TextID::LEVEL5_SCREEN_2_TASK_6_TIME_ONLY},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_7,
       TextID::LEVEL5_SCREEN_2_TASK_7_TIME_ONLY},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_8,
       TextID::LEVEL5_SCREEN_2_TASK_8_TIME_ONLY},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_9,
       TextID::LEVEL5_SCREEN_2_TASK_9_TIME_ONLY},
      {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_10,
       TextID::LEVEL5_SCREEN_2_TASK_10_TIME_ONLY},
      {AudioClipID::LEVEL5_DIALOG_UFO_LINE_1, TextID::LEVEL5_UFO_PRESSED_1},
      {AudioClipID::LEVEL5_DIALOG_UFO_LINE_2, TextID::LEVEL5_UFO_PRESSED_2},
      {AudioClipID::LEVEL5_DIALOG_BEE_LINE_1, TextID::LEVEL5_BEE_PRESSED_1},
      {AudioClipID::LEVEL5_DIALOG_BEE_LINE_2, TextID::LEVEL5_BEE_PRESSED_2},
      {AudioClipID::LEVEL5_DIALOG_FAIRY_WEEE, TextID::LEVEL5_FAIRY_WEEEE},
  };
  return scene;
}

}  // namespace pb::contentgen
