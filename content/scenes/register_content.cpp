#include "content/register_content.h"

#include "content/scenes/audiobook/audiobook_scene.h"
#include "content/scenes/download/download_scene.h"
#include "content/scenes/home/home_scene.h"
#include "content/scenes/level01/level1_scene.h"
#include "content/scenes/level02/level2_scene.h"
#include "content/scenes/level03/level3_scene.h"
#include "content/scenes/level06/level6_scene.h"
#include "content/scenes/level08/level8_scene.h"
#include "content/scenes/level14/level14_scene.h"
#include "content/scenes/splash/splash_scene.h"
#include "content/scenes/level05/level5_scene.h"
#include "content/scenes/templates/star_templates.h"
#include "content/scenes/level12/level12_scene.h"
#include "engine/core/scene_registry.h"
#include "narration/text/scene_text_lookup.h"

namespace pb {

void RegisterContent() {
  InstallSceneTextLookup();
  SceneRegistry::RegisterScene("Download", BuildDownloadScene);
  SceneRegistry::RegisterScene("Splash", BuildSplashScene);
  SceneRegistry::RegisterScene("Home", BuildHomeScene);
  SceneRegistry::RegisterScene("Level1", BuildLevel1Scene);
  SceneRegistry::RegisterScene("Level2", BuildLevel2Scene);
  SceneRegistry::RegisterScene("Level14", BuildLevel14Scene);
  SceneRegistry::RegisterScene("Audiobook", BuildAudiobookScene);
  SceneRegistry::RegisterScene("Level3", BuildLevel3Scene);
  SceneRegistry::RegisterScene("Level5", BuildLevel5Scene);
  RegisterStarTemplates();
  SceneRegistry::RegisterScene("Level6", BuildLevel6Scene);
  SceneRegistry::RegisterScene("Level12", BuildLevel12Scene);
  SceneRegistry::RegisterScene("Level8", BuildLevel8Scene);
}

}  // namespace pb
