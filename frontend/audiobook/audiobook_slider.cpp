/*
 * Keeps the handle and the manager in step. Start shifts the path's nodes to fit the screen and
 * derives the start, end and length that the other methods read. A drag places the handle first
 * and then reports the fraction read back from it, while SetSliderPortionFilled places the handle
 * and reports nothing.
 */
#include "frontend/audiobook/audiobook_slider.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_path.h"
#include "framework/scene/camera_manager.h"
#include "frontend/audiobook/audiobook_manager.h"

namespace pb {

void AudiobookSlider::Start() {
  if (path) {
    // Anchored to the right edge: moved by the screen's extra half width.
    const float halfWidth = CameraManager::CurrentHalfWidth();
    const float reference = CameraManager::CurrentReferenceHalfWidth();
    // With a reference of 500 and a half width of 600, a node at x 450 moves to 550, still 50 from
    // the edge. The path's own nodes are overwritten, so a second pass would shift them again.
    for (Vector3& p : path->nodes) p.x = halfWidth - (reference - p.x);
    _points = path->nodes;
  } else {
    Log::Error("[AudiobookSlider] no path: the slider does not move.");
  }
  if (!_points.empty()) {
    _startWorldX = _points.front().x;
    _endWorldX = _points.back().x;
    _sliderLength = _endWorldX - _startWorldX;
  }
  if (!handle) {
    Log::Error("[AudiobookSlider] no handle: the slider cannot be dragged.");
    return;
  }
  _handleRenderer = handle->GetComponent<SpriteRenderer>();
  // The recognizer must not move the handle itself: DragMoved puts it on the track.
  _handleDrag.Attach(*handle, this, kTouchPriority)->shouldMoveObject = false;
}

void AudiobookSlider::OnEnable() { _handleDrag.Subscribe(); }
void AudiobookSlider::OnDisable() { _handleDrag.Unsubscribe(); }

bool AudiobookSlider::HasWidth() {
  // The length is a divisor in DragMoved, so zero must be kept out.
  if (_points.size() >= 2 && _sliderLength != 0) return true;
  if (!_loggedNoWidth) {
    _loggedNoWidth = true;
    Log::Error("[AudiobookSlider] the track needs two points with different x; the handle stays.");
  }
  return false;
}

std::optional<Vector3> AudiobookSlider::PointAt(float x) const {
  for (size_t i = 0; i + 1 < _points.size(); ++i) {
    const Vector3& a = _points[i];
    const Vector3& b = _points[i + 1];
    // Both ends count, so a node shared by two segments belongs to the earlier one.
    if (a.x > x || x > b.x) continue;
    // On a vertical segment the division would be by zero, so its first point is taken.
    float t = b.x != a.x ? (x - a.x) / (b.x - a.x) : 0;
    return Vector3{x, a.y + (b.y - a.y) * t, handle ? handle->transform().position().z : 0};
  }
  return std::nullopt;
}

void AudiobookSlider::SetSliderPortionFilled(float percentFilled) {
  if (!handle || !HasWidth()) return;
  // With start 100 and length 200, 0.25 gives x 150. An x off the track finds no point and the
  // handle stays.
  if (auto at = PointAt(_startWorldX + _sliderLength * percentFilled))
    handle->transform().SetPosition(*at);
}

void AudiobookSlider::DraggedObjectWasTouched(DragGestureRecognizer&, GameObject&) {
  if (_handleRenderer) _handleRenderer->SetSprite(kHandlePressedSprite);
  if (audiobookManager) audiobookManager->SliderMovingStarted();
}

void AudiobookSlider::DragMoved(DragGestureRecognizer& recognizer, GameObject&) {
  if (!handle) return;
  float fraction = 0;
  if (HasWidth()) {
    const float x = recognizer.touchPointWorldPosition().x;
    if (x < _startWorldX) {
      handle->transform().SetPosition(_points.front());
    } else if (x > _endWorldX) {
      handle->transform().SetPosition(_points.back());
    } else if (auto at = PointAt(x)) {
      handle->transform().SetPosition(*at);
    }
    // Read from the placed handle, not the finger, so a finger beyond either end reports that end.
    fraction = (handle->transform().position().x - _startWorldX) / _sliderLength;
  }
  if (audiobookManager) audiobookManager->SliderMoved(fraction);
}

void AudiobookSlider::DragEnded(DragGestureRecognizer&, GameObject&) {
  if (_handleRenderer) _handleRenderer->SetSprite(kHandleSprite);
  if (audiobookManager) audiobookManager->SliderMovingEnded();
}

}  // namespace pb
