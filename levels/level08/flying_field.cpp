/*
 * Simulates a stream of thrown objects that start on the line from point1 to point2, speed up,
 * grow and are reused. Slots time the throws, queues hold waiting objects and flights_ holds those
 * in the air. A step first launches from the slots that are due, then moves the flights; one that
 * has covered totalDistance goes to the recycle queue of its type. Queues and slots have to exist
 * and be filled before ComputeIntervals, because the spacing depends on queue length. References
 * can go dead at any time, so they are tested before use.
 */
#include "levels/level08/flying_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace pb {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kScaleAtKnee = 0.7f;

// Falls back to 0 only to keep the index in range; callers test KnownType first, so an unknown
// type doesn't pass for the first one.
size_t TypeIndex(Level8FlyingObjectType type) {
  auto i = size_t(type);
  return i < 4 ? i : 0;
}

bool KnownType(Level8FlyingObjectType type) { return size_t(type) < 4; }

// Counter-clockwise in the x-y plane.
Vector3 Turned(Vector3 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, 0};
}

}  // namespace

FlyingFieldSettings FlyingFieldSettings::Square() {
  FlyingFieldSettings s;
  s.throwByType[size_t(Level8FlyingObjectType::Rock)] = {220, 60};
  s.throwByType[size_t(Level8FlyingObjectType::Stone)] = {200, 45};
  s.throwByType[size_t(Level8FlyingObjectType::Item)] = {230, 70};
  return s;
}

const FlyingFieldSettings::Throw& FlyingFieldSettings::ThrowOf(Level8FlyingObjectType type) const {
  static const Throw still{};
  return KnownType(type) ? throwByType[TypeIndex(type)] : still;
}

float FlyingFieldSettings::minDistanceToPreviousPoints() const {
  return (point2 - point1).magnitude() / 12;
}

FlyingField::FlyingField(FlyingFieldSettings settings) : settings_(settings) {}

// Spaces launches so that count objects fill one flight: it solves speed * (nT) + gain / 2 *
// (nT)^2 = distance for T. With speed 100, gain 100 and distance 150 a flight takes 1 s, so one
// object gives 1 and two give (400 - 200) / 400 = 0.5. Without gain the equation is linear, and
// the quadratic formula would divide by zero.
float FlyingField::LaunchInterval(int count, float initialSpeed, float speedGain, float distance) {
  if (count <= 0) return kNever;
  const float n = float(count);
  const float nv = n * initialSpeed;
  const float a = speedGain * n * n / 2;
  if (a == 0) return nv > 0 ? distance / nv : kNever;
  return (std::sqrt(nv * nv + 4 * a * distance) - nv) / (2 * a);
}

int FlyingField::AddQueue() {
  queues_.emplace_back();
  return int(queues_.size()) - 1;
}

int FlyingField::AddSlot(int queue, Level8FlyingObjectType type) {
  LaunchSlot slot;
  slot.queue = queue;
  slot.type = type;
  slots_.push_back(std::move(slot));
  return int(slots_.size()) - 1;
}

void FlyingField::SetRecycleQueue(Level8FlyingObjectType type, int queue) {
  if (KnownType(type)) recycleQueue_[TypeIndex(type)] = queue;
}

void FlyingField::ComputeIntervals() {
  for (auto& slot : slots_) {
    const auto& th = settings_.ThrowOf(slot.type);
    // Counts only what is queued right now; objects in the air are missed, which would make the
    // interval too long.
    const int count = slot.queue == kNoQueue ? 0 : int(queue(slot.queue).size());
    slot.interval = LaunchInterval(count, th.initialSpeed, th.speedGain, settings_.totalDistance);
  }
}

void FlyingField::UpdateSimulation(float t, float tl, float modifier) {
  // The modifier stretches the wait: an interval of 0.5 with modifier 2 launches once more than 1
  // s has passed.
  for (auto& slot : slots_)
    if (t - slot.lastLaunch > slot.interval * modifier) Launch(slot, t);

  for (size_t i = 0; i < flights_.size();) {
    Level8FlyingObject* fo = flights_[i].get();
    if (!fo) {
      flights_.erase(flights_.begin() + long(i));
      continue;
    }
    // A paused object stays in flight unmoved. Move returns false once the distance is covered.
    if (!fo->shouldUpdateMovement || Move(*fo, t, tl)) {
      ++i;
      continue;
    }
    // Copied before the erase, which destroys the element that Recycle still needs.
    Ref<Level8FlyingObject> done = flights_[i];
    flights_.erase(flights_.begin() + long(i));
    Recycle(done);
  }
}

void FlyingField::StepTo(float t, float modifier) {
  UpdateSimulation(t, lastFrameTime, modifier);
  lastFrameTime = t;
}

void FlyingField::Launch(LaunchSlot& slot, float t) {
  if (slot.queue == kNoQueue) return;
  // Objects destroyed while queued are passed over.
  auto dropDead = [](FlyingQueue& q) {
    while (!q.empty() && !q.front()) q.pop_front();
  };
  dropDead(queue(slot.queue));
  if (queue(slot.queue).empty()) return;
  // Reached only when the slot's own queue has an object. An empty queue leaves the time alone, so
  // the slot throws as soon as something is recycled into it.
  slot.lastLaunch = t;
  int from = slot.pick ? slot.pick() : slot.queue;
  // A picked queue that is out of range or empty gives way to the slot's own, which was just found
  // not to be empty.
  if (from < 0 || size_t(from) >= queues_.size()) from = slot.queue;
  dropDead(queue(from));
  if (queue(from).empty()) from = slot.queue;
  Ref<Level8FlyingObject> fo = queue(from).front();
  queue(from).pop_front();
  const Vector3 start = SetNewFlyingObjectParameters(*fo, t);
  Transform& tr = fo->transform();
  tr.SetPosition(start);
  // Move never lets the scale shrink, so a recycled object has to start from zero or it would keep
  // its old full size.
  tr.SetLocalScale({0, 0, 0});
  if (onLaunch) onLaunch(*fo);
  // The launch callback may have destroyed the object.
  if (fo) flights_.push_back(fo);
}

bool FlyingField::Move(Level8FlyingObject& fo, float t, float tl) {
  const auto& th = settings_.ThrowOf(fo.type);
  const float dt = t - tl;
  const Vector3 heading =
      Turned(fo.rawDirection, fo.rawAngle + settings_.angleDeviationX).normalized();
  const float ageNow = t - fo.startTime, ageBefore = tl - fo.startTime;
  // The average of the two ages makes this the exact distance for constant acceleration. At speed
  // 100 and gain 100, going from age 1 to 1.1 gives 10 + 0.1 * 50 * 2.1 = 20.5, and smaller frames
  // add up to the same.
  const float length = dt * th.initialSpeed + dt * (th.speedGain * 0.5f * (ageNow + ageBefore));
  Transform& tr = fo.transform();
  const Vector3 position = tr.position() + heading * length;
  tr.SetPosition(position);

  const float d = Vector3::Distance(position, fo.startPoint);
  const float f = d / settings_.totalDistance;
  const float maxScale = settings_.stonesMaxScale;
  // Both branches meet at the knee at 0.7 of the maximum, so the size doesn't jump; with a maximum
  // of 2 that is 1.4.
  const float target = f < settings_.growthKnee
                           ? (f / settings_.growthKnee) * kScaleAtKnee * maxScale
                           : maxScale * kScaleAtKnee +
                                 ((f - settings_.growthKnee) / settings_.growthTail) * maxScale;
  const float scale = std::max(tr.localScale().x, target);
  tr.SetLocalScale({scale, scale, scale});
  fo.lastTimeMovementWasUpdated = t;
  return d < settings_.totalDistance;
}

// Objects go to the queue set for their type, not the one they were thrown from. Without such a
// queue the field lets go of them.
void FlyingField::Recycle(const Ref<Level8FlyingObject>& fo) {
  if (!fo || !KnownType(fo->type)) return;
  const int q = recycleQueue_[TypeIndex(fo->type)];
  if (q != kNoQueue) queue(q).push_back(fo);
}

Vector3 FlyingField::SetNewFlyingObjectParameters(Level8FlyingObject& fo, float thisFrameTime) {
  const Vector3 line = settings_.point2 - settings_.point1;
  float u = 0;
  Vector3 candidate;
  // The draws are capped because the recent points may leave no free place; the last candidate is
  // then used even if it is too close.
  for (int draw = 0; draw < kMaxStartPointDraws; ++draw) {
    u = float(random.NextDouble());
    candidate = settings_.point1 + line * u;
    if (IsPositionValidRelatedToPreviousPositions(candidate)) break;
  }
  const size_t ring = size_t(std::max(settings_.numberOfPreviousStones, 0));
  if (ring > 0) {
    if (previousPoints_.size() < ring)
      previousPoints_.push_back(candidate);
    else
      previousPoints_[size_t(nextPreviousPoint_)] = candidate;
    // Wraps around so that, once the list is full, the oldest point is overwritten: with 3
    // remembered, the fourth replaces the first.
    nextPreviousPoint_ = int((size_t(nextPreviousPoint_) + 1) % ring);
  }
  // The line turned a quarter clockwise: a line along +x throws towards -y.
  fo.rawDirection = Vector3{line.y, -line.x, 0}.normalized();
  // The draw that chose the start also sets the angle, from the minimum at point1 to the maximum
  // at point2, so the throws fan out evenly.
  fo.rawAngle = (settings_.minAngleDeviation +
                 u * (settings_.maxAngleDeviation - settings_.minAngleDeviation)) *
                kDegreesToRadians;
  fo.direction = Turned(fo.rawDirection, fo.rawAngle).normalized();
  fo.startPoint = candidate;
  fo.startTime = thisFrameTime;
  return candidate;
}

bool FlyingField::IsPositionValidRelatedToPreviousPositions(Vector3 point) const {
  const float minDistance = settings_.minDistanceToPreviousPoints();
  return std::none_of(previousPoints_.begin(), previousPoints_.end(),
                      [&](Vector3 p) { return Vector3::Distance(p, point) <= minDistance; });
}

void FlyingField::ReturnFlightsToQueues() {
  // Taken out first, so flights_ is already empty while the objects are handed back.
  auto flights = std::move(flights_);
  flights_.clear();
  for (const auto& fo : flights) Recycle(fo);
}

void FlyingField::ResetLaunchTimes() {
  // Waits are then measured from time 0, so a clock already past a slot's wait makes it launch on
  // the next step.
  for (auto& slot : slots_) slot.lastLaunch = 0;
}

void FlyingField::Forget(const Level8FlyingObject* fo) {
  auto same = [fo](const Ref<Level8FlyingObject>& r) { return r.get() == fo; };
  std::erase_if(flights_, same);
  for (auto& q : queues_) std::erase_if(q, same);
}

bool FlyingField::IsQueued(const Level8FlyingObject* fo) const {
  return std::any_of(queues_.begin(), queues_.end(), [fo](const FlyingQueue& q) {
    return std::any_of(q.begin(), q.end(),
                       [fo](const Ref<Level8FlyingObject>& r) { return r.get() == fo; });
  });
}

}  // namespace pb
