#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level13Placeholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      // Level 13: Dadizi flashes, Santa laughs and opens his sack, the
      // reindeer's nose bone sways with its idle.
      // Dadizi stands high above her origin, her hat on top.
      {"Level13/Animations/dadizi",
       {{"idle", 2.0f}, {"flashes", 0.8f}, {"speaks", 1.0f}},
       {},
       {-150, 340, 150, 890}},
      // Santa's picture holds his sleigh and the sack on it, as his full
      // collider does.
      {"Level13/Animations/santa",
       {{"pressed", 0.8f}, {"pressed_bag", 0.8f}, {"idle", 2.0f}},
       {},
       {-850, -550, 1150, 550}},
      {"Level13/Animations/reindeer", {{"idle", 1.5f}}, {{"deer_nose", 120, 260}}},
      // The skeletal presents, what flies out of two of them, and the bag.
      {"Level13/Animations/gift_mushrooms",
       {{"idle", 2.0f}, {"pressed", 0.6f}},
       {},
       {-90, -80, 90, 80}},
      {"Level13/Animations/gift_orange",
       {{"idle", 2.0f}, {"pressed", 0.6f}},
       {},
       {-90, -80, 90, 80}},
      {"Level13/Animations/gift_pouch",
       {{"idle", 2.0f}, {"pressed", 0.6f}},
       {},
       {-90, -80, 90, 80}},
      {"Level13/Animations/gift_purple_bird",
       {{"idle", 2.0f}, {"pressed", 0.6f}, {"pressed_2", 0.6f}},
       {},
       {-90, -80, 90, 80}},
      {"Level13/Animations/dragon", {{"idle", 0.8f}}},
      {"Level13/Animations/butterfly", {{"idle", 0.6f}}},
      {"Level13/Animations/witch_bag", {{"idle", 2.0f}}, {}, {-180, -180, 180, 180}},
  };
  return scene;
}

}  // namespace pb::contentgen
