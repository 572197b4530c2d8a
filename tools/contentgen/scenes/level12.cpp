#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level12Placeholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      // Level 12: Dadizi throws and spins, the bird chirps.
      {"Level12/Animations/dadizi", {{"idle", 2.0f}, {"pressed", 0.8f}, {"swiped", 1.0f}}},
      {"Level12/Animations/bird", {{"idle", 1.5f}, {"pressed", 0.6f}}},
  };
  return scene;
}

}  // namespace pb::contentgen
