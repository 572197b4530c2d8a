#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "levels/level01/level1_interfaces.h"
#include "levels/level01/lubka_path.h"

namespace pb {

class GameObject;
class Level1LubkaScript;

// Lubka never follows the finger: a drag only decides whether she sets off
// along her route, in which direction, how many nodes ahead she is sent and
// whether she turns back. "WalkLubka" then walks her node by node.
class Level1LubkaWalkingBehaviour : public Component {
  PB_COMPONENT(Level1LubkaWalkingBehaviour, Component)
 public:
  static void Describe(ClassBuilder<Level1LubkaWalkingBehaviour>& c);

  // Scene data: the object that carries the route.
  Ref<GameObject> lubkaPathObject;
  // Told of her first walk; when empty, her own script's manager is told.
  Ref<ILevel1LubkaSubscriber> level1Manager;
  bool _didLubkaWalk = false;

  // Degrees: bound of the turn-around and keep tests.
  static constexpr float THRESHOLD_ANGLE = 50;
  // Degrees: a drag must point closer than this to a segment to use it.
  static constexpr float kChooseAngle = 30;
  // Units per second.
  static constexpr float LUBKA_SPEED = 300;
  // A finger this close to a queued node switches to tracking from Lubka.
  static constexpr float kSwitchToPathTrackingDistance = 40;
  // Nodes examined by the look-ahead: 10 forward, 11 backward (c included).
  static constexpr int kLookAheadNodes = 10;
  static constexpr float kStepInterval = 1.0f / 60.0f;

  std::string lubkaIdleAnimationName = "front_idle";
  int currentStartIndex = 0;
  int currentDirectionIndex = -1;
  // Entry 0 is the node she heads to, then the ones that follow.
  std::vector<int> nextPointIndicesOnRoute;
  double lastLubkaPositionUpdateTime = 0;
  bool isLubkaWalkingForward = false;
  bool isLubkaCurrentlyWalking = false;
  bool _isTrackingRelativeToLubka = true;
  Vector2 _lubkaTouchBoundaryPoint;
  Ref<GameObject> lubka;

  // The route's own node list (not a copy); null without a route.
  std::vector<LubkaRoutePoint>* lubkaRoute() const;

  void OnDragStart(Vector3 dragStartPosition);
  // One step of the route choice for the finger at `position` (world).
  void OnDrag(Vector2 position, Vector2 dragStartPosition);
  // Lifting the finger does not stop her.
  void OnDragFinish() {}

  Routine WalkLubka();

  // Degrees in [0, 180]; 90 when either vector is (nearly) zero.
  static float AngleBetween(Vector2 a, Vector2 b);

 protected:
  void Awake() override;
  void Start() override;

 private:
  const LubkaRoutePoint& Node(int index) const { return (*lubkaRoute())[size_t(index)]; }
  bool ValidIndex(int index) const;
  int LinkFrom(int index, bool forward) const;
  // D qualifies for a segment vector v: close enough in angle and as long.
  static bool Qualifies(Vector2 d, Vector2 v);
  void LookAheadSwitch(Vector2 p);
  void ChooseFirstSegment(Vector2 p, Vector2 d, Vector2 s);
  void ExtendOrTurnAround(Vector2 p, Vector2 d, Vector2 s);
  void ExtendOrDrop(Vector2 p, Vector2 d);
  void TellManagerOfFirstWalk();

  void WalkStep();
  void Arrive(Vector2 b);
  // Re-parent, sorting, mirror and animation for the segment starting at
  // `startIndex`. `forceAnimation` restarts an animation already playing.
  void EnterSegment(int startIndex, int targetIndex, bool forceAnimation);
  void ApplyLook(int nodeIndex, bool forceAnimation);
  void ReparentTo(int nodeIndex);
  void SetSortingOrder(int order);
  void SetLoopingAnimation(const std::string& name, bool force);
  void PlayWalkingSound(bool on);
  Vector2 LubkaWorldPosition() const;

  Ref<Level1LubkaScript> _lubkaScript;
  Ref<LubkaPath> _path;
};

}  // namespace pb
