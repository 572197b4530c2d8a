/*
 * Builds the Splash scene and registers its builder. The audio manager and the camera come first,
 * then the picture and a clear panel on the camera's canvas. The splash manager is made last
 * because it is handed the panel and the audio object, along with its own copy of the clip list.
 */
#include "content/data/scene_clip_lists.h"
#include "content/scenes/splash/splash_scene.h"

#include "content/scenes/scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/scene/camera_manager.h"
#include "frontend/splash/splash_manager.h"
#include "narration/audio/audio_manager.h"

namespace pb {

void BuildSplashScene(Engine& e) {
  // ---- services ----
  GameObject* audioObject = e.CreateObject("AudioManager");
  audioObject->AddComponent<AudioManager>();
  GameObject* cameraObject = e.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = {1, 1, 1};
  KeepTheLaidOutView(camera);
  cameraObject->AddComponent<CameraManager>();

  // ---- the picture and the fade ----
  PlaceSprite(e, "SplashPicture", "Splash/Images/splash", {0, 0}, {1400, 900}, 0);
  GameObject* ui = CameraCanvas(e, cameraObject, 100);
  Image* fade = FullScreenPanel(e, "FadePanel", ui);
  // White like the camera's background, so raising the alpha fades the picture into white and not
  // into the panel's default black.
  fade->SetColor({1, 1, 1, 0});

  auto* manager = e.CreateObject("SplashManager")->AddComponent<SplashManager>();
  auto clips = SplashClipList();
  manager->clipList.assign(clips.begin(), clips.end());
  manager->fadePanel = fade;
  manager->audioManager = audioObject;
}

void RegisterSplashScene() { SceneRegistry::RegisterScene("Splash", BuildSplashScene); }

}  // namespace pb
