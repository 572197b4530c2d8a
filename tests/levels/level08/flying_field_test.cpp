/*
 * Exercises the simulation that throws objects from queues, moves and enlarges them in flight, and
 * recycles them at the full distance. Tests fill the queues by hand and pass in the current time,
 * the previous time and a factor on the launch intervals, so no clock is involved. An object moves
 * from a queue to the flights when its slot throws it, and goes back to the queue registered for
 * its type, which need not be the one it came from. Placing an object by hand with a step of zero
 * length isolates growth and recycling from movement.
 */
#include "levels/level08/flying_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/platform/platform.h"

namespace pb::test {
namespace {

using Type = Level8FlyingObjectType;

// Plain objects with a flight record, and a field with one queue and one
// slot per kind of the square.
class FlyingFieldTest : public ::testing::Test {
 public:
  Level8FlyingObject* Object(Type type, const std::string& name = "fo") {
    auto* fo = engine.CreateObject(name)->AddComponent<Level8FlyingObject>();
    fo->type = type;
    return fo;
  }

  // A queue and a slot for `type` holding `count` objects.
  int Pool(FlyingField& field, Type type, int count) {
    // The same queue feeds the slot and takes the objects back. The returned index is the queue's;
    // slots are numbered by the order in which they were added.
    int q = field.AddQueue();
    for (int i = 0; i < count; ++i) field.queue(q).push_back(Object(type));
    field.AddSlot(q, type);
    field.SetRecycleQueue(type, q);
    return q;
  }

  // The one object of a new pool, thrown at t = 1 with dt = 0.
  Level8FlyingObject& LaunchedAtOne(FlyingField& field, Type type) {
    Pool(field, type, 1);
    // With an interval of 0 the slot is due at once, and as no time passes in the step, the object
    // is still on its start point when it is returned.
    field.slot(0).interval = 0;
    field.UpdateSimulation(1, 1, 1);
    return *field.flights().front();
  }

  // Flight time over the distance from V·τ + G·τ²/2 = D, in double.
  static double FlightTime(double v, double g, double d) {
    // This is the positive root of the quadratic. For V = 200, G = 45 and D = 3500 it is (−200 +
    // √355000) / 45 = 8.796 s. G must not be 0.
    return (-v + std::sqrt(v * v + 2 * g * d)) / g;
  }

  // Declared before the engine, so it is built first and destroyed last.
  ScopedHeadlessPlatform platform;
  Engine engine;
};

struct IntervalCase {
  const char* name;
  int count;
  float v, g;
};

class LaunchIntervalTest : public FlyingFieldTest,
                           public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(LaunchIntervalTest, IsTheFlightTimeOverTheCount) {
  const auto& c = GetParam();
  // Dividing by the count keeps the pool going round. Six stones with 8.796 s of flight are thrown
  // every 1.466 s, so the seventh throw falls due just when the first stone has finished.
  const double expected = FlightTime(c.v, c.g, 3500) / c.count;
  EXPECT_NEAR(FlyingField::LaunchInterval(c.count, c.v, c.g, 3500), expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Pools, LaunchIntervalTest,
                         ::testing::Values(IntervalCase{"OneStone", 1, 200, 45},
                                           IntervalCase{"FiveRocks", 5, 220, 60},
                                           IntervalCase{"SixStones", 6, 200, 45},
                                           IntervalCase{"SixItems", 6, 230, 70}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlyingFieldTest, HandValuesOfTheBattleAndAnEmptyPoolThatNeverThrows) {
  EXPECT_NEAR(FlyingField::LaunchInterval(1, 200, 45, 3500), 8.796f, 1e-3);
  EXPECT_NEAR(FlyingField::LaunchInterval(1, 230, 70, 3500), 7.240f, 1e-3);
  // An empty pool has no count to divide by, so it gets the value that keeps its slot from
  // throwing.
  EXPECT_EQ(FlyingField::LaunchInterval(0, 220, 60, 3500), FlyingField::kNever);

  FlyingField field;
  int rocks = Pool(field, Type::Rock, 0);
  // The interval is fixed here from the size of the queue, so the rock added afterwards does not
  // wake the slot.
  field.ComputeIntervals();
  field.queue(rocks).push_back(Object(Type::Rock));  // added after the start
  for (float t = 0.1f; t < 100; t += 10) field.UpdateSimulation(t, t - 0.1f, 1);
  EXPECT_TRUE(field.flights().empty());
}

struct TravelCase {
  const char* name;
  Type type;
  // A negative age0 only marks the case that checks the launch step; its size does not reach the
  // result.
  float age0, dt;  // age at the step before, and the step's length
};

class StepTravelTest : public FlyingFieldTest, public ::testing::WithParamInterface<TravelCase> {};

// V·Δ + G·(τ1² − τ0²)/2, also in the step of launch, where τ0 = −Δ.
TEST_P(StepTravelTest, IsTheGrowthOfTheDistanceFunction) {
  const auto& c = GetParam();
  FlyingField field;
  Pool(field, c.type, 1);
  field.slot(0).interval = 0.01f;
  const float launchAt = 1;
  // The step runs from 0.95 to 1 and the object already moves in it. With V = 220 and G = 60 that
  // is 220·0.05 − 60·0.05²/2 = 10.925 units.
  field.UpdateSimulation(launchAt, launchAt - 0.05f, 1);
  ASSERT_EQ(field.flights().size(), 1u);
  Level8FlyingObject& fo = *field.flights().front();
  const Vector3 before = fo.transform().position();
  const float tl = launchAt + c.age0, t = tl + c.dt;
  if (c.age0 >= 0) field.UpdateSimulation(t, tl, 1);
  const auto& th = field.settings().ThrowOf(c.type);
  const float tau0 = tl - launchAt, tau1 = t - launchAt;
  // A stone aged 4 s in a step of 0.5 s, with V = 200 and G = 45, travels 100 + 45·(4.5² − 4²)/2 =
  // 195.625 units.
  float expected = th.initialSpeed * c.dt + th.speedGain * (tau1 * tau1 - tau0 * tau0) / 2;
  float travelled = Vector3::Distance(fo.transform().position(), before);
  if (c.age0 < 0) {  // the launch step itself: measured from the start point
    travelled = Vector3::Distance(fo.transform().position(), fo.startPoint);
    expected = th.initialSpeed * 0.05f - th.speedGain * 0.05f * 0.05f / 2;
  }
  // The tolerance grows with the distance, as float error does, but does not fall below 0.001.
  EXPECT_NEAR(travelled, expected, 1e-3f * std::max(1.0f, expected));
  EXPECT_FLOAT_EQ(fo.lastTimeMovementWasUpdated, c.age0 < 0 ? launchAt : t);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepTravelTest,
                         ::testing::Values(TravelCase{"RockInItsLaunchStep", Type::Rock, -1, 0.05f},
                                           TravelCase{"RockFirstStep", Type::Rock, 0, 0.1f},
                                           TravelCase{"StoneOldAndLongStep", Type::Stone, 4, 0.5f},
                                           TravelCase{"ItemMidFlight", Type::Item, 2, 1.0f / 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlyingFieldTest, AFlightLeavesAtTheExtraTurnFromItsRawAngle) {
  FlyingField field;
  Level8FlyingObject& fo = LaunchedAtOne(field, Type::Item);
  field.UpdateSimulation(2, 1, 1);
  const Vector3 heading = (fo.transform().position() - fo.startPoint).normalized();
  // The raw angle lies between −30 degrees and 0, so with the extra 0.3 radians the turn is
  // between about −0.22 and 0.3. The raw direction itself stays unturned, and the two checks below
  // rotate it by hand.
  const float phi = fo.rawAngle + 0.3f;
  const Vector3 raw = fo.rawDirection;
  EXPECT_NEAR(heading.x, raw.x * std::cos(phi) - raw.y * std::sin(phi), 1e-4);
  EXPECT_NEAR(heading.y, raw.x * std::sin(phi) + raw.y * std::cos(phi), 1e-4);
  EXPECT_NEAR(raw.x, -0.8652f, 1e-4);
  EXPECT_NEAR(raw.y, -0.5014f, 1e-4);
}

struct GrowthCase {
  const char* name;
  FlyingFieldSettings settings;
  float distance, scale;
};

class GrowthTest : public FlyingFieldTest, public ::testing::WithParamInterface<GrowthCase> {};

// With dt = 0 nothing moves, so the scale follows the distance placed.
TEST_P(GrowthTest, FollowsTheDistanceAndNeverShrinks) {
  const auto& c = GetParam();
  FlyingField field(c.settings);
  Level8FlyingObject& fo = LaunchedAtOne(field, Type::Stone);
  // The object is placed along the raw direction, not its real heading, which works because only
  // the distance from the start point counts for the scale.
  fo.transform().SetPosition(fo.startPoint + fo.rawDirection * c.distance);
  field.UpdateSimulation(1, 1, 1);
  EXPECT_NEAR(fo.transform().localScale().x, c.scale, 1e-4);
  EXPECT_EQ(fo.transform().localScale().y, fo.transform().localScale().x);

  // At 10 units the curve alone would give a tiny scale, so an unchanged value shows that the
  // scale is only ever raised.
  fo.transform().SetPosition(fo.startPoint + fo.rawDirection * 10);  // dragged back
  field.UpdateSimulation(1, 1, 1);
  EXPECT_NEAR(fo.transform().localScale().x, c.scale, 1e-4);
}

// The square's settings with another growth curve, so tests can tell the two curves apart by their
// end scale.
FlyingFieldSettings Battle() {
  FlyingFieldSettings s = FlyingFieldSettings::Square();
  s.growthKnee = 0.25f;
  s.growthTail = 1.45f;
  return s;
}

// The values fit a line up to 0.7 at the knee, then 0.7 + (share of the distance − knee) / tail.
// At a fifth of the way with a knee of 0.3 that is 0.7·0.2/0.3 = 0.4667. The battle curve ends at
// 0.7 + 0.75/1.45 = 1.2172.
INSTANTIATE_TEST_SUITE_P(
    Curves, GrowthTest,
    ::testing::Values(GrowthCase{"SquareAtAFifth", FlyingFieldSettings::Square(), 700, 0.4667f},
                      GrowthCase{"SquareAt30Percent", FlyingFieldSettings::Square(), 1050, 0.7f},
                      GrowthCase{"SquareNearTheEnd", FlyingFieldSettings::Square(), 3499, 1.1998f},
                      GrowthCase{"BattleAtAQuarter", Battle(), 875, 0.7f},
                      GrowthCase{"BattleNearTheEnd", Battle(), 3499.9f, 1.2172f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlyingFieldTest, RecyclesAtTheFullDistanceIntoItsQueueOrDropsAKindWithout) {
  FlyingField field;
  int rocks = Pool(field, Type::Rock, 2);
  auto* scared = Object(Type::ScaredStone);
  field.queue(rocks).push_back(scared);  // thrown by the rocks' hand, but has no queue
  field.slot(0).interval = 0;
  // A slot throws one object in a step, so three objects need three steps. Each has zero length,
  // which leaves all of them on their start points.
  for (int i = 0; i < 3; ++i) field.UpdateSimulation(1 + i, 1 + i, 1);
  ASSERT_EQ(field.flights().size(), 3u);
  EXPECT_TRUE(field.queue(rocks).empty());

  auto place = [](Level8FlyingObject& fo, float d) {
    fo.transform().SetPosition(fo.startPoint + fo.rawDirection * d);
  };
  Level8FlyingObject* first = field.flights()[0].get();
  Level8FlyingObject* second = field.flights()[1].get();
  place(*first, 3500.01f);  // 3500 itself, past float rounding
  place(*second, 3499);
  place(*scared, 4000);
  // Stops the hand, or the rock that comes back could be thrown again at once.
  field.slot(0).interval = FlyingField::kNever;
  field.UpdateSimulation(3, 3, 1);
  ASSERT_EQ(field.flights().size(), 1u);
  EXPECT_EQ(field.flights()[0].get(), second);
  ASSERT_EQ(field.queue(rocks).size(), 1u);
  EXPECT_EQ(field.queue(rocks).front().get(), first);
  EXPECT_NEAR(first->transform().localScale().x, 1.2f, 1e-4);  // stays as it ended
}

TEST_F(FlyingFieldTest, StartPointsKeepClearOfTheLastFourAndAnglesFollowThem) {
  FlyingField field;
  // A fixed seed makes the 200 draws repeatable.
  field.random.Seed(7);
  const FlyingFieldSettings& s = field.settings();
  const float minDistance = s.minDistanceToPreviousPoints();
  EXPECT_NEAR(minDistance, 20.61f, 0.01f);
  auto* fo = Object(Type::Rock);
  std::vector<Vector3> starts;
  bool cameBackNearAnOlderOne = false;
  for (int i = 0; i < 200; ++i) {
    const Vector3 p = field.SetNewFlyingObjectParameters(*fo, float(i));
    EXPECT_EQ(fo->startPoint, p);
    EXPECT_FLOAT_EQ(fo->startTime, float(i));
    for (size_t back = 1; back <= 4 && back <= starts.size(); ++back)
      EXPECT_GT(Vector3::Distance(p, starts[starts.size() - back]), minDistance) << i;
    // The fifth point back is no longer remembered, so a new start may fall close to it. Seeing
    // that happen at least once proves that old points are dropped.
    if (starts.size() >= 5 && Vector3::Distance(p, starts[starts.size() - 5]) <= minDistance)
      cameBackNearAnOlderOne = true;
    // The launch angle follows u along the line: -30 degrees at point1, 0 at point2.
    const float u = Vector3::Distance(p, s.point1) / Vector3::Distance(s.point2, s.point1);
    // Halfway along the line u is 0.5, which gives −15 degrees or −0.2618 radians.
    EXPECT_NEAR(fo->rawAngle, (-30 + 30 * u) * 0.017453292f, 1e-4) << i;
    EXPECT_LE(fo->rawAngle, 0);
    EXPECT_GE(fo->rawAngle, -30 * 0.017453292f);
    starts.push_back(p);
  }
  EXPECT_TRUE(cameBackNearAnOlderOne);  // the ring holds four, not all

  const Vector3 last = starts.back();
  const Vector3 along = (s.point2 - s.point1).normalized();
  EXPECT_FALSE(field.IsPositionValidRelatedToPreviousPositions(last));
  // A point just inside the minimum distance is refused like the last point itself, while a field
  // without history accepts that point.
  EXPECT_FALSE(
      field.IsPositionValidRelatedToPreviousPositions(last + along * minDistance * 0.999f));
  FlyingField fresh;
  EXPECT_TRUE(fresh.IsPositionValidRelatedToPreviousPositions(last));
}

TEST_F(FlyingFieldTest, OnlyTheFirstStepOfAFrameMovesAndLaunchesOncePerSlot) {
  FlyingField field;
  Pool(field, Type::Rock, 3);
  field.slot(0).interval = 0.5f;
  // Set to the time of the first step, so that step has zero length.
  field.lastFrameTime = 1;
  field.StepTo(1, 1);  // dt = 0: throws, moves nothing
  ASSERT_EQ(field.flights().size(), 1u);
  Level8FlyingObject& fo = *field.flights().front();
  EXPECT_EQ(fo.transform().position(), fo.startPoint);
  // Only 0.25 s have passed since the throw, less than the interval of 0.5, so this step moves the
  // rock but throws nothing.
  field.StepTo(1.25f, 1);
  const Vector3 afterFirst = fo.transform().position();
  EXPECT_NE(afterFirst, fo.startPoint);
  field.StepTo(1.25f, 1);  // a second run in the same frame
  EXPECT_EQ(fo.transform().position(), afterFirst);
  EXPECT_EQ(field.flights().size(), 1u);
  // The throw at 1 is 0.6 s ago, so the slot is due again.
  field.StepTo(1.6f, 1);
  EXPECT_EQ(field.flights().size(), 2u);
  // The factor makes the interval 0.5·0.1 = 0.05 s, and 0.1 s have passed since the throw at 1.6.
  field.StepTo(1.7f, 0.1f);  // a shorter interval: one more, not several
  EXPECT_EQ(field.flights().size(), 3u);
}

TEST_F(FlyingFieldTest, AHeldObjectPausesAndResumesAtTheSpeedOfItsAge) {
  FlyingField field;
  Level8FlyingObject& fo = LaunchedAtOne(field, Type::Stone);
  fo.shouldUpdateMovement = false;
  const Vector3 dropped = fo.startPoint + Vector3{-300, 40, 0};
  fo.transform().SetPosition(dropped);
  // Being held stops the movement but not the ageing, which goes on from the start time.
  field.UpdateSimulation(3, 1, 1);
  EXPECT_EQ(fo.transform().position(), dropped);
  fo.shouldUpdateMovement = true;
  // The age goes from 2 to 2.1 s, giving 29.225 units. Had the pause stopped the ageing, it would
  // be only 20.225.
  field.UpdateSimulation(3.1f, 3, 1);
  // 200·0.1 + 45·(2.1² − 2²)/2
  EXPECT_NEAR(Vector3::Distance(fo.transform().position(), dropped), 20 + 45 * 0.41f / 2, 1e-2);
}

TEST_F(FlyingFieldTest, ReturningFlightsAndForgettingAnObject) {
  FlyingField field;
  int rocks = Pool(field, Type::Rock, 2);
  int items = Pool(field, Type::Item, 2);
  for (int i = 0; i < 2; ++i) {
    field.slot(0).interval = field.slot(1).interval = 0;
    field.UpdateSimulation(1 + i, 1 + i, 1);
  }
  ASSERT_EQ(field.flights().size(), 4u);
  // Each pass throws from both slots in their order, so the flights are rock, item, rock, item,
  // and index 1 is the first item.
  Level8FlyingObject* firstItem = field.flights()[1].get();
  field.Forget(firstItem);
  EXPECT_FALSE(field.IsQueued(firstItem));
  // Flights go back without having reached the full distance. The forgotten item is not among
  // them, so the items' queue ends up with one object.
  field.ReturnFlightsToQueues();
  field.ResetLaunchTimes();
  EXPECT_TRUE(field.flights().empty());
  EXPECT_EQ(field.queue(rocks).size(), 2u);
  EXPECT_EQ(field.queue(items).size(), 1u);
  EXPECT_EQ(field.slot(0).lastLaunch, 0);
  // After the reset both slots throw in the first step.
  field.slot(0).interval = field.slot(1).interval = 1;
  // The last throws were at time 2, later than this step. Only with the launch times back at 0 do
  // 1.5 s exceed the interval of 1.
  field.UpdateSimulation(1.5f, 1.5f, 1);
  EXPECT_EQ(field.flights().size(), 2u);
}

// The battle's field on the same core: stones and scared stones share one
// hand, whose picker chooses the queue; scared stones come back to their own.
TEST_F(FlyingFieldTest, ABattleLikeFieldWithAPickerAndItsOwnCurve) {
  FlyingFieldSettings s = Battle();
  s.throwByType[size_t(Type::ScaredStone)] = {200, 45};
  s.throwByType[size_t(Type::Rock)] = {};
  FlyingField field(s);
  int stones = field.AddQueue(), scared = field.AddQueue(), items = field.AddQueue();
  for (int i = 0; i < 2; ++i) field.queue(stones).push_back(Object(Type::Stone));
  for (int i = 0; i < 2; ++i) field.queue(scared).push_back(Object(Type::ScaredStone));
  field.queue(items).push_back(Object(Type::Item));
  int stoneHand = field.AddSlot(stones, Type::Stone);
  field.AddSlot(items, Type::Item);
  field.SetRecycleQueue(Type::Stone, stones);
  field.SetRecycleQueue(Type::ScaredStone, scared);
  field.SetRecycleQueue(Type::Item, items);
  bool scaredNext = true;
  // The picker returns a queue index, and it holds the local variables by reference, so it must
  // not be called after they are gone.
  field.slot(stoneHand).pick = [&] {
    return scaredNext && !field.queue(scared).empty() ? scared : stones;
  };
  int launched = 0;
  field.onLaunch = [&](Level8FlyingObject&) { ++launched; };
  field.ComputeIntervals();
  // Only the two plain stones of the slot's own queue are counted. The scared stones, though
  // thrown by the same hand, do not shorten the interval.
  EXPECT_NEAR(field.slot(stoneHand).interval, 8.796f / 2, 1e-3);
  EXPECT_NEAR(field.slot(1).interval, 7.240f, 1e-3);

  field.UpdateSimulation(10, 10, 1);
  ASSERT_EQ(field.flights().size(), 2u);
  EXPECT_EQ(field.flights()[0]->type, Type::ScaredStone);
  EXPECT_EQ(field.flights()[1]->type, Type::Item);
  EXPECT_EQ(launched, 2);

  // Without a plain stone waiting, no stone of either kind is thrown.
  field.queue(stones).clear();
  // The picker would still choose the scared stone that is waiting, so it is the empty queue of
  // the slot itself that blocks the throw. The only item is already in flight.
  field.UpdateSimulation(20, 20, 1);
  EXPECT_EQ(field.flights().size(), 2u);

  Level8FlyingObject& flying = *field.flights()[0];
  flying.transform().SetPosition(flying.startPoint + flying.rawDirection * 3500.01f);
  field.UpdateSimulation(20, 20, 1);
  EXPECT_NEAR(flying.transform().localScale().x, 1.2172f, 1e-3);
  // One scared stone was still waiting and the other has come back to it, although the stones'
  // slot threw it.
  EXPECT_EQ(field.queue(scared).size(), 2u);
}

}  // namespace
}  // namespace pb::test
