#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/scene_parts.h"
#include "engine/core/scene_registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/scene/camera_manager.h"
#include "framework/scene/game_manager.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

class SceneViewTest : public test::LoadedSceneTest {
 protected:
  void SetScreen(int width, int height) {
    stores.platform.screen().widthPixels = width;
    stores.platform.screen().heightPixels = height;
  }
};

// Whatever the window, every scene shows its whole 4:3 width (the arrows and
// the narrator at its sides) and never more than the widest art.
TEST_F(SceneViewTest, EverySceneKeepsItsLaidOutWidthInAnyWindow) {
  struct Window {
    int width, height;
  };
  for (Window w : {Window{768, 1024}, Window{3440, 1080}}) {
    SetScreen(w.width, w.height);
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

// ---- what fills the view at each aspect ----

struct Aspect {
  const char* name;
  int width, height;
};

void PrintTo(const Aspect& a, std::ostream* os) { *os << a.name; }

constexpr Aspect kAspects[] = {
    {"4x3", 1440, 1080}, {"16x9", 1920, 1080}, {"2x1", 2160, 1080}, {"21x9", 2520, 1080}};

// These lay their picture on the camera's plain colour at every aspect.
const std::set<std::string> kPlainColourScenes = {"Download", "Splash"};

Rect WorldRectOf(const Bounds& b) { return {b.min().x, b.min().y, b.size().x, b.size().y}; }

// The opaque sprites drawn now: what a view can be covered by.
std::vector<Rect> OpaqueSprites(const Engine& engine) {
  std::vector<Rect> rects;
  for (auto& object : engine.objects()) {
    if (object->destroyPending() || !object->activeInHierarchy()) continue;
    for (SpriteRenderer* sprite : object->GetComponents<SpriteRenderer>())
      if (sprite->enabled() && sprite->drawColor().a > 0.99f)
        rects.push_back(WorldRectOf(sprite->bounds()));
  }
  return rects;
}

// A point of `view` no rectangle covers, if there is one: every cell between
// the rectangles' edges is tried at its centre.
std::optional<Vector2> Uncovered(Rect view, const std::vector<Rect>& cover) {
  std::vector<float> xs{view.x, view.x + view.width}, ys{view.y, view.y + view.height};
  for (const Rect& r : cover) {
    for (float x : {r.x, r.x + r.width})
      if (x > view.x && x < view.x + view.width) xs.push_back(x);
    for (float y : {r.y, r.y + r.height})
      if (y > view.y && y < view.y + view.height) ys.push_back(y);
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      if (xs[i + 1] - xs[i] < 0.5f || ys[j + 1] - ys[j] < 0.5f) continue;
      const Vector2 p{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
      if (std::none_of(cover.begin(), cover.end(), [&](const Rect& r) { return r.Contains(p); }))
        return p;
    }
  }
  return std::nullopt;
}

// Each end of a camera range, or its middle when the screen is wider than it.
std::vector<float> RangeEnds(float lo, float hi) {
  if (lo > hi) return {(lo + hi) / 2};
  if (lo == hi) return {lo};
  return {lo, hi};
}

class SceneViewAtAspectTest : public SceneViewTest, public ::testing::WithParamInterface<Aspect> {};

// No plain camera colour beside the picture: wherever its camera may stand,
// each scene's view is covered by its sprites.
TEST_P(SceneViewAtAspectTest, EverySceneFillsItsViewWithItsPictures) {
  SetScreen(GetParam().width, GetParam().height);
  for (const std::string& scene : SceneRegistry::SceneNames()) {
    if (kPlainColourScenes.count(scene)) continue;
    SCOPED_TRACE(scene);
    if (!Load(scene)) continue;
    Frames(2);  // side pictures are added when the scene starts
    Camera* camera = Camera::main(engine);
    ASSERT_NE(camera, nullptr);
    const std::vector<Rect> sprites = OpaqueSprites(engine);
    std::vector<Vector2> places{camera->transform().position().xy()};
    if (CameraManager* m = CameraManager::Instance()) {
      places.clear();
      for (float x : RangeEnds(m->minX, m->maxX))
        for (float y : RangeEnds(m->minY, m->maxY)) places.push_back({x, y});
    }
    for (Vector2 at : places) {
      camera->transform().SetPosition({at.x, at.y, camera->transform().position().z});
      const std::optional<Vector2> hole = Uncovered(camera->worldRect(), sprites);
      EXPECT_FALSE(hole) << "camera at x " << at.x << ": nothing drawn at (" << hole->x << ", "
                         << hole->y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Aspects, SceneViewAtAspectTest, ::testing::ValuesIn(kAspects),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- full-screen panels ----

Rect RectOf(const GameObject& o) {
  Vector3 c[4];
  o.GetComponent<RectTransform>()->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

bool Contains(Rect outer, Rect inner) {
  constexpr float kSlack = 0.5f;
  return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
         outer.x + outer.width >= inner.x + inner.width - kSlack &&
         outer.y + outer.height >= inner.y + inner.height - kSlack;
}

// The fade, dim and settings backdrops, and the navigation question's dimmer.
std::vector<GameObject*> FullScreenPanels(Engine& engine) {
  std::vector<GameObject*> panels;
  for (auto& object : engine.objects()) {
    if (object->destroyPending()) continue;
    for (GameManager* m : object->GetComponents<GameManager>())
      for (GameObject* panel : {m->fadePanelObject(), m->dimPanelObject()})
        if (panel) panels.push_back(panel);
    for (auto* nav : object->GetComponents<InterActivitiesNavigationHandler>())
      if (nav->dimPanel) panels.push_back(nav->dimPanel->gameObject());
  }
  return panels;
}

// Nothing of the scene shows beside a dimmed or whitened screen.
TEST_F(SceneViewTest, FullScreenPanelsCoverTheWholeWidestView) {
  SetScreen(2520, 1080);
  for (const std::string& scene : SceneRegistry::SceneNames()) {
    SCOPED_TRACE(scene);
    if (!Load(scene)) continue;
    const Rect view = Camera::main(engine)->worldRect();
    for (GameObject* panel : FullScreenPanels(engine))
      EXPECT_TRUE(Contains(RectOf(*panel), view))
          << panel->name << " is " << RectOf(*panel).width << " wide";
  }
}

}  // namespace
}  // namespace pb
