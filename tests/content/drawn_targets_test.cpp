#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

// Wider and taller than the 4:3 view: a backdrop, a panel, a drawing surface.
bool CoversTheView(Vector3 size) { return size.x >= 2048 && size.y >= 1536; }

// What a child sees of something drawn, in the world: sprites, skeletons and
// UI graphics (sparkles and trails come and go); none when it draws nothing.
std::vector<Bounds> DrawnBounds(GameObject& o) {
  std::vector<Bounds> out;
  for (Renderer* r : o.GetComponents<Renderer>())
    if (!dynamic_cast<ParticleSystemRenderer*>(r) && !dynamic_cast<TrailRenderer*>(r))
      out.push_back(r->bounds());
  for (Graphic* g : o.GetComponents<Graphic>()) {
    Vector3 corners[4];
    g->rectTransform()->GetWorldCorners(corners);
    Bounds b(corners[0], {});
    for (Vector3 c : corners) b.Encapsulate(c);
    out.push_back(b);
  }
  return out;
}

bool DrawsOnItselfOrBelow(GameObject& o) {
  if (!DrawnBounds(o).empty()) return true;
  for (Transform* child : o.transform().children())
    if (DrawsOnItselfOrBelow(*child->gameObject())) return true;
  return false;
}

// Drawn on the collider's object, its children or its parents, or anything
// drawn over its centre; a backdrop counts only for a collider that covers
// the view itself.
bool SomethingDrawnAtOrUnder(Engine& engine, Collider2D& c) {
  GameObject& o = *c.gameObject();
  if (DrawsOnItselfOrBelow(o)) return true;
  for (Transform* p = o.transform().parent(); p; p = p->parent())
    if (!DrawnBounds(*p->gameObject()).empty()) return true;
  const Bounds area = c.bounds();
  for (auto& other : engine.objects())
    for (const Bounds& b : DrawnBounds(*other))
      if (b.Contains(area.center) && (!CoversTheView(b.size()) || CoversTheView(area.size())))
        return true;
  return false;
}

class DrawnTargetsTest : public test::LoadedSceneTest {};

// A child cannot find, tap or drop onto a collider with nothing drawn there.
TEST_F(DrawnTargetsTest, EveryColliderHasSomethingDrawnAtOrUnderIt) {
  for (const std::string& scene : SceneRegistry::SceneNames()) {
    if (!Load(scene)) continue;
    for (auto* c : engine.FindObjectsOfType<Collider2D>(true))
      EXPECT_TRUE(SomethingDrawnAtOrUnder(engine, *c)) << scene << ": " << c->gameObject()->name;
  }
}

// The tappable thing a cue shows: its parent's collider, or that of the
// object its name names ("BirdVisualCue" shows "Bird").
Collider2D* CuedTarget(Engine& engine, ParticleSystem& cue) {
  if (Transform* parent = cue.transform().parent())
    return parent->gameObject()->GetComponent<Collider2D>();
  constexpr std::string_view kSuffix = "VisualCue";
  const std::string& name = cue.gameObject()->name;
  if (!name.ends_with(kSuffix)) return nullptr;
  GameObject* owner = engine.Find(std::string_view(name).substr(0, name.size() - kSuffix.size()));
  return owner ? owner->GetComponent<Collider2D>() : nullptr;
}

// A visual cue shows the child where to tap: sparkles on an object that
// takes taps stand over its collider or just above it, not where the
// world's origin was when the scene was built, nor where an actor that
// keeps to the screen's edge stood before a wide screen moved it.
class CueTest : public DrawnTargetsTest, public ::testing::WithParamInterface<int> {};

TEST_P(CueTest, EveryCueOnATappableObjectSparklesOverIt) {
  stores.platform.screen().widthPixels = GetParam();
  stores.platform.screen().heightPixels = 1080;
  for (const std::string& scene : SceneRegistry::SceneNames()) {
    if (!Load(scene)) continue;
    Frames(2);  // the actors' places for the screen
    for (auto* cue : engine.FindObjectsOfType<ParticleSystem>(true)) {
      Collider2D* target = CuedTarget(engine, *cue);
      if (!target) continue;
      constexpr float kJustAbove = 100;
      const Bounds area = target->bounds();
      const Vector3 at = cue->transform().position();
      EXPECT_TRUE(at.x >= area.min().x && at.x <= area.max().x && at.y >= area.min().y &&
                  at.y <= area.max().y + kJustAbove)
          << scene << " at " << GetParam() << " wide: '" << cue->gameObject()->name << "' at "
          << at.x << ", " << at.y << ", its '" << target->gameObject()->name << "' from "
          << area.min().x << ", " << area.min().y << " to " << area.max().x << ", "
          << area.max().y;
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Screens, CueTest, ::testing::Values(1440, 2520));

}  // namespace
}  // namespace pb
