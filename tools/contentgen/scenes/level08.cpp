#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level8Placeholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      // Level 8: the square's flying things, Dadizi, her bag's things, the bird
      // and the witch's bag.
      {"Level8/Animations/rock", {{"idle", 1.0f}, {"pressed", 0.5f}}},
      {"Level8/Animations/stone", {{"idle", 1.0f}, {"pressed", 0.5f}}},
      {"Level8/Animations/toaster", {{"idle", 1.0f}, {"pressed", 0.5f}}},
      {"Level8/Animations/cog", {{"idle", 1.0f}, {"pressed", 0.5f}}},
      {"Level8/Animations/watering_can", {{"idle", 1.0f}, {"pressed", 0.5f}}},
      {"Level8/Animations/mouse", {{"idle", 1.0f}, {"pressed", 0.5f}}},
      {"Level8/Animations/kettle", {{"idle", 1.0f}, {"pressed", 0.5f}}},
      {"Level8/Animations/boot", {{"idle", 1.0f}, {"pressed", 0.5f}}},
      {"Level8/Animations/dadizi",
       {{"idle", 2.0f},
        {"pressed", 1.0f},
        {"bag_comes_out", 1.0f},
        {"idle_bag", 2.0f},
        {"necklace_out", 1.0f},
        {"idle_necklace", 2.0f},
        {"object_out", 1.0f}}},
      {"Level8/Animations/glasses", {{"coming_out", 1.0f}, {"idle", 2.0f}}},
      {"Level8/Animations/bowling_ball", {{"coming_out", 1.0f}, {"idle", 2.0f}}},
      {"Level8/Animations/helmet", {{"coming_out", 1.0f}, {"idle", 2.0f}}},
      {"Level8/Animations/bird", {{"idle", 0.8f}, {"talk_wrong", 0.8f}}},
      {"Level8/Animations/witch_bag", {{"idle", 2.0f}}},
  };
  scene.ownLines = {
      {AudioClipID::LEVEL8_DIALOG_LADYBIRD_DADIZI_PULLS_OUT, "Look what Dadizi pulls out!",
       "Виж какво вади Звездна!"},
  };
  return scene;
}

}  // namespace pb::contentgen
