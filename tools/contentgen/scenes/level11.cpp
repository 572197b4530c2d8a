#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level11Placeholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      // Level 11: Dadizi throwing, the bird, the hit items' turn and the two booms.
      {"Level11/Animations/dadizi",
       {{"idle", 2.0f}, {"pressed", 0.6f}},
       {{"bone13", 20, 60}},
       {-150, -240, 150, 240}},  // her costume's button, where the balls leave
      {"Level11/Animations/bird", {{"idle", 1.5f}, {"pressed", 0.6f}}, {}, {-100, -80, 100, 80}},
      {"Level11/Animations/pressable_item",
       {{"idle", 1.0f}, {"pressed", 0.6f}},
       {},
       {-90, -70, 90, 70}},
      {"Level11/Animations/boom_clear", {{"animation", 0.6f, true}}},
      {"Level11/Animations/boom_stone", {{"animation", 0.6f, true}}},
  };
  return scene;
}

}  // namespace pb::contentgen
