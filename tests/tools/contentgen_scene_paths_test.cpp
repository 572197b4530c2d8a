#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/frame_animation.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_registry.h"
#include "tests/levels/loaded_scene_fixture.h"
#include "tools/contentgen/anim_data.h"

namespace pb {
namespace {

// A path a scene names that the generator does not write turns its actor
// into a bare label: every skeleton, animator and frame animation of every
// registered scene is one the placeholder pack has.
class SceneAnimationPathsTest : public test::LoadedSceneTest {};

TEST_F(SceneAnimationPathsTest, EveryPathAScenesNamesIsGenerated) {
  std::set<std::string> generated;
  for (const auto& file : contentgen::AnimationDataFiles()) generated.insert(file.path);
  auto expectGenerated = [&](const std::string& path, const std::string& object) {
    if (path.empty()) return;
    EXPECT_TRUE(generated.count(path)) << "'" << object << "' names \"" << path << "\"";
  };

  const auto scenes = SceneRegistry::SceneNames();
  ASSERT_FALSE(scenes.empty());
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    if (!Load(scene)) continue;
    for (auto* c : engine.FindObjectsOfType<SkeletonAnimation>(true))
      expectGenerated(c->skeletonDataPath, c->gameObject()->name);
    for (auto* c : engine.FindObjectsOfType<Animator>(true))
      expectGenerated(c->controllerPath, c->gameObject()->name);
    for (auto* c : engine.FindObjectsOfType<FrameAnimation>(true))
      expectGenerated(c->clipsPath, c->gameObject()->name);
  }
}

}  // namespace
}  // namespace pb
