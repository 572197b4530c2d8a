#pragma once
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/gesture_subscription.h"

namespace pb {

class AudiobookManager;
class SpriteRenderer;
class TweenPath;

// The story's progress as a handle on a bent track near the right edge. It
// draws nothing itself: it moves the handle along the track's polyline
// (points left to right, x increasing) and tells the manager the handle's
// place as a fraction of the track's width.
class AudiobookSlider : public Component, public IDragSubscriber {
  PB_COMPONENT(AudiobookSlider, Component)
 public:
  static constexpr const char* kHandleSprite = "Audiobook/Images/audiobook_slider";
  static constexpr const char* kHandlePressedSprite = "Audiobook/Images/audiobook_slider_pressed";
  static constexpr int kTouchPriority = 50;

  AudiobookSlider() = default;
  AudiobookSlider(const AudiobookSlider&) = default;

  // Scene data.
  Ref<TweenPath> path;
  Ref<GameObject> handle;
  // Given by the manager when the scene starts.
  Ref<AudiobookManager> audiobookManager;

  // Places the handle at that fraction (0..1) of the track's width.
  void SetSliderPortionFilled(float percentFilled);

  void DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragBegan(DragGestureRecognizer&, GameObject&) override {}
  void DragMoved(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragEnded(DragGestureRecognizer& recognizer, GameObject& target) override;

  // The track as placed for this screen.
  const std::vector<Vector3>& points() const { return _points; }
  float startWorldX() const { return _startWorldX; }
  float sliderLength() const { return _sliderLength; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The point of the track at x, on the first segment holding it; none when
  // no segment does.
  std::optional<Vector3> PointAt(float x) const;
  // A track without width cannot give a fraction; logged once.
  bool HasWidth();

  std::vector<Vector3> _points;
  Ref<SpriteRenderer> _handleRenderer;
  DragSubscription _handleDrag;
  float _startWorldX = 0, _endWorldX = 0, _sliderLength = 0;
  bool _loggedNoWidth = false;
};

}  // namespace pb
