#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders HomePlaceholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      // The menu: its flower sways its head bone, which a decoration rides.
      {"Home/Animations/flower", {{"idle", 2.0f}}},
      {"Home/Animations/button_play", {{"idle", 2.0f}, {"pushed", 0.5f}}, {}, {-210, 0, 210, 320}},
      {"Home/Animations/button_audiobook", {{"idle", 2.0f}, {"pushed", 0.5f}}},
      {"Home/Animations/button_info", {{"idle", 2.0f}, {"action", 0.8f}}},
      {"Home/Animations/button_exit", {{"idle", 2.0f}, {"pressed", 0.5f}}, {}, {-80, 0, 80, 160}},
      {"Home/Animations/button_what_else", {{"idle", 2.0f}, {"pushed", 0.5f}}},
  };
  return scene;
}

}  // namespace pb::contentgen
