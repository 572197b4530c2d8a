/*
 * Supplies the credits scene's bird animation and one spoken line that is written out here.
 */
#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders CreditsPlaceholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      {"Credits/Animations/bird", {{"idle", 2.0f}, {"pressed", 0.6f}}, {}, {-110, -90, 110, 90}},
  };
  // English comes first, then Bulgarian, as OwnLine declares them.
  scene.ownLines = {
      {AudioClipID::CREDITS_DIALOG_LADYBIRD_LOOK_AT_MOON, "Look at the moon!", "Виж луната!"},
  };
  return scene;
}

}  // namespace pb::contentgen
