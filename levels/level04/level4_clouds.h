#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"
#include "levels/level04/level4_cloud_drag_subscriber.h"

namespace pb {

// A cloud of the night sky the finger can drag; drawn on top while held.
class Level4CloudScript : public Component, public ITouchSubscriber {
  PB_COMPONENT(Level4CloudScript, Component)
 public:
  static constexpr int kTouchPriority = 20;
  static constexpr int kFrontSortingOrder = 3;
  static constexpr int kBackSortingOrder = 2;
  static void Describe(ClassBuilder<Level4CloudScript>& c);

  Ref<ICloudDragSubscriber> dragDelegate;

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

  void ReorderToFront();
  void ReorderBack();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetSortingOrder(int order);
  Vector3 _originalTouchPoint, _dragStartPosition;
};

// Drifts its clouds from right to left, larger ones faster, and brings each
// back in on the right; a cloud let go drifts on from where it was left.
class Level4CloudsScript : public Component, public ICloudDragSubscriber {
  PB_COMPONENT(Level4CloudsScript, Component)
 public:
  static void Describe(ClassBuilder<Level4CloudsScript>& c);

  std::vector<Ref<GameObject>> clouds;
  float _cloudSpeed = 55;
  float _leftOutOfScreenPoint = -1450;
  float _rightOutOfScreenPoint = 1450;

  void MoveCloud(GameObject* cloud);
  void CloudFinishedMoving(GameObject* cloud);
  void CloudDragDidStart(Level4CloudScript& cloud) override;
  void CloudDragDidFinish(Level4CloudScript& cloud) override;

 protected:
  void Awake() override;
};

}  // namespace pb
