#include "framework/input/simple_on_click_manager.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/renderer.h"
#include "framework/input/gloam_touch.h"
#include "framework/input/simple_on_click_behaviour.h"
#include "framework/input/touch_hit_test.h"
#include "framework/ui/adult_verification_control.h"

namespace pb {
namespace {

struct Hit {
  Ref<GameObject> object;
  bool hasRenderer = false;
  int sortingOrder = 0;
  uint64_t sequence = 0;
};

// Renderers first; then the higher sorting order; then the later object.
bool DrawnAbove(const Hit& a, const Hit& b) {
  if (a.hasRenderer != b.hasRenderer) return a.hasRenderer;
  if (a.hasRenderer && a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  return a.sequence > b.sequence;
}

}  // namespace

bool SimpleOnClickManager::TouchesBlocked() { return AdultVerificationControl::IsGateOpen(); }

void SimpleOnClickManager::Update() {
  // A copy: a reaction may change the input (a scene load, say).
  const std::vector<Touch> touches = engine().input().touches();
  for (const Touch& touch : touches)
    if (touch.phase == TouchPhase::Began) HandleTouch(touch.position);
}

void SimpleOnClickManager::HandleTouch(Vector2 position) {
  if (TouchesBlocked()) return;
  GloamTouch touch;
  touch.position = position;
  const Vector2 point = TouchWorldPoint(engine(), touch);

  std::vector<Hit> hits;
  for (Collider2D* collider : Physics2D::OverlapPointAll(engine(), point)) {
    GameObject* object = collider->gameObject();
    // One entry per object, however many of its colliders were hit.
    if (std::any_of(hits.begin(), hits.end(), [&](const Hit& h) { return h.object == object; }))
      continue;
    Hit hit;
    hit.object = object;
    hit.sequence = object->sequence();
    if (auto* renderer = object->GetComponent<Renderer>()) {
      hit.hasRenderer = true;
      hit.sortingOrder = renderer->sortingOrder;
    }
    hits.push_back(hit);
  }
  std::stable_sort(hits.begin(), hits.end(), DrawnAbove);

  for (const Hit& hit : hits) {
    GameObject* object = hit.object.get();
    if (!object || !object->CompareTag(kInteractableTag)) continue;
    bool handled = false;
    for (auto* reaction : object->GetComponents<SimpleOnClickBehaviour>())
      handled = reaction->OnClicked() || handled;
    if (handled) return;
  }
}

}  // namespace pb
