#include "content/register_content.h"

#include "content/scenes/audiobook/audiobook_scene.h"
#include "content/scenes/credits/credits_scene.h"
#include "content/scenes/download/download_scene.h"
#include "content/scenes/home/home_scene.h"
#include "content/scenes/level01/level1_scene.h"
#include "content/scenes/level02/level2_scene.h"
#include "content/scenes/splash/splash_scene.h"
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
  SceneRegistry::RegisterScene("Audiobook", BuildAudiobookScene);
  SceneRegistry::RegisterScene("Credits", BuildCreditsScene);
}

}  // namespace pb
