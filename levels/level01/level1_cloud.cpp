/*
 * Puts the drag recognizer found on the cloud's own object into the touch dispatcher on enable and
 * takes it out on disable; without a recognizer both steps do nothing.
 */
#include "levels/level01/level1_cloud.h"

#include "engine/core/game_object.h"

#include "framework/input/drag_gesture_recognizer.h"
#include "framework/input/touch_dispatcher.h"

namespace pb {

void Level1Cloud::OnEnable() {
  if (auto* drag = GetComponent<DragGestureRecognizer>())
    TouchDispatcher::Subscribe(drag, kTouchPriority);
}

void Level1Cloud::OnDisable() {
  if (auto* drag = GetComponent<DragGestureRecognizer>()) TouchDispatcher::Unsubscribe(drag);
}

}  // namespace pb
