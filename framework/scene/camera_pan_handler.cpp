#include "framework/scene/camera_pan_handler.h"

#include "engine/core/game_object.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/camera_manager.h"

namespace pb {

void CameraPanHandler::Awake() {
  auto* recognizer = gameObject()->AddComponent<DragGestureRecognizer>();
  recognizer->shouldMoveObject = false;
  recognizer->gestureResultDelegate = this;
  _dragGR = recognizer;
}

void CameraPanHandler::OnEnable() {
  if (_dragGR) TouchDispatcher::Subscribe(_dragGR.get(), kTouchPriority);
}

void CameraPanHandler::OnDisable() {
  if (_dragGR) TouchDispatcher::Unsubscribe(_dragGR.get());
}

void CameraPanHandler::DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject&) {
  _prevTouchPoint = recognizer.touch.virtualScreenPosition;
}

void CameraPanHandler::DragBegan(DragGestureRecognizer& recognizer, GameObject& target) {
  DragMoved(recognizer, target);
}

void CameraPanHandler::DragMoved(DragGestureRecognizer& recognizer, GameObject&) {
  const Vector2 p = recognizer.touch.virtualScreenPosition;
  if (auto* camera = CameraManager::Instance())
    camera->Offset((p - _prevTouchPoint) * -_draggingFriction);
  _prevTouchPoint = p;
}

}  // namespace pb
