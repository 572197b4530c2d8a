/*
 * Declares a touch-driven component whose four touch callbacks work on one shared set of private
 * tracking fields. Thresholds and drag sorting values are public members with defaults, while the
 * touch origin, start time and failure flags stay private. The press, swipe, return and reorder
 * steps are public methods.
 */
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

class ParticleSystem;
class Renderer;
class SkeletonAnimation;

// A mushroom that hops when tapped, follows a drag and springs back home,
// and flies up spinning when flicked.
class Level1Mushroom : public Component, public ITouchSubscriber {
  PB_COMPONENT(Level1Mushroom, Component)
 public:
  static constexpr int kTouchPriority = 70;
  static void Describe(ClassBuilder<Level1Mushroom>& c);

  // Scene data.
  bool touchesEnabled = false;
  // Plays until the mushroom is first tapped, flicked or dragged.
  Ref<ParticleSystem> particleSystem;

  float _maxTravelledDistanceForPress = 10;
  float _minTravelledDistanceForSwipe = 80;
  float _maxTimeForSwipe = 0.2f;
  int _sortingOrderWhenDragged = 150;
  std::string _sortingLayerWhenDragged = "OverAll";

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  // Cancelling shares the end path, so anything added to TouchEnded also runs when a touch is
  // taken away rather than lifted.
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

  void OnPress();
  void OnSwipe();
  void MoveToStartPosition();
  void DidFinishMovingToStartPosition();
  void ReorderToFront();
  void ReorderToBack();
  void ReorderTo(int aSortingOrder, const std::string& aSortingLayer);
  void PlayIdle();
  void PlayPressed();

  // Returns a reference to the member, so it is valid only while the component lives and shows
  // later changes of the layer.
  const std::string& activeSortingLayer() const { return _activeSortingLayer; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Renderer* renderer() const;
  void StopParticles();

  Vector3 _originalTouchPoint;
  Vector3 _dragStartPosition;
  // A double keeps differences as short as 0.2 s precise even when the clock value has grown
  // large.
  double _initialTouchTime = 0;
  bool _pressFailed = false;
  bool _swipeFailed = false;
  bool _isTracking = false;
  Ref<SkeletonAnimation> _skeletonAnimation;
  int _sortingOrder = 0;
  std::string _sortingLayer;
  std::string _activeSortingLayer;
};

}  // namespace pb
