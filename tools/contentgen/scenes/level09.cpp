#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level9Placeholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      // Level 9: the enchantment's 1.5 s before the stars, 2 s of stars, 2 s
      // for the broom's new part.
      {"Level9/Animations/dadizi",
       {{"idle", 2.0f},
        {"magic_start", 0.5f},
        {"magic_1", 2.5f},
        {"magic_2", 2.5f},
        {"magic_3", 2.5f},
        {"magic_end", 0.5f}},
       {},
       {-160, -260, 160, 260}},
      {"Level9/Animations/broom",
       {{"idle", 2.0f},
        {"seat_appears", 1.0f},
        {"hindsight_appears", 1.0f},
        {"joystick_appears", 1.0f},
        {"idle_2", 2.0f},
        {"idle_3", 2.0f},
        {"idle_complete", 2.0f}},
       {},
       {-310, -120, 310, 120}},
  };
  return scene;
}

}  // namespace pb::contentgen
