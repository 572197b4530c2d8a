/*
 * Polls the frame's touches and offers each new one to the tagged objects under it, in the order
 * ObjectsAt gives, until one handles it.
 */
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

bool SimpleOnClickManager::TouchesBlocked() { return AdultVerificationControl::IsGateOpen(); }

void SimpleOnClickManager::Update() {
  // A copy: a reaction may change the input (a scene load, say).
  const std::vector<Touch> touches = engine().input().touches();
  for (const Touch& touch : touches)
    if (touch.phase == TouchPhase::Began) HandleTouch(touch.position);
}

void SimpleOnClickManager::HandleTouch(Vector2 position) {
  // Asked for each touch, so a gate opened by one touch's reaction also stops a second touch in
  // the same frame.
  if (TouchesBlocked()) return;
  GloamTouch touch;
  touch.position = position;
  const Vector2 point = TouchWorldPoint(engine(), touch);

  for (const Ref<GameObject>& hit : ObjectsAt(engine(), point)) {
    GameObject* object = hit.get();
    if (!object || !object->CompareTag(kInteractableTag)) continue;
    bool handled = false;
    // OnClicked stands left of the or, so each reaction on the object runs even after one has
    // handled the click. An object without reactions lets the tap through to the next.
    for (auto* reaction : object->GetComponents<SimpleOnClickBehaviour>())
      handled = reaction->OnClicked() || handled;
    if (handled) return;
  }
}

}  // namespace pb
