#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level3Placeholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      // Scene code waits the toys' busy times, and speeds the umbrella's and the
      // rat's animations up against their 0.3 s tweens.
      {"Level3/Animations/grandma", {{"idle", 2.0f}, {"speaks", 1.0f}}, {}, {-170, 0, 170, 600}},
      // Lubka covers her feet to the right and her upper body to the left.
      {"Level3/Animations/lubka",
       {{"idle", 2.0f}, {"laughs", 1.0f}, {"look book", 2.0f}},
       {},
       {-170, 0, 280, 450}},
      {"Level3/Animations/book", {{"idle", 1.0f}, {"swipe", 0.666667f}}, {}, {-110, 0, 110, 140}},
      {"Level3/Animations/clock", {{"animation", 0.833333f}}},
      {"Level3/Animations/notebook", {{"animation", 1.5f}}},
      {"Level3/Animations/doll", {{"heaving", 0.4f}, {"carry", 1.0f}, {"placement", 0.3f}}},
      {"Level3/Animations/rat",
       {{"heaving", 0.8f}, {"carry", 0.8f}, {"placement", 0.6f}},
       {},
       {-90, 0, 90, 140}},
      {"Level3/Animations/umbrella", {{"animation", 1.0f}}},
      {"Level3/Animations/dadizi", {{"idle", 2.0f}, {"singing", 1.5f}}, {}, {-150, -40, 150, 340}},
      {"Level3/Animations/teapot", {{"idle", 1.0f}, {"pressed", 0.8f}}, {}, {-120, -100, 120, 100}},
      {"Level3/Animations/bird", {{"idle", 1.0f}, {"pressed", 0.8f}}, {}, {-120, -90, 120, 90}},
      // The flying object that cannot talk: two skeletons, only one with "pressed".
      {"Level3/Animations/flying_pages", {{"idle", 1.0f}, {"pressed", 0.8f}}},
      {"Level3/Animations/flying_ribbon", {{"idle", 1.0f}}},
  };
  scene.animators = {
      {"Level3/Animators/ceil_lamp",
       "Idle",
       {Looping("Idle"), Once("CeilLampTouch", 1.0f, "Idle")}},
      {"Level3/Animators/monster", "Idle", {Looping("Idle"), Once("MonsterTouch", 1.0f, "Idle")}},
  };
  scene.frameAnimations = {
      {"Level3/Animations/star_blink",
       "StarBlinkAnimationb",
       {{"StarBlinkAnimationb", 1.2f, true, 8}}},
  };
  scene.pairings = {
      {AudioClipID::LEVEL3_DIALOG_LADYBIRD_PRESS_GRANDMA, TextID::LEVEL3_LADYBIRD_TAP_GRANDMA},
      {AudioClipID::LEVEL3_DIALOG_LADYBIRD_TICKLE_LUBKA, TextID::LEVEL3_LADYBIRD_TICKLE_LUBKA_FEET},
      {AudioClipID::LEVEL3_DIALOG_LADYBIRD_EXPLORE_ROOM, TextID::LEVEL3_LADYBIRD_TAP_OBJECTS},
      {AudioClipID::LEVEL3_DIALOG_GRANDMA_STORY, TextID::LEVEL3_GRANDMA_READING},
      {AudioClipID::LEVEL3_DIALOG_LUBKA_WOW2, TextID::LEVEL3_LUBKA_WOW},
  };
  return scene;
}

}  // namespace pb::contentgen
