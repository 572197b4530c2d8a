#include "app/picturebook/picturebook_app.h"

#include <filesystem>
#include <iostream>

#include "app/install_layout.h"
#include "app/picturebook/first_scene.h"
#include "app/picturebook/fixture_scene.h"
#include "content/register_content.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/platform/platform.h"
#include "frontend/download/expansion_file.h"

namespace pb::app {
namespace {

// The desktop has no store: the stand-in finds its main expansion file (a
// placeholder in a folder of the window's own), so the game starts at once.
void SetUpExpansionStandIn() {
  auto* store = dynamic_cast<HeadlessAppStore*>(Platform::Get().appStore.get());
  // Any other kind of store makes the cast give null and is left alone.
  if (!store) return;
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = ".";
  if (!store->SetUp(ExpansionSetup::Present, base / "picturebook-window-expansion",
                    kExpansionVersionCode))
    std::cerr << "picturebook: no placeholder expansion file; the download screen will wait\n";
}

}  // namespace

int RunPicturebook(const Options& o) {
  namespace fs = std::filesystem;
  fs::path content = o.contentDir.empty() ? ContentRoot() : fs::path(o.contentDir);
  std::error_code ec;
  if (!fs::is_directory(content, ec))
    std::cerr << "picturebook: no content at " << content.string()
              << "; pictures and sounds are drawn and played as placeholders"
              << " (give the content folder with --content DIR)\n";

  RegisterContent();
  RegisterFixtureScene();
  std::string scene =
      o.scene.empty() ? ChooseFirstScene(ScenarioDirectory(PB_SCENARIO_DIR) + "/play-through.txt")
                      : o.scene;
  // Only a name from --scene can fail here, since ChooseFirstScene returns registered names only.
  // Checked now, a mistyped name opens no window.
  if (!SceneRegistry::FindScene(scene)) {
    std::cerr << "picturebook: scene " << scene << " is not registered\n";
    return 2;
  }

  Engine engine;
  SdlBackend backend;
  SdlBackendOptions options;
  options.window.width = o.width;
  options.window.height = o.height;
  options.window.fullscreen = o.fullscreen;
  options.contentRoot = content;
  options.preferencesFile = o.prefsFile;
  if (!backend.Start(engine, options)) {
    std::cerr << "picturebook: " << backend.error() << "\n"
              << "(without a display, scripts/play.sh plays the game headless)\n";
    return 1;
  }
  SetUpExpansionStandIn();
  // After Start, which is given the preferences file, and before the scene loads, so that the
  // first scene can already find the chosen language.
  if (o.langIdx >= 0) Platform::Get().preferences->SetInt("langIdx", o.langIdx);
  engine.LoadSceneNow(scene);
  backend.Run(engine);
  backend.Shutdown();
  return 0;
}

}  // namespace pb::app
