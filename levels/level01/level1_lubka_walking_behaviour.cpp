/*
 * Walks the girl along a linked route of nodes that the finger chooses. Drag calls do not move
 * her: they extend, shorten or reverse the queue in nextPointIndicesOnRoute, and the WalkLubka
 * routine moves her along the segment from currentStartIndex to currentDirectionIndex. A direction
 * of -1 means she stands. Entry 0 of the queue stands for the segment under way, and Arrive takes
 * the next target from entry 1. Choices are made in world positions, while steps are made in the
 * local space of the start node's parent.
 */
#include "levels/level01/level1_lubka_walking_behaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "levels/level01/level1_lubka_script.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

constexpr float kWalkingSoundVolume = 0.2f;

}  // namespace

void Level1LubkaWalkingBehaviour::Describe(ClassBuilder<Level1LubkaWalkingBehaviour>& c) {
  c.routine("WalkLubka", &Level1LubkaWalkingBehaviour::WalkLubka);
}

float Level1LubkaWalkingBehaviour::AngleBetween(Vector2 a, Vector2 b) {
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns NaN
  // and every comparison with the angle would fail.
  float dot = Mathf::Clamp(Vector2::Dot(a.normalized(), b.normalized()), -1.f, 1.f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

// A drag picks a link when it points nearly along it and is at least as long. For a link of (100,
// 0), a drag of (80, 0) is refused for its length, while (120, 0) passes.
bool Level1LubkaWalkingBehaviour::Qualifies(Vector2 d, Vector2 v) {
  return AngleBetween(d, v) < kChooseAngle && d.magnitude() >= v.magnitude();
}

// Null when no path was found, so callers test it or go through ValidIndex before they use Node.
std::vector<LubkaRoutePoint>* Level1LubkaWalkingBehaviour::lubkaRoute() const {
  LubkaPath* path = _path.get();
  return path ? &path->nodes : nullptr;
}

bool Level1LubkaWalkingBehaviour::ValidIndex(int index) const {
  auto* route = lubkaRoute();
  return route && index >= 0 && index < int(route->size());
}

// A link that points outside the route counts as none.
int Level1LubkaWalkingBehaviour::LinkFrom(int index, bool forward) const {
  if (!ValidIndex(index)) return -1;
  const LubkaRoutePoint& node = Node(index);
  int link = forward ? node.nextNodeIndex : node.prevNodeIndex;
  return ValidIndex(link) ? link : -1;
}

Vector2 Level1LubkaWalkingBehaviour::LubkaWorldPosition() const {
  return transform().position().xy();
}

// ------------------------------------------------------------------ set-up

void Level1LubkaWalkingBehaviour::Awake() {
  lubka = gameObject();
  _lubkaScript = GetComponent<Level1LubkaScript>();
  if (GameObject* pathObject = lubkaPathObject.get()) _path = pathObject->GetComponent<LubkaPath>();
  if (!_path) Log::Error("[Level1LubkaWalkingBehaviour] lubkaPathObject carries no LubkaPath.");
}

void Level1LubkaWalkingBehaviour::Start() {
  currentStartIndex = 0;
  currentDirectionIndex = -1;
  auto* route = lubkaRoute();
  // Without a route the routine is not started, and she stays where the scene put her.
  if (!route || route->empty()) return;
  const LubkaRoutePoint& first = Node(0);
  transform().SetLocalPosition(Vector3(first.localPosition));
  SetSortingOrder(first.sortingOrder);
  lastLubkaPositionUpdateTime = Time::time();
  StartRoutine("WalkLubka");
}

// ------------------------------------------------------------ route choice

void Level1LubkaWalkingBehaviour::OnDragStart(Vector3 dragStartPosition) {
  // The drag is first measured from where the finger went down, so touching her off her pivot does
  // not count as movement.
  _isTrackingRelativeToLubka = true;
  _lubkaTouchBoundaryPoint = dragStartPosition.xy();
}

void Level1LubkaWalkingBehaviour::OnDrag(Vector2 p, Vector2 /*dragStartPosition*/) {
  if (!ValidIndex(currentStartIndex)) return;
  Vector2 s = Node(currentStartIndex).worldPosition();

  // Must run before r is chosen, because it may switch the reference from the touch point to Lubka
  // herself.
  LookAheadSwitch(p);
  Vector2 r = _isTrackingRelativeToLubka ? _lubkaTouchBoundaryPoint : LubkaWorldPosition();
  Vector2 d = p - r;

  // The queue decides the case: standing, she picks a first segment; with one entry she may go
  // further or turn around; with more, the far end grows or shrinks.
  if (currentDirectionIndex < 0) {
    ChooseFirstSegment(p, d, s);
  } else if (nextPointIndicesOnRoute.size() <= 1) {
    ExtendOrTurnAround(p, d, s);
  } else {
    ExtendOrDrop(p, d);
  }
}

// Once the finger comes near a queued node, the drag is measured from Lubka.
// The search goes by list index, not by links.
void Level1LubkaWalkingBehaviour::LookAheadSwitch(Vector2 p) {
  if (!_isTrackingRelativeToLubka || nextPointIndicesOnRoute.empty()) return;
  auto* route = lubkaRoute();
  if (!route) return;
  int c = nextPointIndicesOnRoute.back();
  int count = int(route->size());
  auto near = [&](int i) {
    return Vector2::Distance(Node(i).worldPosition(), p) < kSwitchToPathTrackingDistance;
  };
  bool found = false;
  // With k for kLookAheadNodes, the forward search tests c to c + k - 1 and the backward one c
  // down to c - k, both cut off at the ends of the route.
  if (isLubkaWalkingForward) {
    for (int i = c; i < std::min(c + kLookAheadNodes, count) && !found; ++i) found = near(i);
  } else {
    for (int i = std::min(c, count - 1); i >= std::max(c - kLookAheadNodes, 0) && !found; --i)
      found = near(i);
  }
  if (found) {
    Log::Info("switching to path tracking");
    // Stays off for the rest of this drag; the next OnDragStart sets it again.
    _isTrackingRelativeToLubka = false;
  }
}

void Level1LubkaWalkingBehaviour::ChooseFirstSegment(Vector2 p, Vector2 d, Vector2 s) {
  int n = LinkFrom(currentStartIndex, true);
  int b = LinkFrom(currentStartIndex, false);
  // 180 is the largest angle there is, so a missing link cannot win the comparison below.
  float angleN = n >= 0 ? AngleBetween(d, Node(n).worldPosition() - s) : 180;
  float angleB = b >= 0 ? AngleBetween(d, Node(b).worldPosition() - s) : 180;
  bool forwardOk = n >= 0 && Qualifies(d, Node(n).worldPosition() - s);
  bool backwardOk = b >= 0 && Qualifies(d, Node(b).worldPosition() - s);

  bool forward;
  // When both links qualify, the one closer to the drag's direction wins: 10 degrees forward
  // against 25 backward sends her forward.
  if (forwardOk && (!backwardOk || angleN < angleB)) {
    forward = true;
  } else if (backwardOk && (!forwardOk || angleB < angleN)) {
    forward = false;
  } else {
    return;  // neither, or both at exactly the same angle
  }
  int chosen = forward ? n : b;
  nextPointIndicesOnRoute.push_back(chosen);
  currentDirectionIndex = chosen;
  isLubkaWalkingForward = forward;
  // Moving the reference to the finger uses up this part of the drag, so while the drag is
  // measured from the touch point, the next node needs a fresh stretch of movement.
  _lubkaTouchBoundaryPoint = p;
  TellManagerOfFirstWalk();
}

void Level1LubkaWalkingBehaviour::ExtendOrTurnAround(Vector2 p, Vector2 d, Vector2 s) {
  int t = currentDirectionIndex;
  // The link is sought from the target, but its length is taken from s. With s at (0, 0), the
  // target at (100, 0) and k at (200, 0), the drag has to span 200 units.
  int k = LinkFrom(t, isLubkaWalkingForward);
  // The first extension is measured from the node she left.
  if (k >= 0 && Qualifies(d, Node(k).worldPosition() - s)) {
    nextPointIndicesOnRoute.push_back(k);
    _lubkaTouchBoundaryPoint = p;
    return;
  }
  // u points from the target back to the start. With the start at (0, 0) and the target at (100,
  // 0), a finger at (-20, 0) gives 180 degrees and lies behind the start; one at (50, 0) gives 0
  // and does not.
  Vector2 u = s - Node(t).worldPosition();
  bool fingerBehindStart = AngleBetween(s - p, u) >= 90;
  if (!fingerBehindStart || AngleBetween(d, u) > THRESHOLD_ANGLE) return;

  // Back to the node she left; the queue keeps its one entry.
  isLubkaWalkingForward = !isLubkaWalkingForward;
  // She turns from wherever she is on the segment. The sorting order needs no update, being the
  // larger of the same two nodes' orders. Entry 0 of the queue still names the old target, but
  // currentDirectionIndex is what WalkStep follows.
  std::swap(currentStartIndex, currentDirectionIndex);
  ReparentTo(currentStartIndex);
  ApplyLook(currentStartIndex, false);
}

void Level1LubkaWalkingBehaviour::ExtendOrDrop(Vector2 p, Vector2 d) {
  int last = nextPointIndicesOnRoute.back();
  // OnDrag comes here with at least two entries, so this index exists.
  int beforeLast = nextPointIndicesOnRoute[nextPointIndicesOnRoute.size() - 2];
  if (!ValidIndex(last) || !ValidIndex(beforeLast)) return;
  Vector2 lastPos = Node(last).worldPosition();
  int k = LinkFrom(last, isLubkaWalkingForward);
  if (k >= 0 && Qualifies(d, Node(k).worldPosition() - lastPos)) {
    nextPointIndicesOnRoute.push_back(k);
    _lubkaTouchBoundaryPoint = p;
    return;
  }
  Vector2 w = lastPos - Node(beforeLast).worldPosition();
  // With the last two nodes at (0, 0) and (100, 0), a finger at (130, 0) is past the end and the
  // queue stays; at (60, 0) it has come back and the last node is dropped.
  bool fingerPastLast = AngleBetween(lastPos - p, w) >= 90;
  if (fingerPastLast && AngleBetween(d, w) <= THRESHOLD_ANGLE) return;
  // One entry is left at least, so the segment under way is not cancelled and she does not stop
  // between nodes.
  nextPointIndicesOnRoute.pop_back();
  _lubkaTouchBoundaryPoint = p;
}

void Level1LubkaWalkingBehaviour::TellManagerOfFirstWalk() {
  if (_didLubkaWalk) return;
  // Set before the call, so the manager hears of a walk once at most, even if its answer leads
  // back here.
  _didLubkaWalk = true;
  ILevel1LubkaSubscriber* manager = level1Manager.get();
  if (!manager && _lubkaScript) manager = _lubkaScript->level1Manager.get();
  if (manager) manager->LubkaIsBeingDragged();
}

// ----------------------------------------------------------------- walking

Routine Level1LubkaWalkingBehaviour::WalkLubka() {
  // The loop also runs while she stands, when WalkStep returns at once; a drag therefore has
  // nothing to start.
  for (;;) {
    WalkStep();
    co_await wait(kStepInterval);
  }
}

void Level1LubkaWalkingBehaviour::WalkStep() {
  if (currentDirectionIndex < 0) return;
  // Node is not to be used with an index outside the route, so she is put back to standing with an
  // empty queue.
  if (!ValidIndex(currentStartIndex) || !ValidIndex(currentDirectionIndex)) {
    currentDirectionIndex = -1;
    nextPointIndicesOnRoute.clear();
    return;
  }
  const LubkaRoutePoint& start = Node(currentStartIndex);
  const LubkaRoutePoint& target = Node(currentDirectionIndex);
  Vector2 a = start.localPosition;
  Vector2 b = target.localPosition;
  // Local positions under different parents cannot be compared, so the target is brought into the
  // start's space. With an unscaled, unrotated parent at (100, 0), a target at world (300, 0)
  // becomes (200, 0).
  if (start.parentObject.get() != target.parentObject.get()) {
    Vector3 world(target.worldPosition());
    GameObject* parent = start.parentObject.get();
    b = parent ? parent->transform().InverseTransformPoint(world).xy() : world.xy();
  }
  Vector2 cur = transform().localPosition().xy();
  Vector2 dir = (b - a).normalized();
  double now = Time::time();

  if (!isLubkaCurrentlyWalking) {
    // Restarts the clock; otherwise her first step would cover all the time she had been standing.
    lastLubkaPositionUpdateTime = now;
    isLubkaCurrentlyWalking = true;
    EnterSegment(currentStartIndex, currentDirectionIndex, true);
    PlayWalkingSound(true);
  }

  // The step is scaled by the time that really passed, so a late wake-up of the routine does not
  // slow her down.
  Vector2 next = cur + dir * float(now - lastLubkaPositionUpdateTime) * LUBKA_SPEED;
  transform().SetLocalPosition(Vector3(next));
  lastLubkaPositionUpdateTime = now;

  // Once she has passed b, the way to it points backwards. Walking from (0, 0) to (100, 0), she
  // gets 0 degrees at 98 and 180 at 103, and Arrive then takes back the overshoot.
  if (AngleBetween(dir, b - next) >= 90) Arrive(b);
}

void Level1LubkaWalkingBehaviour::Arrive(Vector2 b) {
  // More nodes are waiting, so she walks on without a pause in sound or state. With target 4 and
  // queue [4, 5, 6], the start becomes 4, the target 5 and the queue [5, 6].
  if (nextPointIndicesOnRoute.size() >= 2) {
    currentStartIndex = currentDirectionIndex;
    currentDirectionIndex = nextPointIndicesOnRoute[1];
    nextPointIndicesOnRoute.erase(nextPointIndicesOnRoute.begin());
    const LubkaRoutePoint& start = Node(currentStartIndex);
    ReparentTo(currentStartIndex);
    SetSortingOrder(std::max(start.sortingOrder, Node(currentDirectionIndex).sortingOrder));
    transform().SetLocalPosition(Vector3(start.localPosition));
    // After the snap, so a change of mirror state shifts her.
    ApplyLook(currentStartIndex, false);
    return;
  }
  PlayWalkingSound(false);
  // b is used in place of the target's own localPosition because she is still under the start
  // node's parent, and b is already in that space.
  transform().SetLocalPosition(Vector3(b));
  currentStartIndex = currentDirectionIndex;
  currentDirectionIndex = -1;
  nextPointIndicesOnRoute.clear();
  isLubkaCurrentlyWalking = false;
  if (_lubkaScript) _lubkaScript->SetFlipX(false);
  SetLoopingAnimation(lubkaIdleAnimationName, true);
}

void Level1LubkaWalkingBehaviour::EnterSegment(int startIndex, int targetIndex,
                                               bool forceAnimation) {
  ReparentTo(startIndex);
  // The higher order of the two nodes holds for the whole segment, so she does not fall behind
  // what either end puts her in front of.
  SetSortingOrder(std::max(Node(startIndex).sortingOrder, Node(targetIndex).sortingOrder));
  ApplyLook(startIndex, forceAnimation);
}

// The look belongs to the node a segment starts from, with separate names and mirror flags for the
// two directions.
void Level1LubkaWalkingBehaviour::ApplyLook(int nodeIndex, bool forceAnimation) {
  const LubkaRoutePoint& node = Node(nodeIndex);
  bool forward = isLubkaWalkingForward;
  if (_lubkaScript)
    _lubkaScript->SetFlipX(forward ? node.isForwardAnimationFlipped
                                   : node.isBackwardAnimationFlipped);
  SetLoopingAnimation(forward ? node.forwardAnimationName : node.backwardAnimationName,
                      forceAnimation);
}

void Level1LubkaWalkingBehaviour::ReparentTo(int nodeIndex) {
  GameObject* parent = Node(nodeIndex).parentObject.get();
  transform().SetParent(parent ? &parent->transform() : nullptr, true);
}

void Level1LubkaWalkingBehaviour::SetSortingOrder(int order) {
  if (auto* renderer = GetComponent<Renderer>()) renderer->sortingOrder = order;
}

void Level1LubkaWalkingBehaviour::SetLoopingAnimation(const std::string& name, bool force) {
  // A node without an animation name lets the current one play on.
  if (name.empty()) return;
  auto* skeleton = GetComponent<SkeletonAnimation>();
  AnimationState* state = skeleton ? skeleton->state() : nullptr;
  if (!state) return;
  // Unforced, an animation that is already running is left alone, so her walk cycle does not jump
  // back to its first frame at a node.
  if (!force) {
    TrackEntry* current = state->GetCurrent(0);
    if (current && current->animationName() == name) return;
  }
  state->SetAnimation(0, name, true);
}

void Level1LubkaWalkingBehaviour::PlayWalkingSound(bool on) {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  if (on) {
    audio->PlaySoundEffect(AudioClipID::LEVEL1_SFX_LUBKA_WALKING, kWalkingSoundVolume, true);
  } else {
    audio->StopSoundEffect(AudioClipID::LEVEL1_SFX_LUBKA_WALKING);
  }
}

}  // namespace pb
