#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level1Placeholders() {
  ScenePlaceholders scene;
  // Lubka's side_stoplooking_magnifying and side_leave_magnifying last 0.5 s each and together
  // make up the 1 s wait, so a change to either must keep that sum. The empty braces after her
  // animations hold the place of the bone list, so that the last four numbers land in the box: 260
  // wide and 520 high, reaching 20 below the origin.
  scene.skeletons = {
      // Scene code waits 1 s for Lubka leaving the glass.
      {"Level1/Animations/lubka",
       {{"front_idle", 2.0f},
        {"front_hand_up", 0.5f},
        {"front_wave", 1.0f},
        {"front_hand_down", 0.5f},
        {"side_take_magnifying", 0.6f},
        {"side_startlooking_magnifying", 0.5f},
        {"side_idlelooking_magnifying", 1.5f},
        {"side_talklooking_magnifying", 1.0f},
        {"side_stoplooking_magnifying", 0.5f},
        {"side_leave_magnifying", 0.5f},
        // the walk cycles her route's nodes name
        {"side_walk", 0.8f},
        {"back_walk", 0.8f},
        {"front_walk", 0.8f}},
       {},
       {-130, -20, 130, 500}},
      {"Level1/Animations/striped_fly", {{"idle", 0.4f}, {"pressed", 0.3f}}},
      {"Level1/Animations/mushroom", {{"idle", 2.0f}, {"pressed", 0.707f}}},
      {"Level1/Animations/mushroomy", {{"idle", 2.0f}, {"play_hat", 1.2f}}},
      {"Level1/Animations/pressable", {{"idle", 2.0f}, {"pressed", 1.0f}}},
  };
  // Pairs without numbers take the defaults, part 0 of 1, and so speak the whole text.
  scene.pairings = {
      // Level 1: the greeting and the request for the glass are one subtitle.
      {AudioClipID::LEVEL1_DIALOG_LADYBIRD_HALLO, TextID::LEVEL1_LADYBIRD_INTRO, 0, 2},
      {AudioClipID::LEVEL1_DIALOG_LADYBIRD_FIND_MAG_GLASS, TextID::LEVEL1_LADYBIRD_INTRO, 1, 2},
      {AudioClipID::LEVEL1_DIALOG_LADYBIRD_MEET_LUBKA, TextID::LEVEL1_LADYBIRD_TAP_LUBKA},
      {AudioClipID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO, TextID::LEVEL1_LADYBIRD_EXPLAIN_LUBKA},
      {AudioClipID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_1, TextID::LEVEL1_LADYBIRD_EXPLAIN_LUBKA_1},
      {AudioClipID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2, TextID::LEVEL1_LADYBIRD_EXPLAIN_LUBKA_2},
      {AudioClipID::LEVEL1_DIALOG_LADYBIRD_GIVE_LUBKA_MAG_GLASS,
       TextID::LEVEL1_LADYBIRD_GIVE_LUBKA_MAGNIFYING_GLASS},
      {AudioClipID::LEVEL1_DIALOG_LADYBIRD_ARROWS_INTRO, TextID::LEVEL1_LADYBIRD_EXPLAIN_ARROWS},
      {AudioClipID::LEVEL1_DIALOG_LUBKA_LINE_1, TextID::LEVEL1_LUBKA_1},
      {AudioClipID::LEVEL1_DIALOG_LUBKA_LINE_2, TextID::LEVEL1_LUBKA_2},
      {AudioClipID::LEVEL1_DIALOG_LUBKA_LINE_3, TextID::LEVEL1_LUBKA_3},
      {AudioClipID::LEVEL1_DIALOG_LUBKA_INTERESTING_INSECT, TextID::LEVEL1_LUBKA_INTERESTING_FLY},
  };
  // LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2 stands here as well as among the pairings.
  scene.ownLines = {
      {AudioClipID::LEVEL1_DIALOG_LADYBIRD_FINAL_SCREEN_2, "Well done! Let's go on.",
       "Браво! Да продължим."},
      // Bulgarian says the whole introduction in its first half.
      {AudioClipID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2, "She wants to know everything.",
       "Тя иска да знае всичко."},
  };
  return scene;
}

}  // namespace pb::contentgen
