#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level6Placeholders() {
  ScenePlaceholders scene;
  // The mailman is the one entry here with a bone of its own, bone_envelope_dadizi, given with the
  // numbers 60 and 40. The plain envelope and envelope_octopus have the same 150 x 100 box, so
  // both take up the same space around their origin.
  scene.skeletons = {
      // Level 6: the bag's idle, the letters, the road's traffic and Dadizi.
      {"Level6/Animations/dadizi",
       {{"idle", 2.0f},
        {"talk1", 0.8f},
        {"talk2", 1.0f},
        {"talk3", 1.0f},
        {"look_at_sign", 1.0f},
        {"looking_sign_loop", 1.5f}},
       {},
       {-150, 0, 150, 520}},
      {"Level6/Animations/dadizi_head",
       {{"idle", 2.0f},
        {"pressed", 0.8f},
        {"watch nlo", 0.6f},
        {"watch nlo2", 0.6f},
        {"watch nlo3", 0.6f}}},
      {"Level6/Animations/worm", {{"idle", 2.0f}, {"pressed", 0.8f}}},
      {"Level6/Animations/mailman",
       {{"cycling", 0.8f}, {"talk", 1.0f}},
       {{"bone_envelope_dadizi", 60, 40}},
       {-180, 0, 180, 420}},
      {"Level6/Animations/ufo", {{"pressed", 0.8f}, {"idle", 1.5f}}},
      {"Level6/Animations/teapot", {{"talk", 1.0f}, {"fly", 1.2f}}},
      {"Level6/Animations/cup", {{"pressed", 0.8f}, {"idle", 1.2f}}},
      {"Level6/Animations/bag", {{"idle", 2.0f}}, {}, {-150, -150, 150, 150}},
      {"Level6/Animations/envelope", {{"animation", 0.6f}}, {}, {-75, -50, 75, 50}},
      {"Level6/Animations/envelope_octopus",
       {{"idle", 1.0f}, {"octopus_out", 0.8f}, {"octopus_idle", 1.2f}},
       {},
       {-75, -50, 75, 50}},
  };
  // Two texts are split in half: LEVEL6_LADYBIRD_SIGN between the intro clips, and LEVEL6_SCREEN_2
  // between BRAVO (part 0) and MOVE_OBJECTS (part 1). Both halves must name the same text and the
  // same count of 2, or words would be repeated or lost.
  scene.pairings = {
      // Level 6: the intro speaks the sign's text in two parts, the panel lines
      // their panels.
      {AudioClipID::LEVEL6_DIALOG_DADIZI, TextID::LEVEL6_DADIZI_INITIAL_LINE},
      {AudioClipID::LEVEL6_DIALOG_WORM, TextID::LEVEL6_WORM_LINE},
      {AudioClipID::LEVEL6_DIALOG_CHINA_CUP, TextID::LEVEL6_CHINA_CUP1},
      {AudioClipID::LEVEL6_DIALOG_MAILMAN_1, TextID::LEVEL6_MAILMAN},
      {AudioClipID::LEVEL6_DIALOG_LADYBIRD_INTRO_PART_1, TextID::LEVEL6_LADYBIRD_SIGN, 0, 2},
      {AudioClipID::LEVEL6_DIALOG_LADYBIRD_INTRO_PART_2, TextID::LEVEL6_LADYBIRD_SIGN, 1, 2},
      {AudioClipID::LEVEL6_DIALOG_LADYBIRD_COLLECT_LETTER, TextID::LEVEL6_SCREEN_1},
      {AudioClipID::LEVEL6_DIALOG_LADYBIRD_BRAVO, TextID::LEVEL6_SCREEN_2, 0, 2},
      {AudioClipID::LEVEL6_DIALOG_LADYBIRD_MOVE_OBJECTS, TextID::LEVEL6_SCREEN_2, 1, 2},
      {AudioClipID::LEVEL6_DIALOG_LADYBIRD_CONGRATS, TextID::LEVEL6_SCREEN_FINAL},
  };
  // The mailman's first line is paired with a text above; this second one is given in both
  // languages.
  scene.ownLines = {
      {AudioClipID::LEVEL6_DIALOG_MAILMAN_2, "Here is your letter!", "Ето ти писмото!"},
  };
  return scene;
}

}  // namespace pb::contentgen
