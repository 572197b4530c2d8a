#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

constexpr BoxSpec kBoomBox{-90, -90, 90, 90};

ScenePlaceholders Level11Placeholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      // Level 11: Dadizi throwing, the bird, the hit items' turn and the two booms.
      {"Level11/Animations/dadizi",
       {{"idle", 2.0f}, {"pressed", 0.6f}},
       {{"bone13", 20, 60}},  // her costume's button, where the balls leave
       {-150, -240, 150, 240}},
      {"Level11/Animations/bird", {{"idle", 1.5f}, {"pressed", 0.6f}}, {}, {-100, -80, 100, 80}},
      {"Level11/Animations/pressable_item",
       {{"idle", 1.0f}, {"pressed", 0.6f}},
       {},
       {-90, -70, 90, 70}},
      // The booms go off centred where the hit thing flew.
      {"Level11/Animations/boom_clear", {{"animation", 0.6f, true}}, {}, kBoomBox},
      {"Level11/Animations/boom_stone", {{"animation", 0.6f, true}}, {}, kBoomBox},
  };
  return scene;
}

}  // namespace pb::contentgen
