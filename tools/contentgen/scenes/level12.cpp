#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level12Placeholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      // Level 12: Dadizi throws and spins, the bird chirps.
      {"Level12/Animations/dadizi",
       {{"idle", 2.0f}, {"pressed", 0.8f}, {"swiped", 1.0f}},
       {},
       {-150, -210, 150, 210}},
      {"Level12/Animations/bird", {{"idle", 1.5f}, {"pressed", 0.6f}}, {}, {-100, -80, 100, 80}},
  };
  return scene;
}

}  // namespace pb::contentgen
