#include "content/register_content.h"

#include "content/scenes/level01/level1_scene.h"
#include "content/scenes/level02/level2_scene.h"
#include "content/scenes/level03/level3_scene.h"
#include "content/scenes/level05/level5_scene.h"
#include "content/scenes/templates/star_templates.h"
#include "engine/core/scene_registry.h"
#include "narration/text/scene_text_lookup.h"

namespace pb {

void RegisterContent() {
  InstallSceneTextLookup();
  SceneRegistry::RegisterScene("Level1", BuildLevel1Scene);
  SceneRegistry::RegisterScene("Level2", BuildLevel2Scene);
  SceneRegistry::RegisterScene("Level3", BuildLevel3Scene);
  SceneRegistry::RegisterScene("Level5", BuildLevel5Scene);
  RegisterStarTemplates();
}

}  // namespace pb
