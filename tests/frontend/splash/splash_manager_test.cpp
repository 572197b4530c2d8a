/*
 * Follows the splash scene through its nine seconds: sound at the start, fade from the eighth
 * second, then "Home". The headless backend must be attached for the SDK's answer to arrive, and
 * holdInit keeps that answer back. The waits add up, so changing one shifts the later checks.
 */
#include "frontend/splash/splash_manager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/register_content.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "tests/engine/core/test_support.h"
#include "tests/framework/scene/scene_test_support.h"
#include "tests/frontend/frontend_test_support.h"

namespace pb {
namespace {

struct SdkCase {
  const char* name;
  bool answers;
};

std::ostream& operator<<(std::ostream& os, const SdkCase& c) { return os << c.name; }

class SplashSceneTest : public test::SceneTest {
 public:
  SplashSceneTest() {
    RegisterContent();
    engine.SetBackend(&backend);  // pumps the SDK once a frame
  }
  // The backend is a member of this class and dies before the engine in the base, so the engine
  // has to let go of it first.
  ~SplashSceneTest() override { engine.SetBackend(nullptr); }

  HeadlessBackend backend;
};

class SplashTest : public SplashSceneTest, public ::testing::WithParamInterface<SdkCase> {
 public:
  // Set in the constructor, so that it is in place before the scene asks for the SDK.
  SplashTest() { platform.social().holdInit = !GetParam().answers; }
};

TEST_P(SplashTest, SoundAtOnceFadeFromEightAndHomeAtNineWhateverTheSdkDoes) {
  test::EventCapture events;
  ASSERT_TRUE(engine.LoadSceneNow("Splash"));
  auto* splash = engine.FindObjectOfType<SplashManager>();
  ASSERT_NE(splash, nullptr);

  // Still silent at 0.03 seconds; the sound has come by 0.08.
  Seconds(0.03);
  EXPECT_EQ(events.Count("sfx"), 0);
  Seconds(0.05);
  const auto* sfx = events.Last("sfx");
  ASSERT_NE(sfx, nullptr);
  EXPECT_EQ(std::get<std::string>(*sfx->Field("clip")), "SPLASH_SFX_SOUND");
  EXPECT_NEAR(std::get<double>(*sfx->Field("volume")), 0.5, 1e-6);
  EXPECT_EQ(events.Count("sfx"), 1);
  EXPECT_EQ(platform.social().initCalls, 1);

  Seconds(7.85);  // 7.93 s
  EXPECT_EQ(splash->fadePanelOpacity, 0) << "the splash does not fade in";
  Seconds(0.6);  // 8.53 s
  // The wide bounds just require the fade to be under way at 8.53, neither barely begun nor
  // finished.
  EXPECT_GT(splash->fadePanelOpacity, 0.2f);
  EXPECT_LT(splash->fadePanelOpacity, 1);
  Seconds(0.4);  // 8.93 s
  EXPECT_EQ(engine.sceneName(), "Splash");
  Seconds(0.15);
  EXPECT_EQ(engine.sceneName(), "Home");

  // The activation is counted once, and only when the SDK answered.
  EXPECT_EQ(platform.social().activateCalls, GetParam().answers ? 1 : 0);
  EXPECT_EQ(platform.social().initCalls, 1);
}

TEST_F(SplashSceneTest, AnSdkAnswerAfterTheSplashIsGoneReachesNoOne) {
  platform.social().holdInit = true;
  ASSERT_TRUE(engine.LoadSceneNow("Splash"));
  Seconds(9.2);
  ASSERT_EQ(engine.sceneName(), "Home");
  platform.social().holdInit = false;
  // Lets the backend deliver the late answer. The count must stay at 0, as the scene that asked is
  // gone.
  Frames(2);
  EXPECT_EQ(platform.social().activateCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Sdk, SplashTest,
                         ::testing::Values(SdkCase{"answers", true}, SdkCase{"never", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pb
