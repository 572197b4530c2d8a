#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/platform.h"

namespace pb {
namespace {

struct ScreenCase {
  const char* name;
  int width, height;
  float halfWidth;  // world units
};

class CameraTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  Camera* MakeCamera(Vector3 at) {
    auto* o = engine.CreateObject("Main Camera");
    o->tag = "MainCamera";
    o->transform().SetPosition(at);
    return o->AddComponent<Camera>();
  }
  ScopedHeadlessPlatform platform;
  Engine engine;
};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-2f);
  EXPECT_NEAR(a.y, b.y, 1e-2f);
  EXPECT_NEAR(a.z, b.z, 1e-2f);
}

TEST_P(CameraTest, HeightIsFixedAndWidthFollowsTheScreen) {
  auto c = GetParam();
  platform.screen().widthPixels = c.width;
  platform.screen().heightPixels = c.height;
  Camera* cam = MakeCamera({100, -50, -10});
  EXPECT_NEAR(cam->aspect(), float(c.width) / float(c.height), 1e-5f);
  EXPECT_NEAR(cam->halfWidth(), c.halfWidth, 0.5f);
  EXPECT_EQ(cam->pixelRect().width, float(c.width));

  float w = float(c.width), h = float(c.height);
  float hw = 768.0f * w / h;
  // Screen origin is the lower-left corner; z is the distance in front.
  ExpectNear(cam->ScreenToWorldPoint({w / 2, h / 2, 10}), {100, -50, 0});
  ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {100 - hw, -50 - 768, 0});
  ExpectNear(cam->ScreenToWorldPoint({w, h, 0}), {100 + hw, -50 + 768, -10});
  ExpectNear(cam->WorldToScreenPoint({100 + hw, -50 - 768, 0}), {w, 0, 10});
  for (Vector3 p : {Vector3{3, 4, 0}, Vector3{-700, 300, 5}, Vector3{1200, -760, 0}})
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
  // Into camera space: the camera's position undone, looking down -z.
  ExpectNear(cam->worldToCameraMatrix().MultiplyPoint({110, -50, 0}), {10, 0, -10});
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraTest,
                         ::testing::Values(ScreenCase{"Reference4x3", 2048, 1536, 1024},
                                           ScreenCase{"Phone19_5x9", 2532, 1168, 1664.9f},
                                           ScreenCase{"Small4x3", 1024, 768, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraMainTest, PrefersAnEnabledCameraTaggedMainCamera) {
  ScopedHeadlessPlatform platform;
  Engine engine;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* first = engine.CreateObject("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  auto* tagged = engine.CreateObject("Main");
  tagged->tag = "MainCamera";
  auto* main = tagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  main->SetEnabled(true);
  tagged->SetActive(false);
  EXPECT_EQ(Camera::main(engine), first);
}

}  // namespace
}  // namespace pb
