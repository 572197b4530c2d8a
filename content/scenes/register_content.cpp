#include "content/register_content.h"

#include "content/scenes/audiobook/audiobook_scene.h"
#include "content/scenes/credits/credits_scene.h"
#include "content/scenes/download/download_scene.h"
#include "content/scenes/home/home_scene.h"
#include "content/scenes/level01/level1_scene.h"
#include "content/scenes/level02/level2_scene.h"
#include "content/scenes/level03/level3_scene.h"
#include "content/scenes/level06/level6_scene.h"
#include "content/scenes/level07/level7_scene.h"
#include "content/scenes/level08/level8_scene.h"
#include "content/scenes/level14/level14_scene.h"
#include "content/scenes/splash/splash_scene.h"
#include "content/scenes/level05/level5_scene.h"
#include "content/scenes/templates/star_templates.h"
#include "content/scenes/level12/level12_scene.h"
#include "content/scenes/level09/level9_scene.h"
#include "content/scenes/level10/level10_scene.h"
#include "content/scenes/level11/level11_scene.h"
#include "content/scenes/level13/level13_scene.h"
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
  SceneRegistry::RegisterScene("Credits", BuildCreditsScene);
  SceneRegistry::RegisterScene("Level3", BuildLevel3Scene);
  SceneRegistry::RegisterScene("Level5", BuildLevel5Scene);
  RegisterStarTemplates();
  SceneRegistry::RegisterScene("Level6", BuildLevel6Scene);
  SceneRegistry::RegisterScene("Level7", BuildLevel7Scene);
  SceneRegistry::RegisterScene("Level12", BuildLevel12Scene);
  SceneRegistry::RegisterScene("Level8", BuildLevel8Scene);
  SceneRegistry::RegisterScene("Level9", BuildLevel9Scene);
  SceneRegistry::RegisterScene("Level10", BuildLevel10Scene);
  RegisterLevel11Templates();
  SceneRegistry::RegisterScene("Level11", BuildLevel11Scene);
  SceneRegistry::RegisterScene("Level13", BuildLevel13Scene);
}

}  // namespace pb
