/*
 * Pans the camera by the difference between successive touch points, each move being measured from
 * the last one applied.
 */
#include "framework/input/camera_drag_recognizer.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/camera_manager.h"

namespace pb {

void CameraDragRecognizer::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }

void CameraDragRecognizer::OnDisable() { TouchDispatcher::Unsubscribe(this); }

bool CameraDragRecognizer::TouchBegan(const GloamTouch& touch) {
  _previousTouchPoint = touch.virtualScreenPosition;
  return true;
}

void CameraDragRecognizer::TouchMoved(const GloamTouch& touch) {
  if (touch.virtualScreenPosition == _previousTouchPoint) return;
  CameraManager* manager = CameraManager::Instance();
  if (!manager) {
    if (engine().OncePerScene("camera drag: the scene has no camera manager."))
      Log::Warning("camera drag: the scene has no camera manager.");
    return;
  }
  // Previous minus current, so the camera goes against the finger: a move from x = 100 to 130
  // offsets it by -30. A purely vertical move passes 0.
  manager->OffsetX(_previousTouchPoint.x - touch.virtualScreenPosition.x);
  _previousTouchPoint = touch.virtualScreenPosition;
}

}  // namespace pb
