/*
 * Drifts clouds by linear tweens in an endless loop that a touch can interrupt. The holder makes
 * itself the delegate of its clouds in Awake and starts their first tweens; each completed tween
 * puts its cloud at the right edge and starts the next one. Grabbing a cloud stops its tween
 * through the delegate, and letting go starts a new one from wherever the cloud then is.
 */
#include "levels/level04/level4_clouds.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"

namespace pb {

void Level4CloudScript::Describe(ClassBuilder<Level4CloudScript>& c) {
  c.method("ReorderToFront", &Level4CloudScript::ReorderToFront)
      .method("ReorderBack", &Level4CloudScript::ReorderBack);
}

void Level4CloudScript::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }
void Level4CloudScript::OnDisable() { TouchDispatcher::Unsubscribe(this); }

bool Level4CloudScript::TouchBegan(const GloamTouch& touch) {
  Vector2 point = TouchWorldPoint(engine(), touch);
  if (!FirstColliderAt(*gameObject(), point, false)) return false;
  _originalTouchPoint = Vector3(point);
  // Drags are measured from this pair of start values rather than added up move by move, so the
  // grabbed spot stays under the finger: grabbed at x 100 with the cloud at 80, a finger at 130
  // puts the cloud at 110.
  _dragStartPosition = transform().position();
  ReorderToFront();
  // The holder stops the drift here; a running tween and TouchMoved would otherwise both write the
  // position.
  if (dragDelegate) dragDelegate->CloudDragDidStart(*this);
  return true;
}

void Level4CloudScript::TouchMoved(const GloamTouch& touch) {
  Vector3 point(TouchWorldPoint(engine(), touch));
  transform().SetPosition(_dragStartPosition + (point - _originalTouchPoint));
}

void Level4CloudScript::TouchEnded(const GloamTouch&) {
  _originalTouchPoint = _dragStartPosition = Vector3();
  ReorderBack();
  if (dragDelegate) dragDelegate->CloudDragDidFinish(*this);
}

void Level4CloudScript::SetSortingOrder(int order) {
  if (auto* renderer = GetComponent<Renderer>()) renderer->sortingOrder = order;
}

void Level4CloudScript::ReorderToFront() { SetSortingOrder(kFrontSortingOrder); }
void Level4CloudScript::ReorderBack() { SetSortingOrder(kBackSortingOrder); }

// ------------------------------------------------------------------ holder

void Level4CloudsScript::Describe(ClassBuilder<Level4CloudsScript>& c) {
  c.method("MoveCloud", &Level4CloudsScript::MoveCloud)
      .method("CloudFinishedMoving", &Level4CloudsScript::CloudFinishedMoving);
}

void Level4CloudsScript::Awake() {
  for (const auto& cloud : clouds) {
    if (!cloud) continue;
    if (auto* script = cloud->GetComponent<Level4CloudScript>()) script->dragDelegate = this;
    MoveCloud(cloud.get());
  }
}

// The speed follows the size whichever way the cloud is mirrored; a cloud
// of no size stays where it is.
void Level4CloudsScript::MoveCloud(GameObject* cloud) {
  if (!cloud) return;
  // A scale of -0.5 gives 55 * 0.5 = 27.5; without the absolute value it would be negative and the
  // check below would leave the mirrored cloud standing.
  float speed = _cloudSpeed * std::abs(cloud->transform().localScale().x);
  if (speed <= 0) return;
  Vector3 p = cloud->transform().position();
  // Height and depth are taken from the current position, so a cloud dragged higher drifts on at
  // its new height. The completion callback is given by name and must match the one registered in
  // Describe.
  tween::moveTo(cloud, {_leftOutOfScreenPoint, p.y, p.z})
      .speed(speed)
      .ease(Ease::Linear)
      .onComplete(gameObject(), "CloudFinishedMoving", Value(cloud))
      .start();
}

void Level4CloudsScript::CloudFinishedMoving(GameObject* cloud) {
  if (!cloud) return;
  Vector3 p = cloud->transform().position();
  cloud->transform().SetPosition({_rightOutOfScreenPoint, p.y, p.z});
  MoveCloud(cloud);
}

void Level4CloudsScript::CloudDragDidStart(Level4CloudScript& cloud) {
  tween::Stop(cloud.gameObject());
}

void Level4CloudsScript::CloudDragDidFinish(Level4CloudScript& cloud) {
  MoveCloud(cloud.gameObject());
}

}  // namespace pb
