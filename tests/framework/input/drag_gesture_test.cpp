/*
 * Sends touches through the dispatcher to three kinds of drag recognizer and checks what they
 * report and what they move. The first two sit on an item and share a scene whose recorder lists
 * their callbacks in order. A test adds the recognizer, sets its switches, plays a begin, some
 * moves and a lift or cancel, and then compares the whole list, so a missing, extra or misplaced
 * call fails. The camera tests use no recorder and read the camera's x instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "framework/input/camera_drag_recognizer.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/drag_gesture_recognizer.h"
#include "framework/scene/camera_manager.h"
#include "tests/framework/input/gesture_recorder.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb {
namespace {

using Calls = std::vector<std::string>;

// An item at (100, 50) with a 100 x 100 box and a recognizer at priority 50.
class DragScene : public test::TouchScene {
 public:
  DragScene() {
    recorder = engine.CreateObject("Recorder")->AddComponent<test::GestureRecorder>();
    item = engine.CreateObject("Item");
    // The depth of 5 differs from the touch points' 0, so a drag that copied the finger's z would
    // show.
    item->transform().SetPosition({100, 50, 5});
    item->AddComponent<BoxCollider2D>()->size = {100, 100};
  }
  // Call it before the first touch. The delegate is set before subscribing, and the caller may
  // still change switches on the returned recognizer, since they only matter once a touch arrives.
  template <class R>
  R* AddRecognizer() {
    auto* r = item->AddComponent<R>();
    r->gestureResultDelegate = recorder;
    TouchDispatcher::Subscribe(r, 50);
    return r;
  }
  test::GestureRecorder* recorder = nullptr;
  GameObject* item = nullptr;
};

// ---- drag ------------------------------------------------------------------

struct DragCase {
  const char* name;
  float dx;  // one move from (100, 50), then lift there
  bool shouldMoveObject;
  Calls expected;
  Vector3 itemAfter;
};

class DragTest : public DragScene, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, ThresholdAndMove) {
  auto c = GetParam();
  auto* r = AddRecognizer<DragGestureRecognizer>();
  r->shouldMoveObject = c.shouldMoveObject;
  Begin({100, 50});
  // With dx 0 no move is sent at all, so that case is a plain touch and lift.
  if (c.dx != 0) Move({100 + c.dx, 50});
  // Checked before the lift, so the item has to follow during the move and not only at the end.
  EXPECT_NEAR(item->transform().position().x, c.itemAfter.x, 1e-4f);
  EXPECT_EQ(item->transform().position().z, 5);  // depth is kept
  End({100 + c.dx, 50});
  EXPECT_EQ(recorder->calls, c.expected);
  // The lift clears the current point but leaves the original one, which can still be read
  // afterwards.
  EXPECT_EQ(r->currentTouchPoint(), Vector3::zero());
  EXPECT_EQ(r->originalTouchPoint(), (Vector3{100, 50, 0}));
  EXPECT_EQ(r->touch.phase, TouchPhase::Ended);
}

// DragEnded comes even when no drag began, so a receiver can't take it as the partner of
// DragBegan.
const Calls kTap{"Touched@Item", "DragEnded@Item"};
// The move that passes the threshold reports both DragBegan and DragMoved.
const Calls kDrag{"Touched@Item", "DragBegan@Item", "DragMoved@Item", "DragEnded@Item"};

// The limit is strict: 10 is still a tap and 10.01 a drag. The item then catches up the whole
// travel, going from 100 to 110.01 instead of by the 0.01 over the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragTest,
    ::testing::Values(
        DragCase{"TapNeverBegins", 0, true, kTap, {100, 50, 5}},
        DragCase{"Exactly10DoesNotBegin", 10, true, kTap, {100, 50, 5}},
        DragCase{"Over10BeginsAndJumpsTheWholeTravel", 10.01f, true, kDrag, {110.01f, 50, 5}},
        DragCase{"NotMovingTheObjectGivesTheSameCalls", 30, false, kDrag, {100, 50, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragScene, DraggedItemKeepsItsOffsetUnderTheFinger) {
  AddRecognizer<DragGestureRecognizer>();
  Begin({120, 70});  // 20, 20 off the item's centre
  Move({140, 70});
  Move({300, -100});
  // The finger at (300, -100) less the offset of (20, 20) from the first touch gives (280, -120),
  // while z stays 5.
  EXPECT_EQ(item->transform().position(), (Vector3{280, -120, 5}));
  Cancel();  // judged like a lift
  EXPECT_EQ(recorder->calls, (Calls{"Touched@Item", "DragBegan@Item", "DragMoved@Item",
                                    "DragMoved@Item", "DragEnded@Item"}));
}

TEST_F(DragScene, DragDeclinesOutsideAndWhenSwitchedOff) {
  auto* r = AddRecognizer<DragGestureRecognizer>();
  // The item's box covers x 50 to 150 and y 0 to 100, so this touch misses it, yet the recognizer
  // still records the point, as the last check shows.
  Begin({300, 300});
  End({300, 300});
  r->touchesEnabled = false;
  Begin({100, 50});
  End({100, 50});
  EXPECT_TRUE(recorder->calls.empty());
  // Switched off, it does not even look at the touch.
  EXPECT_EQ(r->touchPointWorldPosition(), (Vector3{300, 300, 0}));
}

// ---- drag or tap -------------------------------------------------------------

struct DragAndPressCase {
  const char* name;
  bool pressEnabled, dragEnabled;
  float scale;            // of the item
  std::vector<float> dx;  // successive moves from the start, then lift
  Calls expected;
};

class DragAndPressTest : public DragScene,
                         public ::testing::WithParamInterface<DragAndPressCase> {};

TEST_P(DragAndPressTest, Calls) {
  auto c = GetParam();
  item->transform().SetLocalScale({c.scale, c.scale, 1});
  auto* r = AddRecognizer<DragAndPressGestureRecognizer>();
  r->pressEnabled = c.pressEnabled;
  r->dragEnabled = c.dragEnabled;
  Begin({100, 50});
  // Each entry is measured from the start and not from the move before: {12, 20} puts the finger
  // at 112 and then 120. The lift repeats the last point, or the start when the list is empty.
  for (float dx : c.dx) Move({100 + dx, 50});
  End({100 + (c.dx.empty() ? 0 : c.dx.back()), 50});
  EXPECT_EQ(recorder->calls, c.expected);
  EXPECT_EQ(r->currentTouchPoint(), Vector3::zero());
  EXPECT_FALSE(r->isBeingDragged());
}

// A move too long for a tap reports only PressFailed, and the drag starts with the move after it,
// if there is one. At scale 0.5 a travel of 6 is 12 in local units and fails; at scale 2 a travel
// of 15 is 7.5 and is still a tap.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragAndPressTest,
    ::testing::Values(
        DragAndPressCase{"Travel8IsATap", true, true, 1, {8}, {"Tracking@Item", "Press@Item"}},
        DragAndPressCase{"Travel12FailsThenDragsFromTheNextMove",
                         true,
                         true,
                         1,
                         {12, 20},
                         {"Tracking@Item", "PressFailed@Item", "DragStarted@Item", "DragMoved@Item",
                          "DragEnded@Item"}},
        DragAndPressCase{
            "Travel12AndLiftIsNoDrag", true, true, 1, {12}, {"Tracking@Item", "PressFailed@Item"}},
        DragAndPressCase{"PressOffDragsFromTheStart",
                         false,
                         true,
                         1,
                         {1, 2},
                         {"Tracking@Item", "DragStarted@Item", "DragMoved@Item", "DragMoved@Item",
                          "DragEnded@Item"}},
        DragAndPressCase{"DragOffGivesNothingAfterTheFailure",
                         true,
                         false,
                         1,
                         {12, 20, 30},
                         {"Tracking@Item", "PressFailed@Item"}},
        // Travel is measured in the item's local space.
        DragAndPressCase{"HalfScaleFailsAfterFiveUnits",
                         true,
                         true,
                         0.5f,
                         {6},
                         {"Tracking@Item", "PressFailed@Item"}},
        DragAndPressCase{"DoubleScaleTapsAfterFifteenUnits",
                         true,
                         true,
                         2,
                         {15},
                         {"Tracking@Item", "Press@Item"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragScene, DragAndPressReportsTheStepOfEachMove) {
  auto* r = AddRecognizer<DragAndPressGestureRecognizer>();
  // Without the tap to rule out, the first move already counts as a drag, so both moves are seen.
  r->pressEnabled = false;
  Begin({100, 50});
  Move({103, 50});
  Move({110, 54});
  // Steps run from move to move: 103 to 110 and 50 to 54 give (7, 4). dragAmount is the total from
  // the start, (10, 4), and after the callback the previous point has caught up with the finger.
  EXPECT_EQ(recorder->stepsSeen, (std::vector<Vector3>{{3, 0, 0}, {7, 4, 0}}));
  EXPECT_EQ(r->dragAmount(), (Vector3{10, 4, 0}));
  EXPECT_EQ(r->previousTouchPoint(), (Vector3{110, 54, 0}));
}

TEST_F(DragScene, DragAndPressItemMovingUnderAStillFingerFailsTheTap) {
  AddRecognizer<DragAndPressGestureRecognizer>();
  Begin({100, 50});
  // The item slides 30 away while the finger moves only 1. The tap fails because travel is
  // measured relative to the item.
  item->transform().SetPosition({130, 50, 5});
  Move({100, 51});
  End({100, 51});
  EXPECT_EQ(recorder->calls, (Calls{"Tracking@Item", "PressFailed@Item"}));
}

// ---- camera drag -------------------------------------------------------------

class CameraDragTest : public test::TouchScene {
 public:
  CameraDragTest() {
    manager = camera->gameObject()->AddComponent<CameraManager>();
    // Limits far beyond the pans of 40 used here, so clamping can't hide a wrong distance.
    manager->minX = -5000;
    manager->maxX = 5000;
    pan = engine.CreateObject("Pan")->AddComponent<CameraDragRecognizer>();
  }
  float CameraX() const { return camera->transform().position().x; }
  CameraManager* manager = nullptr;
  CameraDragRecognizer* pan = nullptr;
};

TEST_F(CameraDragTest, SceneFollowsTheFingerOneToOne) {
  Begin({0, 0});
  Idle(5);
  EXPECT_EQ(CameraX(), 0);  // no move, no pan
  // The camera goes the opposite way, so that the scene seems to stick to the finger. The offset
  // counts from the first touch: x 40 gives -40, and going back to 10 gives -10.
  Move({40, 0});
  EXPECT_FLOAT_EQ(CameraX(), -40);
  Move({10, 30});
  EXPECT_FLOAT_EQ(CameraX(), -10);
  End({10, 30});
}

TEST_F(CameraDragTest, NothingBehindItIsOfferedATouch) {
  struct Behind : Component, ITouchSubscriber {
    PB_COMPONENT(Behind, Component)
   public:
    int asked = 0;
    // Counts the offer and claims the touch, so asked rises whenever the dispatcher gets this far.
    bool TouchBegan(const GloamTouch&) override { return ++asked, true; }
    void TouchMoved(const GloamTouch&) override {}
    void TouchEnded(const GloamTouch&) override {}
    void TouchCancelled(const GloamTouch&) override {}
  };
  auto* behind = engine.CreateObject("Behind")->AddComponent<Behind>();
  TouchDispatcher::Subscribe(behind, 1003);
  Begin({0, 0});
  End({0, 0});
  EXPECT_EQ(behind->asked, 0);
  // The same touch with the pan switched off does reach Behind, which proves that the pan was what
  // held it back.
  pan->SetEnabled(false);
  Begin({0, 0});
  End({0, 0});
  EXPECT_EQ(behind->asked, 1);
}

TEST_F(CameraDragTest, WithoutACameraManagerItOnlyLogs) {
  engine.Destroy(manager);
  // Gives the destroyed manager a frame to go before the touch starts.
  Idle(1);
  Begin({0, 0});
  Move({40, 0});
  End({40, 0});
  EXPECT_EQ(CameraX(), 0);
}

}  // namespace
}  // namespace pb
