#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

// Every level scene with arrows gives the navigation handler a glow of its
// own, so that the level's GlowNextArrow pulses the next arrow.
class StorySceneArrowsTest : public test::LoadedSceneTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(StorySceneArrowsTest, TheNextArrowGlowsWhenAsked) {
  ASSERT_TRUE(Load(GetParam()));
  auto* nav = engine.FindObjectOfType<InterActivitiesNavigationHandler>();
  ASSERT_NE(nav, nullptr);
  nav->GlowNextArrow();
  Seconds(0.5);
  ASSERT_TRUE(nav->nextArrowGlow);
  EXPECT_TRUE(nav->nextArrowGlow->activeInHierarchy());
  EXPECT_EQ(LogCount("has no nextArrowGlow"), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, StorySceneArrowsTest,
                         ::testing::Values("Level1", "Level2", "Level3", "Level5", "Level6",
                                           "Level12", "Level14"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace pb
