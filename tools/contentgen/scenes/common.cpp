#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders CommonPlaceholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      // Scene code waits the narrator's idle and talk cycles: six short and
      // three blinking animations in 5.6 s.
      {"Common/Animations/ladybird",
       {{"no_blinking_talking", 0.6f},
        {"blinking", 0.666667f},
        {"talking", 0.6f},
        {"talking_blinking", 0.666667f}}},
  };
  scene.ownLines = {
      // The navigation question's pictures say the same.
      {AudioClipID::COMMON_DIALOG_NAVIGATION_GO_FORWARD_QUESTION, "Shall we turn to the next page?",
       "Да обърнем ли на следващата страница?"},
      {AudioClipID::COMMON_DIALOG_NAVIGATION_GO_BACKWARD_QUESTION, "Shall we go back a page?",
       "Да се върнем ли на предишната страница?"},
  };
  return scene;
}

}  // namespace pb::contentgen
