#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

ScenePlaceholders SettingsPlaceholders() {
  ScenePlaceholders scene;
  scene.animators = {
      // The settings panel shows its content as it starts to open and hides it once closed.
      {"Settings/Animators/settings_panel",
       "Hidden",
       {Looping("Hidden"), Once("ShowSettings", 0.4f, "Shown", {}, "ShowPanel"), Looping("Shown"),
        Once("HideSettings", 0.3f, "Hidden", "HidePanel")}},
  };
  return scene;
}

}  // namespace pb::contentgen
