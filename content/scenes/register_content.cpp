#include "content/register_content.h"

#include "content/scenes/level01/level1_scene.h"
#include "content/scenes/level02/level2_scene.h"
#include "content/scenes/level08/level8_scene.h"
#include "engine/core/scene_registry.h"
#include "narration/text/scene_text_lookup.h"

namespace pb {

void RegisterContent() {
  InstallSceneTextLookup();
  SceneRegistry::RegisterScene("Level1", BuildLevel1Scene);
  SceneRegistry::RegisterScene("Level2", BuildLevel2Scene);
  SceneRegistry::RegisterScene("Level8", BuildLevel8Scene);
}

}  // namespace pb
