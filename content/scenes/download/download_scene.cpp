/*
 * Lays out the download screen and connects it to one Downloader, which is given the texts, the
 * bar, the download button and the flag button. Touches arrive through the buttons' click entries,
 * each naming a target object and a method as a string. The camera is put together by hand and the
 * settings manager is added without a panel, as the flag is the only setting on this screen.
 */
#include "content/scenes/download/download_scene.h"

#include "content/scenes/scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene/camera_manager.h"
#include "framework/scene/settings_manager.h"
#include "frontend/download/downloader.h"
#include "frontend/download/obb_lang_button.h"

namespace pb {

void BuildDownloadScene(Engine& e) {
  // ---- services ----
  GameObject* cameraObject = e.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  // The camera stands at z -10, in front of sprites and canvas content laid out around z 0.
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = {0.12f, 0.14f, 0.3f};
  KeepTheLaidOutView(camera);
  cameraObject->AddComponent<CameraManager>();
  // The flag toggles the language here; there is no panel.
  AddSettingsManager(e);

  // ---- the screen ----
  GameObject* ui = CameraCanvas(e, cameraObject, 100);
  // Made before the UI because the download button needs this object as its click target; the
  // Downloader's own fields are filled at the end, once the widgets exist.
  GameObject* downloaderObject = e.CreateObject("Downloader");
  auto* downloader = downloaderObject->AddComponent<Downloader>();

  Text* mainText = UIText(e, "MainText", ui, {0, 300}, {1600, 300}, 56);
  // The method is looked up by this string, so renaming it in Downloader means changing it here
  // too; the compiler will not notice a mismatch.
  Button* button = UIButton(e, "DownloadButton", ui, "Download/Images/download_button", {0, -50},
                            {640, 180}, downloaderObject, "DownloadButtonWasPressed");
  // A child of the button, so it is centred on it at {0, 0} and moves or hides together with it.
  Text* caption = UIText(e, "Caption", button->gameObject(), {0, 0}, {600, 160}, 52);
  Text* percent = UIText(e, "ProgressPercentText", ui, {0, -120}, {400, 100}, 52);
  Text* error = UIText(e, "ErrorText", ui, {0, -480}, {1800, 200}, 40);
  error->SetColor({1, 0.6f, 0.6f, 1});

  // The bar in the world, below the texts; the content grows inside the background.
  SpriteRenderer* barBackground = PlaceSprite(e, "LoadingBarBackground",
                                              "Download/Images/loading_bar_background",
                                              {0, -260}, {1200, 70}, 10);
  // Shares the background's centre and width but is drawn one order higher and is 20 lower in
  // height, so a rim of (70 - 50) / 2 = 10 shows above and below.
  SpriteRenderer* barContent = PlaceSprite(e, "LoadingBarContent",
                                           "Download/Images/loading_bar_content", {0, -260},
                                           {1200, 50}, 11);

  // The flag: its own start puts it in the top-right corner.
  GameObject* flagObject = e.CreateObject("LangButton", ui);
  auto* flag = flagObject->AddComponent<Image>();
  flag->rectTransform()->SetSize({180, 120});
  auto* flagButton = flagObject->AddComponent<Button>();
  // The flag is its own click target: OnPress is meant for the OBBLangButton added to the same
  // object on the next line.
  flagButton->onClick.push_back({flagObject, "OnPress", {}});
  flagObject->AddComponent<OBBLangButton>();

  downloader->mainText = mainText;
  downloader->downloadButton = button;
  downloader->downloadButtonTitleText = caption;
  downloader->progressPercentText = percent;
  downloader->errorText = error;
  downloader->loadingBarBackground = barBackground;
  downloader->loadingBarContent = barContent;
  // The Downloader gets the flag's Button component, not its Image or the OBBLangButton.
  downloader->langButton = flagButton;
}

void RegisterDownloadScene() { SceneRegistry::RegisterScene("Download", BuildDownloadScene); }

}  // namespace pb
