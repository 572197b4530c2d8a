/*
 * Turns a finger's pixel position into a world point and finds what lies under such a point.
 * FirstColliderAt tests the colliders of one known object, while ObjectsAt asks the physics for
 * the whole scene and ranks the result. Nothing is remembered between calls.
 */
#include "framework/input/touch_hit_test.h"

#include <algorithm>
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace pb {

Vector2 TouchWorldPoint(const Engine& engine, const GloamTouch& touch) {
  if (const Camera* camera = Camera::main(engine))
    return camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}).xy();
  if (engine.OncePerScene("no main camera"))
    Log::Warning("no main camera: touches are taken on the reference canvas.");
  // This 4:3 size stands in only while the platform has no screen or reports a zero width or
  // height.
  Vector2 screen{2 * Camera::kReferenceHalfHeight * 4 / 3, 2 * Camera::kReferenceHalfHeight};
  auto& s = Platform::Get().screen;
  if (s && s->width() > 0 && s->height() > 0) screen = {float(s->width()), float(s->height())};
  // Measured from the screen's centre: on a 1000 by 800 screen a touch at (750, 400) becomes (250,
  // 0) before scaling.
  return (touch.position - screen * 0.5f) * GloamTouch::VirtualScale(engine);
}

Collider2D* FirstColliderAt(const GameObject& object, Vector2 point, bool shapeToo) {
  for (Collider2D* collider : object.GetComponents<Collider2D>()) {
    // A switched-off collider takes no touches.
    if (!collider->enabled()) continue;
    // The box is tested first, so the shape is asked only about points inside it. Without
    // shapeToo, the empty corner of a round collider's box counts as a hit.
    if (!collider->bounds().Contains({point.x, point.y, 0})) continue;
    if (shapeToo && !collider->OverlapPoint(point)) continue;
    return collider;
  }
  return nullptr;
}

std::vector<Ref<GameObject>> ObjectsAt(Engine& engine, Vector2 point) {
  struct Hit {
    GameObject* object;
    bool hasRenderer = false;
    int sortingOrder = 0;
  };
  std::vector<Hit> hits;
  for (Collider2D* collider : Physics2D::OverlapPointAll(engine, point)) {
    GameObject* object = collider->gameObject();
    // One entry per object, however many of its colliders were hit.
    if (std::any_of(hits.begin(), hits.end(), [&](const Hit& h) { return h.object == object; }))
      continue;
    Hit hit{object};
    if (auto* renderer = object->GetComponent<Renderer>()) {
      hit.hasRenderer = true;
      hit.sortingOrder = renderer->sortingOrder;
    }
    hits.push_back(hit);
  }
  // Orders 5 and 2 plus an undrawn object sort as 5, 2, undrawn. Two undrawn objects skip the
  // sorting order and go straight to the sequence.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.hasRenderer != b.hasRenderer) return a.hasRenderer;
    if (a.hasRenderer && a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.object->sequence() > b.object->sequence();
  });
  std::vector<Ref<GameObject>> objects;
  for (const Hit& hit : hits) objects.emplace_back(hit.object);
  return objects;
}

}  // namespace pb
