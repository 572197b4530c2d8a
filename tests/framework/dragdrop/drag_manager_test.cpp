/*
 * Drives the drag manager with simulated touches and checks what it reports, in which order, and
 * what state it is left in. Items, targets and a subscriber write their hooks into the fixture's
 * journal, which folds repeated lines, so the length of a carry doesn't matter. A table covers how
 * an item and a target are chosen and how a touch can end. The other tests cover locking, camera
 * panning, switching the manager off during a touch, and objects destroyed while a drag still
 * refers to them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/scene/camera_manager.h"
#include "tests/framework/dragdrop/dragdrop_test_support.h"

namespace pb {
namespace {

using Lines = std::vector<std::string>;
using test::DragDropScene;

// ---- outcomes ----------------------------------------------------------------

struct OutcomeCase {
  const char* name;
  // Gets the fixture itself, whose members are public, so that a case outside the class can build
  // its own items and targets. It runs before the touch starts.
  std::function<void(DragDropScene&)> setup;
  Vector2 from, to;  // equal: a tap
  Lines expected;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class DragOutcomeTest : public DragDropScene, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(DragOutcomeTest, Journal) {
  const auto& c = GetParam();
  c.setup(*this);
  // A tap sends no move at all, which differs from a drag of a few pixels.
  if (c.from == c.to) {
    Tap(c.from);
  } else {
    Drag(c.from, c.to);
  }
  // Compares the whole journal, so an extra hook fails a case just as a missing or misplaced one
  // does.
  EXPECT_EQ(journal.lines, c.expected);
}

// A at the origin, target Box at (400, 0).
void OneItem(DragDropScene& s) {
  s.AddItem("A", {0, 0});
  s.AddTarget("Box", {400, 0});
}

// Over the box OnDraggedOverCompatibleTarget takes the place of OnDragged, while the subscriber
// keeps getting OnDraggingItem. On release the target reacts first, then the item, then the item's
// subscriber, and the manager's OnStopDragging closes the sequence. The many moves of a carry read
// once because the journal drops a repeated pair: X, Y, X, Y becomes X, Y.
const Lines kDropAOnBox{"A:OnDragStart",
                        "sub:OnStartDragging A",
                        "A:OnDragged",
                        "sub:OnDraggingItem A",
                        "A:OnDraggedOverCompatibleTarget Box",
                        "sub:OnDraggingItem A",
                        "Box:OnDropped A",
                        "A:OnDragEndCompatible Box",
                        "sub:DroppedOnCorrectSpot A",
                        "sub:OnStopDragging A"};

// The cases fall into three groups: which item is picked, which target takes the drop, and whether
// the touch counts as a tap or a drag. Items and targets are often stacked on one spot, so that
// the order of creation, the sorting order, or a lock decides between them.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragOutcomeTest,
    ::testing::Values(
        OutcomeCase{"RightDropCallingOrder", OneItem, {0, 0}, {400, 0}, kDropAOnBox},
        OutcomeCase{"EarlierItemWinsOverOneDrawnOnTop",
                    [](DragDropScene& s) {
                      s.AddItem("A", {0, 0});
                      // Sorting order 50 draws B in front, yet A is picked because it comes
                      // earlier in the manager's list.
                      s.AddItem("B", {0, 0}, {"Box"}, 50);
                      s.AddTarget("Box", {400, 0});
                    },
                    {0, 0},
                    {400, 0},
                    kDropAOnBox},
        OutcomeCase{"LockedItemIsSkipped",
                    [](DragDropScene& s) {
                      // B comes first in the list and would win the pick if it weren't locked.
                      s.AddItem("B", {0, 0})->SetIsLocked(true);
                      s.AddItem("A", {0, 0});
                      s.AddTarget("Box", {400, 0});
                    },
                    {0, 0},
                    {400, 0},
                    kDropAOnBox},
        OutcomeCase{"DisabledTargetHidesTheOthers",
                    [](DragDropScene& s) {
                      s.AddItem("A", {0, 0});
                      s.AddTarget("Box", {400, 0}, "Box", 1);
                      // The disabled target is in front (5 over 1) and ends the search, so the
                      // enabled Box behind it gets nothing. A target that merely refuses the item,
                      // as in the next case, lets the search go on.
                      s.AddTarget("Lid", {400, 0}, "Box", 5)->DisableTarget();
                    },
                    {0, 0},
                    {400, 0},
                    {"A:OnDragStart", "sub:OnStartDragging A", "A:OnDragged",
                     "sub:OnDraggingItem A", "A:OnDragEndedNotOnTarget", "sub:OnStopDragging A"}},
        OutcomeCase{"RefusingTargetIsPassedOverToTheOneBelow",
                    [](DragDropScene& s) {
                      s.AddItem("A", {0, 0});
                      s.AddTarget("Box", {400, 0}, "Box", 1);
                      // Its target name isn't among the types A accepts, so the drop falls through
                      // to the Box at order 1.
                      s.AddTarget("Shelf", {400, 0}, "Shelf", 5);
                    },
                    {0, 0},
                    {400, 0},
                    kDropAOnBox},
        OutcomeCase{"OverlapTieGoesToTheLaterTarget",
                    [](DragDropScene& s) {
                      s.AddItem("A", {0, 0});
                      // Neither target has a renderer and both lie on the same spot, so nothing
                      // but their order of creation separates them.
                      s.AddTarget("Lid", {400, 0});
                      s.AddTarget("Box", {400, 0});
                    },
                    {0, 0},
                    {400, 0},
                    kDropAOnBox},
        OutcomeCase{"DropOnRefusingTargetIsOffTarget",
                    [](DragDropScene& s) {
                      s.AddItem("A", {0, 0});
                      // An incompatible target is reported as no target: the item hears
                      // OnDragEndedNotOnTarget and not OnDragEndNotCompatible.
                      s.AddTarget("Shelf", {400, 0}, "Shelf");
                    },
                    {0, 0},
                    {400, 0},
                    {"A:OnDragStart", "sub:OnStartDragging A", "A:OnDragged",
                     "sub:OnDraggingItem A", "A:OnDragEndedNotOnTarget", "sub:OnStopDragging A"}},
        OutcomeCase{
            "TapOffTarget", OneItem, {0, 0}, {0, 0}, {"A:OnTouch", "A:OnDragEndedNotOnTarget"}},
        OutcomeCase{"TapOnRestingItemIsARightDrop",
                    [](DragDropScene& s) {
                      // The item already rests on the box, so lifting the finger without a move is
                      // judged as a drop there. The manager's subscriber hears no start or stop,
                      // because no drag began.
                      s.AddItem("A", {400, 0});
                      s.AddTarget("Box", {400, 0});
                    },
                    {400, 0},
                    {400, 0},
                    {"A:OnTouch", "Box:OnDropped A", "A:OnDragEndCompatible Box",
                     "sub:DroppedOnCorrectSpot A"}},
        OutcomeCase{"TravelOfTenPixelsIsStillATap",
                    OneItem,
                    {0, 0},
                    {10, 0},
                    {"A:OnTouch", "A:OnDragEndedNotOnTarget"}},
        OutcomeCase{"UntaggedItemIsNeverPicked",
                    [](DragDropScene& s) {
                      // The item is still in the manager's list, which shows that the list alone
                      // isn't enough without the tag.
                      s.AddItem("A", {0, 0})->gameObject()->tag = "Untagged";
                      s.AddTarget("Box", {400, 0});
                    },
                    {0, 0},
                    {400, 0},
                    {}},
        OutcomeCase{"NotDraggableItemOnlyGetsTheSubscribersTold",
                    [](DragDropScene& s) {
                      // The carry runs to its end for the subscriber, but the item's own hooks
                      // stay silent and the box gets no drop although the finger lifts over it.
                      s.AddItem("A", {0, 0})->isDraggable = false;
                      s.AddTarget("Box", {400, 0});
                    },
                    {0, 0},
                    {400, 0},
                    {"sub:OnStartDragging A", "sub:OnDraggingItem A", "sub:OnStopDragging A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragDropScene, RightDropLocksTheItemAndLeavesItWhereItWasDropped) {
  auto* a = AddItem("A", {0, 0});
  AddTarget("Box", {400, 0});
  Drag({0, 0}, {400, 0});
  EXPECT_TRUE(a->IsLocked());
  EXPECT_EQ(a->transform().position(), (Vector3{400, 0, 0}));
  // Locked now: the next touch on it pans the camera instead.
  journal.lines.clear();
  Drag({400, 0}, {0, 0});
  EXPECT_TRUE(journal.lines.empty());
  EXPECT_EQ(manager->state, DragState::STATE_NONE);
}

TEST_F(DragDropScene, EmptySpacePansTheCameraAgainstTheFingerAtFriction) {
  auto* cm = camera->gameObject()->AddComponent<CameraManager>();
  cm->minX = -1000;
  cm->maxX = 1000;
  AddItem("A", {0, 0});
  Begin({300, 300});
  EXPECT_EQ(manager->state, DragState::STATE_CAMERA);
  Move({400, 300});
  // The finger went 100 to the right, so the camera goes 30 to the left, a factor of 0.3. The
  // limits of -1000 and 1000 are wide enough not to clamp this.
  EXPECT_NEAR(camera->transform().position().x, -30, 1e-3f);
  End({400, 300});
  EXPECT_EQ(manager->state, DragState::STATE_NONE);
}

TEST_F(DragDropScene, WhileOffTouchesGoToLaterSubscribers) {
  manager->SetIsEnabled(false);
  AddItem("A", {0, 0});
  Tap({0, 0});
  EXPECT_TRUE(journal.lines.empty());
  EXPECT_FALSE(TouchDispatcher::isTrackingTouch());
  // The item stayed in the list while the manager was off, so the same tap works again without
  // adding it anew.
  manager->SetIsEnabled(true);
  Tap({0, 0});
  EXPECT_EQ(journal.lines, (Lines{"A:OnTouch", "A:OnDragEndedNotOnTarget"}));
}

// ---- switched off during a carry -------------------------------------------

struct InterruptCase {
  const char* name;
  // A pair that belongs together: `on` must undo exactly what `off` did, since the test drags
  // again afterwards.
  std::function<void(DragManager&)> off, on;
};

void PrintTo(const InterruptCase& c, std::ostream* os) { *os << c.name; }

class DragInterruptTest : public DragDropScene,
                          public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(DragInterruptTest, CarryEndsOffTargetAndTheNextDragStartsAfresh) {
  auto* a = AddItem("A", {0, 0});
  AddTarget("Box", {400, 0});
  Begin({0, 0});
  // The last move leaves the item right over a box that accepts it, so a normal release here would
  // be a right drop.
  for (float x : {20.f, 40.f, 200.f, 400.f}) Move({x, 0});
  journal.lines.clear();
  GetParam().off(*manager);
  // Switching off ends the carry within the call itself, before any step or touch. The item isn't
  // dropped on the box below it, and so it stays unlocked.
  EXPECT_EQ(journal.lines, (Lines{"A:OnDragEndedNotOnTarget", "sub:OnStopDragging A"}));
  EXPECT_FALSE(manager->draggingStarted);
  EXPECT_FALSE(manager->currentDragItem);
  EXPECT_FALSE(a->IsLocked());
  End({400, 0});  // the rest of that touch changes nothing
  // Forty steps are about 0.67 s at 60 a second, longer than the flight of half a second. The item
  // must be home, because the next drag starts at the origin.
  Idle(40);       // flown home
  EXPECT_EQ(a->transform().position(), (Vector3{0, 0, 0}));

  journal.lines.clear();
  GetParam().on(*manager);
  Drag({0, 0}, {400, 0});
  EXPECT_EQ(journal.lines, kDropAOnBox);
}

// The manager has a switch of its own besides the component's enabled flag, and both have to end a
// carry in the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragInterruptTest,
    ::testing::Values(InterruptCase{"IsEnabledFalse", [](DragManager& m) { m.SetIsEnabled(false); },
                                    [](DragManager& m) { m.SetIsEnabled(true); }},
                      InterruptCase{"ComponentDisabled",
                                    [](DragManager& m) { m.SetEnabled(false); },
                                    [](DragManager& m) { m.SetEnabled(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragDropScene, SwitchingOffWithAPendingTapStartsNothing) {
  AddItem("A", {0, 0});
  Begin({0, 0});
  // The touch is down on the item but is neither a tap nor a drag yet. Switching off forgets it,
  // and switching on again under the same finger must not revive it: even OnTouch stays out of the
  // journal.
  manager->SetIsEnabled(false);
  manager->SetIsEnabled(true);
  Move({100, 0});
  Move({200, 0});
  End({200, 0});
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(DragDropScene, DestroyedSubscriberAndItemAreSkipped) {
  auto* a = AddItem("A", {0, 0});
  AddTarget("Box", {400, 0});
  // Both the manager and the item's eventsDelegate were given this subscriber, so two references
  // outlive it.
  engine.Destroy(subscriber->gameObject());
  Idle(1);
  Begin({0, 0});
  Move({20, 0});
  Move({40, 0});
  // Destroyed in the middle of the drag. The later move and release must find no item and still
  // bring the state back to STATE_NONE.
  engine.Destroy(a->gameObject());
  Idle(1);
  Move({60, 0});
  End({60, 0});
  EXPECT_EQ(manager->state, DragState::STATE_NONE);
  // The drag started within the first two moves, but no carrying had been reported when the item
  // went. The "sub:" lines are absent because the subscriber was already gone.
  EXPECT_EQ(journal.lines, (Lines{"A:OnDragStart"}));
}

}  // namespace
}  // namespace pb
