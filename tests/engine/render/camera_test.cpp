/*
 * Checks the camera's conversion between screen pixels and world units, its aspect limits, and the
 * choice of the main camera. The view is always 1536 units high, so the pixel rect's aspect
 * decides how much width is visible. The parameterized tests set the headless screen's size, build
 * a camera at a fixed position and compare corners in both directions. The last tests need no
 * screen size: they change tags, enabled states and object lifetimes and watch which camera
 * Camera::main returns.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/camera_list.h"

#include "engine/core/engine.h"
#include "engine/platform/platform.h"

namespace pb {
namespace {

struct ScreenCase {
  const char* name;
  int width, height;
  float halfWidth;  // world units
};

class CameraFixture : public ::testing::Test {
 protected:
  Camera* MakeCamera(Vector3 at) {
    auto* o = engine.CreateObject("Main Camera");
    o->tag = "MainCamera";
    o->transform().SetPosition(at);
    return o->AddComponent<Camera>();
  }
  // Declared before the engine so that the platform exists first and is destroyed last.
  ScopedHeadlessPlatform platform;
  Engine engine;
};

class CameraTest : public CameraFixture, public ::testing::WithParamInterface<ScreenCase> {};

// Coordinates run into the thousands, where float rounding rules out an exact comparison.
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
  // Half the fixed height times the aspect: 2048 by 1536 gives 768 * 4 / 3 = 1024, and 2532 by
  // 1168 gives about 1664.9.
  float hw = 768.0f * w / h;
  // Screen origin is the lower-left corner; z is the distance in front.
  ExpectNear(cam->ScreenToWorldPoint({w / 2, h / 2, 10}), {100, -50, 0});
  // The camera sits at z = -10, so a distance of 10 lands on world z 0 and a distance of 0 on the
  // camera's own plane.
  ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {100 - hw, -50 - 768, 0});
  ExpectNear(cam->ScreenToWorldPoint({w, h, 0}), {100 + hw, -50 + 768, -10});
  ExpectNear(cam->WorldToScreenPoint({100 + hw, -50 - 768, 0}), {w, 0, 10});
  // The second point lies at distance 15, so the round trip must carry depth as well. The third is
  // past the right edge at 4:3, where the view ends at 100 + 1024 = 1124, so points off the screen
  // must convert too.
  for (Vector3 p : {Vector3{3, 4, 0}, Vector3{-700, 300, 5}, Vector3{1200, -760, 0}})
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
  // Into camera space: the camera's position undone, looking down -z.
  ExpectNear(cam->worldToCameraMatrix().MultiplyPoint({110, -50, 0}), {10, 0, -10});
}

// The case name becomes part of the test name, where gtest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, CameraTest,
                         ::testing::Values(ScreenCase{"Reference4x3", 2048, 1536, 1024},
                                           ScreenCase{"Phone19_5x9", 2532, 1168, 1664.9f},
                                           ScreenCase{"Small4x3", 1024, 768, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LimitedViewCase {
  const char* name;
  int width, height;
  Rect view;        // the pixel rect drawn into
  float halfWidth;  // world units
};

// Limited to 4:3 .. 21:9: a narrower window gets bars above and below and
// keeps the whole 4:3 width; a wider one gets bars at the sides.
class LimitedViewTest : public CameraFixture,
                        public ::testing::WithParamInterface<LimitedViewCase> {};

TEST_P(LimitedViewTest, ShowsTheWholeWidthAndNoMoreThanTheWidest) {
  const LimitedViewCase& c = GetParam();
  platform.screen().widthPixels = c.width;
  platform.screen().heightPixels = c.height;
  Camera* cam = MakeCamera({100, -50, -10});
  // Both limits are set after the camera was created, so the pixel rect has to follow the current
  // values.
  cam->minAspect = 4.0f / 3;
  cam->maxAspect = 21.0f / 9;
  const Rect r = cam->pixelRect();
  EXPECT_NEAR(r.x, c.view.x, 0.5f);
  EXPECT_NEAR(r.y, c.view.y, 0.5f);
  EXPECT_NEAR(r.width, c.view.width, 0.5f);
  EXPECT_NEAR(r.height, c.view.height, 0.5f);
  EXPECT_NEAR(cam->halfWidth(), c.halfWidth, 0.5f);
  // The view's corners are the world's visible corners; touches in a bar
  // land outside the view.
  ExpectNear(cam->ScreenToWorldPoint({r.x, r.y, 10}), {100 - c.halfWidth, -50 - 768, 0});
  ExpectNear(cam->WorldToScreenPoint({100 + c.halfWidth, -50 + 768, 0}),
             {r.x + r.width, r.y + r.height, 10});
  // Without bars this is the view's own corner, hence the "less or equal". In the Square case the
  // lower bar of 125 pixels is worth 256 units, as 750 pixels cover 1536 units, so the point falls
  // that far below the view.
  Vector3 corner = cam->ScreenToWorldPoint({0, 0, 10});
  EXPECT_LE(corner.x, 100 - c.halfWidth + 0.01f);
  EXPECT_LE(corner.y, -50 - 768 + 0.01f);
}

// Square is narrower than 4:3, so the height shrinks to 1000 * 3 / 4 = 750 and the remaining 250
// pixels split into bars of 125. Ultrawide is wider than 21:9, so the width shrinks to 1080 * 21 /
// 9 = 2520 and the bars are (3440 - 2520) / 2 = 460. The half width therefore stays between 1024
// and 768 * 21 / 9 = 1792.
INSTANTIATE_TEST_SUITE_P(
    Windows, LimitedViewTest,
    ::testing::Values(LimitedViewCase{"Window4x3", 1024, 768, {0, 0, 1024, 768}, 1024},
                      LimitedViewCase{"Window16x9", 1920, 1080, {0, 0, 1920, 1080}, 1365.33f},
                      LimitedViewCase{"Square", 1000, 1000, {0, 125, 1000, 750}, 1024},
                      LimitedViewCase{"Portrait3x4", 1536, 2048, {0, 448, 1536, 1152}, 1024},
                      LimitedViewCase{"Exactly21x9", 2520, 1080, {0, 0, 2520, 1080}, 1792},
                      LimitedViewCase{"Ultrawide", 3440, 1080, {460, 0, 2520, 1080}, 1792}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraMainTest, PrefersAnEnabledCameraTaggedMainCamera) {
  ScopedHeadlessPlatform platform;
  Engine engine;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* first = engine.CreateObject("Other")->AddComponent<Camera>();
  // With no tagged camera around, an untagged one serves as the fallback.
  EXPECT_EQ(Camera::main(), first);
  auto* tagged = engine.CreateObject("Main");
  tagged->tag = "MainCamera";
  auto* main = tagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), main);
  // A disabled component and an inactive object are separate ways to drop out, and either one must
  // bring back the fallback.
  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  main->SetEnabled(true);
  tagged->SetActive(false);
  EXPECT_EQ(Camera::main(engine), first);
}

// The engine's list of cameras must answer as a walk of every object does,
// through the changes a scene makes: cameras coming on older and newer
// objects, disabled, deactivated, destroyed, and a scene change.
TEST(CameraMainTest, TheListAnswersAsAWalkOfEveryObject) {
  ScopedHeadlessPlatform platform;
  Engine engine;
  // The plain answer to compare with: objects in the engine's order, then the cameras on each. The
  // first usable camera on a tagged object wins at once; otherwise the first usable one met is
  // returned, or null if there is none.
  auto walk = [&]() -> Camera* {
    Camera* first = nullptr;
    for (auto& o : engine.objects()) {
      // A destroyed object can stay in the list until a later frame, so it has to be skipped
      // explicitly.
      if (o->destroyPending() || !o->activeInHierarchy()) continue;
      for (auto* c : o->GetComponents<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (o->CompareTag("MainCamera")) return c;
        if (!first) first = c;
      }
    }
    return first;
  };
  // Created before the holder but given its camera later, so the newest camera comes first in
  // object order. A list kept in order of camera creation would answer wrongly.
  auto* old = engine.CreateObject("Old");
  auto* holder = engine.CreateObject("Holder");
  auto* a = holder->AddComponent<Camera>();
  ASSERT_NE(engine.FindService<CameraList>(), nullptr);
  auto* tagged = engine.CreateObject("Tagged");
  tagged->tag = "MainCamera";
  // The steps build on one another and must run in this order. Destruction is compared both right
  // after Destroy and again after a frame, because the list has to be right in the time between as
  // well.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"a camera on an older object", [&] { old->AddComponent<Camera>(); }},
      {"a second camera on one object", [&] { holder->AddComponent<Camera>(); }},
      {"the older one disabled", [&] { old->GetComponent<Camera>()->SetEnabled(false); }},
      {"a tagged camera", [&] { tagged->AddComponent<Camera>(); }},
      {"the tagged one inactive", [&] { tagged->SetActive(false); }},
      {"the holder's first destroyed", [&] { engine.Destroy(a); }},
      {"a frame", [&] { engine.Step(1.0 / 60); }},
      {"the tagged one back", [&] { tagged->SetActive(true); }},
      {"the tagged object destroyed", [&] { engine.Destroy(tagged); }},
      {"a frame", [&] { engine.Step(1.0 / 60); }},
      {"the older one enabled", [&] { old->GetComponent<Camera>()->SetEnabled(true); }},
      {"the holder destroyed", [&] {
         // Destroy and the frame share one step here, so the comparison sees just the state after
         // the frame, with the older object's camera as the one left.
         engine.Destroy(holder);
         engine.Step(1.0 / 60);
       }},
  };
  for (auto& [what, step] : steps) {
    step();
    EXPECT_EQ(Camera::main(engine), walk()) << "after " << what;
  }
}

}  // namespace
}  // namespace pb
