#pragma once
// The mathematics of a flying field: objects thrown from a short launch line
// beyond the right edge fly to the lower left with rising speed, grow with
// the distance covered and go back to a queue after a fixed distance. It
// knows only the flight record, so each level drives it with its own values,
// queues and launch slots. All arithmetic is in 32-bit floats: the short
// pre-run counts its steps on a float clock.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "levels/level08/level8_flying_object.h"

namespace pb {

struct FlyingFieldSettings {
  struct Throw {
    float initialSpeed = 0;  // units per second
    float speedGain = 0;     // units per second squared
  };
  Vector3 point1{1037, 612, 0};  // the launch line
  Vector3 point2{1161, 398, 0};
  std::array<Throw, 4> throwByType{};  // indexed by Level8FlyingObjectType
  float minAngleDeviation = -30;       // degrees
  float maxAngleDeviation = 0;
  float totalDistance = 3500;  // flown before the object is recycled
  float stonesMaxScale = 1;
  float angleDeviationX = 0.3f;  // radians added to every flight direction
  // The growth curve: 0.7 of the maximum at `growthKnee` of the distance,
  // then one maximum more over every `growthTail` of the distance.
  float growthKnee = 0.3f;
  float growthTail = 1.4f;
  int numberOfPreviousStones = 4;  // the ring of recent start points

  // The bandits' square: rocks, stones and items.
  static FlyingFieldSettings Square();
  const Throw& ThrowOf(Level8FlyingObjectType type) const;
  // The line's length over 12.
  float minDistanceToPreviousPoints() const;
};

using FlyingQueue = std::deque<Ref<Level8FlyingObject>>;

class FlyingField {
 public:
  static constexpr int kNoQueue = -1;
  static constexpr float kNever = std::numeric_limits<float>::infinity();

  // One throwing hand: when its interval (times the modifier) has passed
  // since its last launch and its queue is not empty, it throws the first
  // object of its queue, or of the queue that `pick` names.
  struct LaunchSlot {
    int queue = kNoQueue;
    Level8FlyingObjectType type = Level8FlyingObjectType::Rock;  // for the interval
    float interval = kNever;
    float lastLaunch = 0;
    std::function<int()> pick;  // may be empty
  };

  explicit FlyingField(FlyingFieldSettings settings = FlyingFieldSettings::Square());

  // The time between launches that brings a queue of `count` objects round
  // once per flight over `distance`: the flight time divided by the count.
  // +inf for an empty queue, which then never throws.
  static float LaunchInterval(int count, float initialSpeed, float speedGain, float distance);

  int AddQueue();
  int AddSlot(int queue, Level8FlyingObjectType type);
  // Where a type goes back after its flight; kNoQueue drops it.
  void SetRecycleQueue(Level8FlyingObjectType type, int queue);
  // Each slot's interval from its queue's present count.
  void ComputeIntervals();

  // One simulation step at time t after the step at tl; the modifier scales
  // every launch interval.
  void UpdateSimulation(float t, float tl, float modifier);
  // UpdateSimulation from the last frame time, which becomes t.
  void StepTo(float t, float modifier);
  // Draws a start point off the recent ones and sets the record's launch.
  Vector3 SetNewFlyingObjectParameters(Level8FlyingObject& fo, float thisFrameTime);
  bool IsPositionValidRelatedToPreviousPositions(Vector3 point) const;

  // Every object in flight back to the queue of its type, front first.
  void ReturnFlightsToQueues();
  void ResetLaunchTimes();
  // The object leaves the flight list and every queue.
  void Forget(const Level8FlyingObject* fo);
  bool IsQueued(const Level8FlyingObject* fo) const;

  const FlyingFieldSettings& settings() const { return settings_; }
  FlyingQueue& queue(int index) { return queues_.at(size_t(index)); }
  const FlyingQueue& queue(int index) const { return queues_.at(size_t(index)); }
  LaunchSlot& slot(int index) { return slots_.at(size_t(index)); }
  const std::vector<Ref<Level8FlyingObject>>& flights() const { return flights_; }

  // What a launch does to the object beyond placing it (the battle makes it
  // opaque and tappable).
  std::function<void(Level8FlyingObject&)> onLaunch;
  float lastFrameTime = 0;
  RandomGenerator random;
  // The redraws of a start point before the last draw is taken as it is.
  static constexpr int kMaxStartPointDraws = 64;

 private:
  void Launch(LaunchSlot& slot, float t);
  // False when the object reached the end of its flight.
  bool Move(Level8FlyingObject& fo, float t, float tl);
  void Recycle(const Ref<Level8FlyingObject>& fo);

  FlyingFieldSettings settings_;
  std::vector<FlyingQueue> queues_;
  std::vector<LaunchSlot> slots_;
  std::array<int, 4> recycleQueue_{kNoQueue, kNoQueue, kNoQueue, kNoQueue};
  std::vector<Ref<Level8FlyingObject>> flights_;
  std::vector<Vector3> previousPoints_;
  int nextPreviousPoint_ = 0;
};

}  // namespace pb
