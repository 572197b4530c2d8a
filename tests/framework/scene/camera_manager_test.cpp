/*
 * Checks how the camera's limits follow the screen shape, how offsets are clamped to them, and how
 * the camera follows a dragged item or a panning finger. Make() sets the screen size before it
 * builds the camera and its manager, so the limits are worked out for that size. Offsets are
 * judged after a frame has run, when the clamped position is in place. The pan test sends touches
 * through the dispatcher instead of calling the manager.
 */
#include "framework/scene/camera_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "framework/scene/camera_pan_handler.h"
#include "tests/engine/core/test_support.h"
#include "tests/framework/input/touch_test_support.h"
#include "tests/framework/scene/scene_test_support.h"
#include "tests/support/main_camera.h"

namespace pb {
namespace {

class CameraManagerTest : public test::SceneTest {
 public:
  // Call it before At(), which reads the camera made here. The limits are filled in before the
  // build scope closes on return, so the manager wakes with them. It then adjusts minX and maxX in
  // place, so they may differ from the arguments afterwards.
  CameraManager* Make(int width, int height, float minX, float maxX, float minY = 0,
                      float maxY = 0) {
    platform.screen().widthPixels = width;
    platform.screen().heightPixels = height;
    Engine::BuildScope scope(engine);
    camera = test::AddMainCamera(engine);
    auto* m = camera->gameObject()->AddComponent<CameraManager>();
    m->minX = minX;
    m->maxX = maxX;
    m->minY = minY;
    m->maxY = maxY;
    return m;
  }
  Vector3 At() const { return camera->transform().position(); }
  Camera* camera = nullptr;
};

struct BoundsCase {
  const char* name;
  int width, height;
  float halfWidth, difference, minX, maxX;
};

class CameraBoundsTest : public CameraManagerTest,
                         public ::testing::WithParamInterface<BoundsCase> {};

// Half the height stays 768 units, so half the width is 768 * width / height. At 2048 x 1152 that
// is 1365.33, which is 341.33 above the reference 1024, and both limits move inwards by it: -500
// becomes -158.67. The square screen is 256 narrower, so its limits move outwards to -756 and 756.
TEST_P(CameraBoundsTest, BoundsFollowTheScreenWidth) {
  const BoundsCase& c = GetParam();
  auto* m = Make(c.width, c.height, -500, 500);
  EXPECT_EQ(CameraManager::Instance(), m);
  EXPECT_NEAR(m->cameraHalfWidth, c.halfWidth, 0.01f);
  EXPECT_NEAR(m->halfWidthDifference, c.difference, 0.01f);
  EXPECT_NEAR(m->minX, c.minX, 0.01f);
  EXPECT_NEAR(m->maxX, c.maxX, 0.01f);
  EXPECT_NEAR(CameraManager::CurrentHalfWidth(), c.halfWidth, 0.01f);
  EXPECT_NEAR(CameraManager::CurrentHalfWidthDifference(), c.difference, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraBoundsTest,
    ::testing::Values(BoundsCase{"Reference4by3", 2048, 1536, 1024, 0, -500, 500},
                      BoundsCase{"Wide16by9", 2048, 1152, 1365.33f, 341.33f, -158.67f, 158.67f},
                      BoundsCase{"Square", 1536, 1536, 768, -256, -756, 756}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClampCase {
  const char* name;
  float minX, maxX, minY, maxY;
  Vector2 offset;
  Vector3 after;
};

class CameraClampTest : public CameraManagerTest,
                        public ::testing::WithParamInterface<ClampCase> {};

// Cases without a y offset go through OffsetX, which must also log; the others use Offset on both
// axes. With crossed limits such as 200 and 100 no position fits, so the camera rests at their
// middle, 150. The clamp must leave z at -10.
TEST_P(CameraClampTest, TheFrameEndsInsideTheBounds) {
  const ClampCase& c = GetParam();
  auto* m = Make(2048, 1536, c.minX, c.maxX, c.minY, c.maxY);
  test::LogCapture log;
  if (c.offset.y == 0) {
    m->OffsetX(c.offset.x);
    EXPECT_TRUE(log.Contains("offset: "));
  } else {
    m->Offset(c.offset);
  }
  Frames(1);
  EXPECT_NEAR(At().x, c.after.x, 1e-3f);
  EXPECT_NEAR(At().y, c.after.y, 1e-3f);
  EXPECT_EQ(At().z, -10.0f);
}

// A drag that pans offsets the camera on every frame: one line says so.
TEST_F(CameraManagerTest, APanLogsItsOffsetOnceNotOnEveryFrame) {
  auto* m = Make(2048, 1536, -3000, 3000);
  test::LogCapture log;
  auto offsetLines = [&] {
    return std::count_if(log.lines.begin(), log.lines.end(),
                         [](const std::string& l) { return l.find("offset: ") != l.npos; });
  };
  for (int i = 0; i < 5; ++i) {
    m->OffsetX(10);
    Frames(1);
  }
  EXPECT_EQ(offsetLines(), 1);
  Frames(1);
  m->OffsetX(-10);
  EXPECT_EQ(offsetLines(), 2) << "a new pan after a still frame";
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, CameraClampTest,
    ::testing::Values(ClampCase{"PastMaxX", -300, 300, 0, 0, {5000, 0}, {300, 0, -10}},
                      ClampCase{"PastMinX", -300, 300, 0, 0, {-5000, 0}, {-300, 0, -10}},
                      ClampCase{"Inside", -300, 300, -50, 50, {120, 20}, {120, 20, -10}},
                      ClampCase{"PastMaxY", -300, 300, -50, 50, {0, 90}, {0, 50, -10}},
                      ClampCase{
                          "EmptyRangeHoldsItsMiddle", 200, 100, 0, 0, {-5000, 0}, {150, 0, -10}}),
    [](const auto& info) { return std::string(info.param.name); });

// A fixed scene (bounds 0 .. 0) on a 16:9 screen: its bounds cross by the
// extra half width, and the view stays centred on the backdrop.
TEST_F(CameraManagerTest, AWideScreenKeepsAFixedSceneCentred) {
  // The extra 341.33 turns the limits 0 and 0 into 341.33 and -341.33, whose middle is 0, so the
  // push of 800 must not show.
  auto* m = Make(2048, 1152, 0, 0);
  EXPECT_GT(m->minX, m->maxX);
  m->OffsetX(800);
  Frames(1);
  EXPECT_NEAR(At().x, 0, 1e-3f);
}

// The right edge is at x = 1024, so 924 is exactly 100 away and does not yet count as near. Closer
// than that, the camera goes part of the way and the item is shifted back by the same amount.
TEST_F(CameraManagerTest, FollowsAnItemOnlyNearAScreenEdge) {
  auto* m = Make(2048, 1536, -2000, 2000);
  auto* item = engine.CreateObject("Item");
  item->transform().SetPosition({924, 0, 0});

  // 100 pixels from the left and the right edge of the reference screen.
  m->FollowObject(item->transform(), {-924, 0});
  m->FollowObject(item->transform(), {924, 0});
  EXPECT_EQ(At().x, 0.0f);
  EXPECT_EQ(item->transform().position().x, 924.0f);

  engine.Step(kFrame);                           // a frame time for the smoothing
  m->FollowObject(item->transform(), {944, 0});  // 80 pixels from the right edge
  const float moved = At().x;
  EXPECT_GT(moved, 0.0f);
  EXPECT_LT(moved, 924.0f);
  EXPECT_NEAR(item->transform().position().x, 924.0f - moved, 1e-3f);
  EXPECT_GT(m->followVel.x, 0.0f);
  engine.Step(kFrame);  // followed in that frame: the velocity is kept
  EXPECT_GT(m->followVel.x, 0.0f);
  engine.Step(kFrame);  // not followed: back to rest
  EXPECT_EQ(m->followVel.x, 0.0f);
}

// StretchingActor waits as long as the width reads 0, so there is a fallback at each stage: 1024
// with no manager or camera, then the main camera's own width once the manager is gone.
TEST_F(CameraManagerTest, ClassWideReadsWithoutAManagerNeverReadZero) {
  EXPECT_EQ(CameraManager::Instance(), nullptr);
  EXPECT_EQ(CameraManager::CurrentHalfWidth(), 1024.0f);
  EXPECT_EQ(CameraManager::CurrentHalfWidthDifference(), 0.0f);

  auto* m = Make(2048, 1152, 0, 0);
  auto* cameraObject = m->gameObject();
  engine.Destroy(m);
  Frames(1);
  EXPECT_EQ(CameraManager::Instance(), nullptr);
  // The main camera answers now.
  EXPECT_NEAR(CameraManager::CurrentHalfWidth(), 1365.33f, 0.01f);
  EXPECT_NEAR(CameraManager::CurrentHalfWidthDifference(), 341.33f, 0.01f);
  EXPECT_EQ(CameraManager::CurrentReferenceHalfWidth(), 1024.0f);
  (void)cameraObject;
}

// An actor that stretches its x once the width is known.
class StretchingActor : public Component {
  PB_COMPONENT(StretchingActor, Component)
 public:
  float x = 512;
  bool done = false;

 protected:
  void Start() override { StartRoutine(UpdateStartPosition()); }

 private:
  Routine UpdateStartPosition() {
    co_await waitWhile([] { return CameraManager::CurrentHalfWidth() == 0; });
    // On the 16:9 screen this gives 512 + 341.33 * 512 / 1024 = 682.67.
    x += CameraManager::CurrentHalfWidthDifference() * x /
         CameraManager::CurrentReferenceHalfWidth();
    done = true;
  }
};

// Only a plain camera is present, so the wait can end only through the main camera's width; if
// that read 0, done would stay false.
TEST_F(CameraManagerTest, WaitingForTheWidthEndsInASceneWithoutACameraManager) {
  platform.screen().widthPixels = 2048;
  platform.screen().heightPixels = 1152;
  engine.CreateObject("Main Camera")->AddComponent<Camera>();
  auto* actor = engine.CreateObject("Actor")->AddComponent<StretchingActor>();
  Frames(3);
  EXPECT_TRUE(actor->done);
  EXPECT_NEAR(actor->x, 512 * 1365.33f / 1024, 0.05f);
}

class CameraPanTest : public test::TouchScene {};

// Begin() and Move() ignore where the camera is, so their argument is a place on the screen here.
// Ten steps of -20 take the finger to -200 and the camera to +200, well inside the limits of 1000.
// Lifting the finger at the same place adds nothing.
TEST_F(CameraPanTest, TheCameraMovesAgainstTheFinger) {
  auto* m = camera->gameObject()->AddComponent<CameraManager>();
  m->minX = -1000;
  m->maxX = 1000;
  auto* area = engine.CreateObject("PanArea");
  area->AddComponent<BoxCollider2D>()->size = {10000, 10000};
  area->AddComponent<CameraPanHandler>();

  Begin({0, 0});
  for (int i = 1; i <= 10; ++i) Move({-20.0f * float(i), 0});
  EXPECT_NEAR(camera->transform().position().x, 200, 1e-3f);
  End({-200, 0});
  EXPECT_NEAR(camera->transform().position().x, 200, 1e-3f);
}

}  // namespace
}  // namespace pb
