#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {
namespace {

// A thrown thing of the square, drawn over its centred touch box.
SkeletonSpec Flying(std::string_view path) {
  return {path, {{"idle", 1.0f}, {"pressed", 0.5f}}, {}, {-85, -75, 85, 75}};
}

// A thing Dadizi pulls out of her bag.
SkeletonSpec FromTheBag(std::string_view path) {
  return {path, {{"coming_out", 1.0f}, {"idle", 2.0f}}, {}, {-80, -65, 80, 65}};
}

}  // namespace

ScenePlaceholders Level8Placeholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      // Level 8: the square's flying things, Dadizi, her bag's things, the bird
      // and the witch's bag.
      {"Level8/Animations/rock", {{"idle", 1.0f}, {"pressed", 0.5f}}, {}, {-70, -70, 70, 70}},
      {"Level8/Animations/stone", {{"idle", 1.0f}, {"pressed", 0.5f}}, {}, {-60, -60, 60, 60}},
      Flying("Level8/Animations/toaster"),
      Flying("Level8/Animations/cog"),
      Flying("Level8/Animations/watering_can"),
      Flying("Level8/Animations/mouse"),
      Flying("Level8/Animations/kettle"),
      Flying("Level8/Animations/boot"),
      {"Level8/Animations/dadizi",
       {{"idle", 2.0f},
        {"pressed", 1.0f},
        {"bag_comes_out", 1.0f},
        {"idle_bag", 2.0f},
        {"necklace_out", 1.0f},
        {"idle_necklace", 2.0f},
        {"object_out", 1.0f}},
       {},
       {-150, -60, 150, 460}},
      FromTheBag("Level8/Animations/glasses"),
      FromTheBag("Level8/Animations/bowling_ball"),
      FromTheBag("Level8/Animations/helmet"),
      {"Level8/Animations/bird", {{"idle", 0.8f}, {"talk_wrong", 0.8f}}, {}, {-100, -80, 100, 80}},
      {"Level8/Animations/witch_bag", {{"idle", 2.0f}}, {}, {-180, -180, 180, 180}},
  };
  scene.ownLines = {
      {AudioClipID::LEVEL8_DIALOG_LADYBIRD_DADIZI_PULLS_OUT, "Look what Dadizi pulls out!",
       "Виж какво вади Звездна!"},
  };
  return scene;
}

}  // namespace pb::contentgen
