/*
 * Drives tap and swipe recognizers with scripted touches and checks which gesture, on which
 * object, reaches the recorder. TapScene puts the actor's recognizer at priority 50 in front of a
 * full-screen tap recognizer at 100. A "Press@Backdrop" therefore means that the actor declined
 * the touch, while an empty list means that the actor took it and nothing was reported. The table
 * fixtures give the actor its collider, add the recognizer under test, run the row's script and
 * compare the recorded calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "framework/input/press_and_swipe_gesture_recognizer.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/input/swipe_gesture_recognizer.h"
#include "tests/framework/input/gesture_recorder.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb {
namespace {

using Calls = std::vector<std::string>;

// An actor at the origin with a recognizer at priority 50, and a full-screen
// backdrop tap recognizer behind it at 100 that shows what the actor let by.
class TapScene : public test::TouchScene {
 public:
  TapScene() {
    recorder = engine.CreateObject("Recorder")->AddComponent<test::GestureRecorder>();
    auto* backdrop = engine.CreateObject("Backdrop");
    backdrop->AddComponent<BoxCollider2D>()->size = {4000, 4000};
    auto* behind = backdrop->AddComponent<PressGestureRecognizer>();
    behind->gestureResultDelegate = recorder;
    // A lower number is asked first, so this one hears a touch only after the recognizer at 50 has
    // declined it.
    TouchDispatcher::Subscribe(behind, 100);
    actor = engine.CreateObject("Actor");
  }
  template <class R>
  R* AddRecognizer() {
    auto* r = actor->AddComponent<R>();
    r->gestureResultDelegate = recorder;
    TouchDispatcher::Subscribe(r, 50);
    return r;
  }
  // A move and the lift in one frame: the recognizer sees no move event.
  void JumpAndLift(Vector2 world) {
    engine.input().FeedTouchMoved(1, Pixel(world));
    engine.input().FeedTouchEnded(1, Pixel(world));
    engine.Step(kFrame);
  }

  test::GestureRecorder* recorder = nullptr;
  GameObject* actor = nullptr;
};

// ---- tap -------------------------------------------------------------------

struct PressCase {
  const char* name;
  bool circle;  // radius 50, else a 100 x 100 box; both centred on the actor
  // Gets the recognizer as well as the scene, so a case can switch it off or drop its delegate
  // between touches.
  std::function<void(TapScene&, PressGestureRecognizer&)> script;
  Calls expected;
};

class PressTest : public TapScene, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, Script) {
  if (GetParam().circle) {
    actor->AddComponent<CircleCollider2D>()->radius = 50;
  } else {
    actor->AddComponent<BoxCollider2D>()->size = {100, 100};
  }
  GetParam().script(*this, *AddRecognizer<PressGestureRecognizer>());
  EXPECT_EQ(recorder->calls, GetParam().expected);
}

using P = PressGestureRecognizer;

INSTANTIATE_TEST_SUITE_P(
    Cases, PressTest,
    ::testing::Values(PressCase{"BeganInShapeEndedInBoundsCornerIsATap",
                                true,
                                [](TapScene& s, P&) {
                                  // The down must hit the shape itself, but the lift is judged by
                                  // the bounding square. (45, 45) is about 63.6 from the centre,
                                  // beyond the radius of 50, yet both coordinates are below 50.
                                  s.Begin({0, 0});
                                  s.End({45, 45});  // outside the circle, inside its square
                                },
                                {"Press@Actor"}},
                      PressCase{"BeganInBoundsCornerOutsideShapeIsLetBy",
                                true,
                                [](TapScene& s, P&) {
                                  // The same corner as a starting point misses the circle, so the
                                  // actor declines and the backdrop gets the tap.
                                  s.Begin({45, 45});
                                  s.End({45, 45});
                                },
                                {"Press@Backdrop"}},
                      PressCase{"LiftedOutsideReportsNothing",
                                false,
                                [](TapScene& s, P&) {
                                  s.Begin({0, 0});
                                  // The box reaches to 50, so 51 is just outside. The backdrop
                                  // stays silent too, because the actor took the finger at the
                                  // start.
                                  s.End({51, 0});
                                },
                                {}},
                      PressCase{"HeldStillForLongIsATap",
                                false,
                                [](TapScene& s, P&) {
                                  s.Begin({10, 10});
                                  s.Idle(600);
                                  s.End({10, 10});
                                },
                                {"Press@Actor"}},
                      PressCase{"TravelInBetweenDoesNotMatter",
                                false,
                                [](TapScene& s, P&) {
                                  s.Begin({0, 0});
                                  // Goes far outside the box and comes back; -40 is inside again,
                                  // and only the two ends of the touch decide.
                                  s.Move({400, 0});
                                  s.Move({-40, 0});
                                  s.End({-40, 0});
                                },
                                {"Press@Actor"}},
                      PressCase{"CancelledIsJudgedLikeLifted",
                                false,
                                [](TapScene& s, P&) {
                                  s.Begin({0, 0});
                                  s.Cancel();
                                },
                                {"Press@Actor"}},
                      PressCase{"SwitchedOffWhileDownStillReports",
                                false,
                                [](TapScene& s, P& r) {
                                  s.Begin({0, 0});
                                  // The switch is read when the finger goes down, so clearing it
                                  // later does not stop the report.
                                  r.touchesEnabled = false;
                                  s.End({0, 0});
                                },
                                {"Press@Actor"}},
                      PressCase{"SwitchedOffDeclines",
                                false,
                                [](TapScene& s, P& r) {
                                  r.touchesEnabled = false;
                                  s.Begin({0, 0});
                                  s.End({0, 0});
                                },
                                {"Press@Backdrop"}},
                      PressCase{"DisabledColliderDeclines",
                                false,
                                [](TapScene& s, P&) {
                                  s.actor->GetComponent<Collider2D>()->SetEnabled(false);
                                  s.Begin({0, 0});
                                  s.End({0, 0});
                                },
                                {"Press@Backdrop"}},
                      PressCase{"WithoutDelegateItStillBlocks",
                                false,
                                [](TapScene& s, P& r) {
                                  // Taking the finger does not depend on having a delegate: nobody
                                  // is told, yet the backdrop gets nothing either.
                                  r.gestureResultDelegate = nullptr;
                                  s.Begin({0, 0});
                                  s.End({0, 0});
                                },
                                {}},
                      PressCase{
                          "DestroyedDelegateReadsAsNone",
                          false,
                          [](TapScene& s, P&) {
                            s.Begin({0, 0});
                            s.engine.Destroy(s.recorder->gameObject());
                            s.Idle(1);
                            s.End({0, 0});  // must not reach the freed recorder
                            // The test body reads recorder->calls after the script and needs a
                            // live object. The recognizers are not pointed at the new one, so its
                            // list stays empty.
                            s.recorder =
                                s.engine.CreateObject("R2")->AddComponent<test::GestureRecorder>();
                          },
                          {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapScene, TapFollowsTheCamera) {
  camera->transform().SetPosition({500, 200, -10});
  actor->transform().SetPosition({500, 200, 0});
  // If the camera were ignored, the tap would land at (5, 5), far from this box, which spans 490
  // to 510 in x and 190 to 210 in y, and the backdrop would report it.
  actor->AddComponent<BoxCollider2D>()->size = {20, 20};
  AddRecognizer<PressGestureRecognizer>();
  Begin({5, 5});  // screen offset from the centre, so world (505, 205)
  End({5, 5});
  EXPECT_EQ(recorder->calls, (Calls{"Press@Actor"}));
}

// ---- tap or quick swipe ------------------------------------------------------

struct PressAndSwipeCase {
  const char* name;
  float depth;  // of the actor
  std::function<void(TapScene&)> script;
  Calls expected;
};

class PressAndSwipeTest : public TapScene,
                          public ::testing::WithParamInterface<PressAndSwipeCase> {};

TEST_P(PressAndSwipeTest, Script) {
  actor->transform().SetPosition({0, 0, GetParam().depth});
  // With a half width of 100 the box holds each lift point in the table except x = 150, so
  // distance and time decide the other cases.
  actor->AddComponent<BoxCollider2D>()->size = {200, 200};
  AddRecognizer<PressAndSwipeGestureRecognizer>();
  GetParam().script(*this);
  EXPECT_EQ(recorder->calls, GetParam().expected);
}

// Begins at the origin, moves `dx` after `framesBefore` frames and lifts.
std::function<void(TapScene&)> Travel(float dx, int framesBefore) {
  return [=](TapScene& s) {
    s.Begin({0, 0});
    // The frame of the touch going down counts as the first, so framesBefore = 3 idles 2 more, and
    // the smallest sensible value is 1.
    s.Idle(framesBefore - 1);
    s.Move({dx, 0});
    s.End({dx, 0});
  };
}

// Travel of 14 is a tap, 16 is already too far, and a swipe needs more than 50, so a band in
// between reports nothing. Time matters as well: 60 is a swipe after 6 frames but nothing after
// 21. A slow or middling travel also leaves the backdrop silent, since the actor holds the finger.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressAndSwipeTest,
    ::testing::Values(
        PressAndSwipeCase{"Travel14IsATap", 0, Travel(14, 30), {"Press@Actor"}},
        PressAndSwipeCase{"Travel16SlowIsNothing", 0, Travel(16, 30), {}},
        PressAndSwipeCase{"Travel16QuickIsNoSwipeEither", 0, Travel(16, 3), {}},
        PressAndSwipeCase{"Travel60QuickIsASwipe", 0, Travel(60, 6), {"Swipe@Actor"}},
        PressAndSwipeCase{"Travel60In035sIsNothing", 0, Travel(60, 21), {}},
        PressAndSwipeCase{"JumpWithoutMoveEventIsATap",
                          0,
                          [](TapScene& s) {
                            s.Begin({0, 0});
                            // 70 would be enough for a swipe, but travel is gathered from move
                            // events and none arrives, so the lift counts as a tap.
                            s.JumpAndLift({70, 0});
                          },
                          {"Press@Actor"}},
        PressAndSwipeCase{"CancelledIsJudgedLikeLifted",
                          0,
                          [](TapScene& s) {
                            s.Begin({0, 0});
                            // The move event records the 80 before the cancel, which then reports
                            // the swipe that a lift would have.
                            s.Move({80, 0});
                            s.Cancel();
                          },
                          {"Swipe@Actor"}},
        // Travel is measured in the x-y plane: the actor's depth adds none.
        PressAndSwipeCase{"DeepActorTravel14IsATap", 100, Travel(14, 3), {"Press@Actor"}},
        PressAndSwipeCase{"DeepActorTravel50IsNoSwipe", 100, Travel(50, 3), {}},
        PressAndSwipeCase{"DeepActorTravel60IsASwipe", 100, Travel(60, 3), {"Swipe@Actor"}},
        PressAndSwipeCase{"OutsideBoundsIsLetBy",
                          0,
                          [](TapScene& s) {
                            s.Begin({150, 0});
                            s.End({150, 0});
                          },
                          {"Press@Backdrop"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- quick swipe only --------------------------------------------------------

struct SwipeCase {
  const char* name;
  bool box;  // else a circle: the swipe recognizer needs a box
  float dx;
  int framesBefore;
  Calls expected;
};

class SwipeTest : public TapScene, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, Script) {
  auto c = GetParam();
  if (c.box) {
    actor->AddComponent<BoxCollider2D>()->size = {100, 100};
  } else {
    actor->AddComponent<CircleCollider2D>()->radius = 50;
  }
  AddRecognizer<SwipeGestureRecognizer>();
  Travel(c.dx, c.framesBefore)(*this);
  EXPECT_EQ(recorder->calls, c.expected);
}

// The limit is 50 with 50 itself included, unlike the recognizer above, for which 50 in 3 frames
// is no swipe. 80 in 12 frames fails on time alone. Without a box the actor declines, and the
// backdrop reports a plain press because its recognizer ignores how far the finger went.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwipeTest,
    ::testing::Values(SwipeCase{"Distance50QuickIsASwipe", true, 50, 3, {"Swipe@Actor"}},
                      SwipeCase{"Distance49IsNothing", true, 49, 3, {}},
                      SwipeCase{"TooSlowIsNothing", true, 80, 12, {}},
                      SwipeCase{"NoBoxColliderDeclines", false, 80, 3, {"Press@Backdrop"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pb
