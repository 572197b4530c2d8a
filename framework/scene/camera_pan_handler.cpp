/*
 * Turns drag callbacks into camera offsets, with _prevTouchPoint linking each callback to the one
 * before.
 */
#include "framework/scene/camera_pan_handler.h"

#include "engine/core/game_object.h"
#include "framework/scene/camera_manager.h"

namespace pb {

void CameraPanHandler::Awake() {
  _drag.Attach(*gameObject(), this, kTouchPriority)->shouldMoveObject = false;
}

void CameraPanHandler::OnEnable() { _drag.Subscribe(); }
void CameraPanHandler::OnDisable() { _drag.Unsubscribe(); }

void CameraPanHandler::DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject&) {
  _prevTouchPoint = recognizer.touch.virtualScreenPosition;
}

void CameraPanHandler::DragBegan(DragGestureRecognizer& recognizer, GameObject& target) {
  // Forwarded so that travel between the first touch and the start of the drag also pans.
  DragMoved(recognizer, target);
}

void CameraPanHandler::DragMoved(DragGestureRecognizer& recognizer, GameObject&) {
  const Vector2 p = recognizer.touch.virtualScreenPosition;
  // With friction 1, a finger going from x 100 to 130 offsets the camera by -30.
  if (auto* camera = CameraManager::Instance())
    camera->Offset((p - _prevTouchPoint) * -_draggingFriction);
  _prevTouchPoint = p;
}

}  // namespace pb
