#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level2Placeholders() {
  ScenePlaceholders scene;
  // The two waits are met by single animations: "removing" in player_drawer lasts 3 s and "cards"
  // in lubka_plays 5 s. Neither can change without the scene's wait.
  scene.skeletons = {
      // Scene code waits 3 s for the player going into the drawer and 5 s for
      // Lubka playing cards.
      {"Level2/Animations/lubka_standing",
       {{"idle", 2.0f}, {"animation", 1.0f}},
       {},
       {-130, -10, 130, 510}},
      {"Level2/Animations/lubka_on_bed",
       {{"idle", 2.0f},
        {"get_stick", 1.0f},
        {"idle_stick", 2.0f},
        {"stick_up", 0.5f},
        {"make_magic", 1.0f},
        {"stick_down", 0.5f},
        {"waving", 1.2f},
        {"laugh", 1.5f},
        {"laugh_stick", 1.5f}}},
      {"Level2/Animations/lubka_plays",
       {{"music", 2.0f}, {"cards", 5.0f}, {"laugh", 1.5f}, {"laugh_stick", 1.5f}}},
      {"Level2/Animations/grandmother",
       {{"idle", 2.0f}, {"taking_the_book", 1.0f}, {"talking", 1.0f}},
       {},
       {-160, -10, 160, 610}},
      {"Level2/Animations/player_drawer", {{"removing", 3.0f}}},
  };
  // A Once state plays for its duration and then leads to the state it names. The lamp goes from
  // Off through LampOn (0.5 s) to On, which loops, and from there through LampOff (0.5 s) back to
  // Off.
  scene.animators = {
      {"Level2/Animators/ceil_lamp",
       "Idle",
       {Looping("Idle"), Once("CeilLampTouch", 1.0f, "Idle")}},
      {"Level2/Animators/lamp",
       "Off",
       {Looping("Off"), Once("LampOn", 0.5f, "On"), Looping("On"), Once("LampOff", 0.5f, "Off")}},
      {"Level2/Animators/monster", "Idle", {Looping("Idle"), Once("MonsterTouch", 1.0f, "Idle")}},
      // A changed monster turns back into the original at the end of its tap.
      {"Level2/Animators/monster_changed",
       "Idle",
       {Looping("Idle"), Once("MonsterTouch", 1.0f, "Idle", "OnAnimationFinished")}},
  };
  // Clip and text names differ too much to be matched by name, as with LUBKA_MOON_QUESTION and
  // LIUBKA_1, so each pair is spelt out.
  scene.pairings = {
      // Level 2: the panel lines speak the panels' texts.
      {AudioClipID::LEVEL2_DIALOG_LADYBIRD_FIND_WAND_1, TextID::LEVEL2_SCREEN_1_UP},
      {AudioClipID::LEVEL2_DIALOG_LADYBIRD_FIND_WAND_2, TextID::LEVEL2_SCREEN_1_DOWN},
      {AudioClipID::LEVEL2_DIALOG_LADYBIRD_TIDY_ROOM, TextID::LEVEL2_SCREEN_2},
      {AudioClipID::LEVEL2_DIALOG_LADYBIRD_CONGRATZ, TextID::LEVEL2_SCREEN_3},
      {AudioClipID::LEVEL2_DIALOG_LUBKA_MOON_QUESTION, TextID::LEVEL2_LIUBKA_1},
      {AudioClipID::LEVEL2_DIALOG_GRANDMA_LINE, TextID::LEVEL2_BABA_1},
  };
  // OwnLine keeps string_views, which is fine for literals; a temporary string would leave them
  // dangling.
  scene.ownLines = {
      {AudioClipID::LEVEL2_DIALOG_LUBKA_HIHI, "Hee hee hee!", "Хи-хи-хи!"},
      {AudioClipID::LEVEL2_DIALOG_LUBKA_WEEE, "Wheee!", "Уиии!"},
  };
  return scene;
}

}  // namespace pb::contentgen
