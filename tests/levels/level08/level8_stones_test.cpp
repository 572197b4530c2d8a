/*
 * Drives a field of rocks, stones and items through hand-stepped engine time and checks what it
 * relays for touches and how its flights pause, resume, pre-run and get cleaned up. The tests fill
 * the field's pools, let the engine step before relying on them, then place objects, feed touches
 * or start a run. Relayed touches are read from the recorder's call list, the rest from the
 * field's own flights, queues and pools.
 */
#include "levels/level08/level8_stones.h"

#include <gtest/gtest.h>

#include "tests/levels/level08/square_fixture.h"

namespace pb::test::level8 {
namespace {

using Type = Level8FlyingObjectType;

class Level8StonesTest : public SquareScene {};

struct TouchCase {
  const char* name;
  // Offsets are positions measured from the touch's start at the origin, not increments: {20, 0}
  // then {60, 30} leaves the finger at {60, 30}.
  std::vector<std::pair<int, Vector2>> moves;  // frames idle before each move, offset
  // Idle frames between the last move, or the touch itself when there are no moves, and the lift.
  int framesBeforeLift;
  std::vector<std::string> calls;
  Vector2 displaced;  // of the object when the finger lifts
};

class FlyingTouchTest : public SquareScene, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(FlyingTouchTest, TellsATapFromADrag) {
  const auto& c = GetParam();
  Field(0, 0, 1);
  Idle(1);
  GameObject& item = *field->itemsPool.front();
  InView(item);
  Begin({0, 0});
  for (const auto& [idle, offset] : c.moves) {
    Idle(idle);
    Move(offset);
  }
  Idle(c.framesBeforeLift);
  // Read before the lift, so the check covers the drag alone and not what the release does to the
  // object.
  Vector3 at = item.transform().position();
  End(c.moves.empty() ? Vector2{0, 0} : c.moves.back().second);
  EXPECT_EQ(reports->calls, c.calls);
  EXPECT_NEAR(at.x, c.displaced.x, 1e-3);
  EXPECT_NEAR(at.y, c.displaced.y, 1e-3);
}

// Both distance and time decide. Moving {6, 6} at once is still a tap, while {2, 0} after eight
// idle frames already fails the press. FarMoveAlone expects no call at all, since its press has
// failed and no second move came to start a drag.
INSTANTIATE_TEST_SUITE_P(
    Touches, FlyingTouchTest,
    ::testing::Values(
        TouchCase{"QuickTap", {}, 0, {"pressed item0"}, {0, 0}},
        TouchCase{"RestingFingerLiftedLate", {}, 40, {"pressed item0"}, {0, 0}},
        TouchCase{"SmallQuickMove", {{0, {6, 6}}}, 0, {"pressed item0"}, {0, 0}},
        // The move that fails the press does not move; the next one drags.
        TouchCase{"FarMoveThenDrag", {{0, {20, 0}}, {0, {60, 30}}}, 0, {"dragged item0"}, {60, 30}},
        TouchCase{"FarMoveAlone", {{0, {20, 0}}}, 0, {}, {0, 0}},
        TouchCase{
            "LateSmallMoveThenDrag", {{8, {2, 0}}, {0, {5, -40}}}, 0, {"dragged item0"}, {5, -40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level8StonesTest, AHeldObjectStopsFlyingAndGoesOnFromWhereItWasDropped) {
  Field(0, 0, 1);
  Idle(1);
  field->RunStonesFull();
  Run(7.3);  // the one item's interval
  auto* fo = field->itemsPool.front()->GetComponent<Level8FlyingObject>();
  ASSERT_EQ(field->field().flights().size(), 1u);
  // Moved under the finger, because the flight has already carried the object to a place the touch
  // at {100, 0} need not hit.
  InView(*fo->gameObject(), {100, 0, 0});
  Begin({100, 0});
  // This move only fails the press. The second one starts the drag, so a single long move would
  // not hold the object.
  Move({130, 0});
  Move({130, 100});
  EXPECT_FALSE(fo->shouldUpdateMovement);
  const Vector3 held = fo->transform().position();
  EXPECT_NEAR(held.y, 100, 5);  // it flew on until the drag began
  Idle(10);
  EXPECT_EQ(fo->transform().position(), held);
  End({130, 100});
  EXPECT_TRUE(fo->shouldUpdateMovement);
  Idle(2);
  EXPECT_LT(fo->transform().position().x, held.x);  // on to the lower left
  // Before the drag the object was about 100 lower, so a jump back to its old flight path would
  // break this bound of 30.
  EXPECT_LT(Vector3::Distance(fo->transform().position(), held), 30);
  EXPECT_EQ(reports->calls, std::vector<std::string>{"dragged item0"});
}

TEST_F(Level8StonesTest, ARockBusyTalkingIsNotReportedAndAStoneNeverIs) {
  AddAudio({AudioClipID::LEVEL8_DIALOG_STONE_1});
  Field(1, 1, 0);
  Idle(1);
  GameObject& rock = *field->rocksPool.front();
  GameObject& stone = *field->stonesPool.front();
  // Field adds no touch component to stones, so finding one here shows that the field supplied it.
  ASSERT_NE(stone.GetComponent<Level8Stone>(), nullptr);  // given at the start
  // The two stand 600 apart, so their 100-wide colliders cannot both take one touch.
  InView(rock, {-300, 0, 0});
  InView(stone, {300, 0, 0});
  auto* rockTouch = rock.GetComponent<Level8Rock>();
  audio->PlayDialog(AudioClipID::LEVEL8_DIALOG_STONE_1, 0.5f, nullptr, rockTouch,
                    AudioDialogPriority::Low, true);
  Idle(2);
  EXPECT_TRUE(rockTouch->isBusyTalking());
  Begin({-300, 0});
  End({-300, 0});
  // The rock still plays its press animation while it talks; only the report is held back.
  EXPECT_EQ(TrackZero(rock), "pressed");
  EXPECT_TRUE(reports->calls.empty());
  // AddAudio's default length is one second, so 1.1 more seconds outlast the line.
  Run(1.1);
  EXPECT_FALSE(rockTouch->isBusyTalking());
  Begin({-300, 0});
  End({-300, 0});
  Begin({300, 0});
  End({300, 0});
  EXPECT_EQ(TrackZero(stone), "pressed");
  EXPECT_EQ(reports->calls, std::vector<std::string>{"rock rock0"});
}

TEST_F(Level8StonesTest, ThePreRunMakesTwentySixStepsOnItsOwnClockAndStands) {
  Field(5, 6, 6);
  Run(3);
  field->RunStonesPartialFast();
  // 26 steps of 0.1 end at 2.6. The three seconds run beforehand do not count, which shows that
  // the field keeps a clock of its own.
  EXPECT_NEAR(field->field().lastFrameTime, 2.6f, 1e-4);
  EXPECT_GT(field->field().lastFrameTime, 2.55f);
  const auto& flights = field->field().flights();
  ASSERT_FALSE(flights.empty());
  for (const auto& fo : flights) {
    // Launches fall between the first step at 0.1 and the last at 2.6; the margin absorbs float
    // rounding over the repeated additions.
    EXPECT_GE(fo->startTime, 0.1f - 1e-4f);
    EXPECT_LE(fo->startTime, 2.6f + 1e-4f);
  }
  for (const auto& object : field->itemsPool)
    EXPECT_FALSE(object->GetComponent<Level8Item>()->touchesEnabled());
  // Copies of the positions, compared after half a second of engine time to show that the pre-run
  // leaves nothing flying.
  std::vector<Vector3> before;
  for (const auto& fo : flights) before.push_back(fo->transform().position());
  Run(0.5);
  for (size_t i = 0; i < flights.size(); ++i)
    EXPECT_EQ(flights[i]->transform().position(), before[i]);
}

TEST_F(Level8StonesTest, TheToasterLeavesTheFieldAndCleanupBringsItBackOnce) {
  Field(2, 2, 3);
  Idle(1);
  field->RunStonesFull();
  Run(6);
  ASSERT_GT(field->field().flights().size(), 2u);
  GameObject& toaster = *field->toaster;
  auto* toasterFo = toaster.GetComponent<Level8FlyingObject>();
  field->StopHandlingToaster();
  EXPECT_FALSE(field->field().IsQueued(toasterFo));
  Run(10);  // the field flies on without it; it stays where it was
  for (const auto& fo : field->field().flights()) EXPECT_NE(fo.get(), toasterFo);

  // Switched off by hand, so that the active flag checked below can only come from the cleanup.
  toaster.SetActive(false);
  field->StopStonesFull(true);
  EXPECT_TRUE(toaster.activeSelf());
  EXPECT_TRUE(field->field().flights().empty());
  EXPECT_EQ(field->rocks().size(), 2u);
  EXPECT_EQ(field->stones().size(), 2u);
  ASSERT_EQ(field->items().size(), 3u);
  // The toaster was the first item but rejoins at the end of the queue.
  EXPECT_EQ(field->items().back().get(), toasterFo);
  for (const auto& q : {&field->rocks(), &field->stones(), &field->items()})
    for (const auto& fo : *q) EXPECT_EQ(fo->transform().localScale(), Vector3(0, 0, 1));
  // A second cleanup must not queue the toaster again, which would make four items.
  field->CleanupFlyingObjects(true);
  EXPECT_EQ(field->items().size(), 3u);

  // The last launch times are 0: all three pools throw in the first step.
  field->RunStonesFull();
  EXPECT_EQ(field->field().flights().size(), 3u);
}

TEST_F(Level8StonesTest, SwitchingTouchesOffLeavesTheStonesTheirs) {
  Field(1, 1, 2);
  Idle(1);
  field->RunStonesFull();
  Idle(1);
  field->DisableFOTouches();
  for (const auto& o : field->rocksPool)
    EXPECT_FALSE(o->GetComponent<Level8Rock>()->touchesEnabled());
  for (const auto& o : field->itemsPool)
    EXPECT_FALSE(o->GetComponent<Level8Item>()->touchesEnabled());
  // Stones are deliberately the exception: their touches stay on after the call that switches off
  // rocks and items.
  for (const auto& o : field->stonesPool)
    EXPECT_TRUE(o->GetComponent<Level8Stone>()->touchesEnabled());
}

TEST_F(Level8StonesTest, APoolObjectWithoutItsRecordIsNamedAndLeftOut) {
  {
    // Built by hand because Field gives each object a matching record. The pools here hold an
    // actor with no record, a null entry and an item whose record says Stone; none may reach a
    // queue or a flight.
    Engine::BuildScope scope(engine);
    field = engine.CreateObject("stonesHolder")->AddComponent<Level8Stones>();
    field->rocksPool.push_back(Actor("bare"));
    field->rocksPool.push_back(nullptr);
    field->itemsPool.push_back(Flying<Level8Item>("wrongKind", Type::Stone));
  }
  Idle(1);
  EXPECT_TRUE(field->rocks().empty());
  EXPECT_TRUE(field->items().empty());
  field->RunStonesFull();
  Run(1);
  EXPECT_TRUE(field->field().flights().empty());
}

}  // namespace
}  // namespace pb::test::level8
