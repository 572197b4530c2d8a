#include <gtest/gtest.h>

#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/core/scene_registry.h"
#include "engine/render/camera.h"
#include "framework/scene/camera_manager.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

class SceneViewTest : public test::LoadedSceneTest {};

// Whatever the window, every scene shows its whole 4:3 width (the arrows and
// the narrator at its sides) and never more than the widest art.
TEST_F(SceneViewTest, EverySceneKeepsItsLaidOutWidthInAnyWindow) {
  struct Window {
    int width, height;
  };
  for (Window w : {Window{768, 1024}, Window{3440, 1080}}) {
    stores.platform.screen().widthPixels = w.width;
    stores.platform.screen().heightPixels = w.height;
    for (const std::string& scene : SceneRegistry::SceneNames()) {
      SCOPED_TRACE(scene + " at " + std::to_string(w.width) + "x" + std::to_string(w.height));
      if (!Load(scene)) continue;
      Camera* camera = Camera::main(engine);
      ASSERT_NE(camera, nullptr);
      EXPECT_GE(camera->halfWidth(), 1023.9f);
      EXPECT_LE(camera->aspect(), kWidestView + 1e-4f);
      if (CameraManager* manager = CameraManager::Instance()) {
        EXPECT_GE(manager->halfWidthDifference, -0.1f);
      }
    }
  }
}

}  // namespace
}  // namespace pb
