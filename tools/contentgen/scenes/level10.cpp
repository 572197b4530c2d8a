#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders Level10Placeholders() {
  ScenePlaceholders scene;
  // Each box is symmetric about the origin, such as -85 to 85 by -100 to 100 for the sky object.
  // The glasses need seven idles for six slots, since having no lens is a state too.
  scene.skeletons = {
      // Level 10: the sky objects, the actions of the found ones, the glasses.
      {"Level10/Animations/sky_object",
       {{"idle", 2.0f}, {"pressed", 0.6f}},
       {},
       {-85, -100, 85, 100}},
      {"Level10/Animations/cat", {{"idle", 2.0f}, {"pressed", 0.6f}}, {}, {-110, -100, 110, 100}},
      {"Level10/Animations/binocularus",
       {{"idle", 2.0f}, {"pressed", 0.6f}},
       {},
       {-110, -110, 110, 110}},
      {"Level10/Animations/old_man",
       {{"idle", 2.0f},
        {"pressed", 0.6f},
        {"talk_start", 0.5f},
        {"talk", 0.8f},
        {"talk_end", 0.5f}},
       {},
       {-110, -140, 110, 140}},
      {"Level10/Animations/star_interview",
       {{"idle", 2.0f},
        {"pressed", 0.6f},
        {"interview_start", 0.6f},
        {"reporter_talk", 0.8f},
        {"star_talk", 0.7f},
        {"interview_end", 0.6f}},
       {},
       {-150, -120, 150, 120}},
      {"Level10/Animations/glasses",
       {{"idle_0_lenses", 2.0f},
        {"idle_1_lenses", 2.0f},
        {"idle_2_lenses", 2.0f},
        {"idle_3_lenses", 2.0f},
        {"idle_4_lenses", 2.0f},
        {"idle_5_lenses", 2.0f},
        {"idle_6_lenses", 2.0f}},
       {},
       // Wide around the six lens slots, low enough to stay in view.
       {-270, -70, 270, 70}},
      {"Level10/Animations/butterfly", {{"idle", 1.5f}, {"talks", 0.6f}}, {}, {-80, -80, 80, 80}},
      {"Level10/Animations/bag", {{"idle", 2.0f}}, {}, {-210, -210, 210, 210}},
  };
  return scene;
}

}  // namespace pb::contentgen
