/*
 * Sets up everything the game needs before a scene can be opened: it installs the scene text
 * lookup, then the star templates, then runs one registration function per scene. A registration
 * like Splash's only gives the registry a name and a builder function, so no scene objects are
 * created by it.
 */
#include "content/register_content.h"

#include "content/scenes/audiobook/audiobook_scene.h"
#include "content/scenes/credits/credits_scene.h"
#include "content/scenes/download/download_scene.h"
#include "content/scenes/home/home_scene.h"
#include "content/scenes/level01/level1_scene.h"
#include "content/scenes/level02/level2_scene.h"
#include "content/scenes/level03/level3_scene.h"
#include "content/scenes/level05/level5_scene.h"
#include "content/scenes/level06/level6_scene.h"
#include "content/scenes/level07/level7_scene.h"
#include "content/scenes/level08/level8_scene.h"
#include "content/scenes/level09/level9_scene.h"
#include "content/scenes/level10/level10_scene.h"
#include "content/scenes/level11/level11_scene.h"
#include "content/scenes/level12/level12_scene.h"
#include "content/scenes/level13/level13_scene.h"
#include "content/scenes/level14/level14_scene.h"
#include "content/scenes/splash/splash_scene.h"
#include "content/scenes/templates/star_templates.h"
#include "narration/text/scene_text_lookup.h"

namespace pb {

// One line per scene; each scene's file names it and registers its own templates.
void RegisterContent() {
  // The lookup and the shared templates go in ahead of the scenes, so both are in place when the
  // first scene is registered.
  InstallSceneTextLookup();
  RegisterStarTemplates();  // shared by scenes "Level3" and "Level5"
  // A new scene needs its include above and its own call in this list.
  RegisterDownloadScene();
  RegisterSplashScene();
  RegisterHomeScene();
  RegisterAudiobookScene();
  RegisterCreditsScene();
  RegisterLevel1Scene();
  RegisterLevel2Scene();
  RegisterLevel3Scene();
  RegisterLevel5Scene();
  RegisterLevel6Scene();
  RegisterLevel7Scene();
  RegisterLevel8Scene();
  RegisterLevel9Scene();
  RegisterLevel10Scene();
  RegisterLevel11Scene();
  RegisterLevel12Scene();
  RegisterLevel13Scene();
  RegisterLevel14Scene();
}

}  // namespace pb
