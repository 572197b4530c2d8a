/*
 * Tests the adult gate, a modal panel that asks for three or four taps, long or short, inside a
 * coloured area and reports pass or fail once. Tests present a gate, feed touches frame by frame
 * at 1/60 s, and read the answers its callback has collected. The rest covers layout in units and
 * in pixels under different cameras and screens, the seeded choice of task, the blocking of
 * touches behind the gate, and links that open only after a pass. The text lookup and the random
 * source are static, so the fixture sets them before each test.
 */
#include "framework/ui/adult_verification_control.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/scene/scene_texts.h"
#include "framework/ui/adult_verification_script.h"
#include "framework/ui/gated_link.h"
#include "tests/engine/core/test_support.h"
#include "tests/framework/input/touch_test_support.h"
#include "tests/framework/ui/gate_test_support.h"

namespace pb {
namespace {

// Counts taps that reach a subscriber behind the gate.
class TapCounter : public Component, public IPressSubscriber {
  PB_COMPONENT(TapCounter, Component)
 public:
  int taps = 0;
  void PressWasRecognized(PressGestureRecognizer&, GameObject&) override { ++taps; }
};

class GateTest : public test::TouchScene {
 public:
  GateTest() {
    // Knows the title, 500, and the four task texts, 501 to 504. Other ids give nothing, as a
    // missing text would.
    SceneTexts::SetLookup([](int id) -> std::optional<std::string> {
      if (id == 500) return "Adults only";
      if (id >= 501 && id <= 504) return "task " + std::to_string(id);
      return std::nullopt;
    });
    // A fixed seed makes the randomly chosen task the same on each run for tests that don't pick
    // one.
    Random::InitState(7);
    parent = engine.CreateObject("Settings");
  }
  // The lookup is static and would otherwise stay in place for later tests.
  ~GateTest() override { SceneTexts::SetLookup(nullptr); }

  AdultVerificationScript* Present() {
    return AdultVerificationControl::Present([this](bool passed) { answers.push_back(passed); },
                                             &parent->transform(), "OverAll", 400);
  }
  // A gate with a chosen task.
  AdultVerificationScript* Present(int taps, bool longTaps) {
    AdultVerificationScript* gate = Present();
    // Present has already set up a random task, so this second Init replaces it. The callback is
    // handed over again, because Init takes the whole setup.
    gate->Init([this](bool passed) { answers.push_back(passed); }, "OverAll", 400, taps, longTaps);
    return gate;
  }
  // The blue area's centre in world units.
  static Vector2 Area(AdultVerificationScript* gate) {
    // Stays correct when the camera has moved, since the position is read from the gate and not
    // assumed.
    return gate->greyArea()->transform().position().xy();
  }
  // Down for `frames` frames of 1/60 s, then up.
  void Tap(Vector2 world, int frames) {
    // Begin accounts for the first frame, hence frames - 1 idle ones: 15 frames make 0.25 s and 9
    // make 0.15 s.
    Begin(world);
    Idle(frames - 1);
    End(world);
  }

  GameObject* parent = nullptr;
  // Holds one entry per call of the callback, so its size also shows whether a gate answered more
  // than once.
  std::vector<bool> answers;
};

TEST_F(GateTest, LayoutSortingAndTextsOnTheReferenceScreen) {
  AdultVerificationScript* gate = Present(3, true);
  const auto* panel = gate->background()->GetComponent<SpriteRenderer>();
  const auto* area = gate->greyArea()->GetComponent<SpriteRenderer>();
  const auto* dimming = gate->transparentLayer()->GetComponent<SpriteRenderer>();

  // Missing pictures: the fallback sizes (panel 1200 x 800, area 1000 x 450,
  // margin 100) keep the gate usable.
  EXPECT_EQ(gate->greyArea()->transform().position(), (Vector3{0, -75, 0}));
  // The bounds are in pixels with the world origin at (1024, 768). The left edge is 1024 - 500 =
  // 524 and the lower edge 768 - 75 - 225 = 468.
  const Rect bounds = gate->greyBounds();
  EXPECT_FLOAT_EQ(bounds.x, 1024 - 500);
  EXPECT_FLOAT_EQ(bounds.y, 768 - 75 - 225);
  EXPECT_FLOAT_EQ(bounds.width, 1000);
  EXPECT_FLOAT_EQ(bounds.height, 450);
  EXPECT_FLOAT_EQ(gate->maxDistanceTravelledToFailTap(), 15);
  EXPECT_EQ(gate->gameObject()->GetComponent<BoxCollider2D>()->size, (Vector2{10000, 10000}));
  EXPECT_EQ(gate->gameObject()->transform().parent(), &parent->transform());

  EXPECT_EQ(dimming->sortingLayerName, "OverAll");
  // The orders are built around the 400 passed in: dimming one below, the panel on it, and the
  // area and texts one above.
  EXPECT_EQ(dimming->sortingOrder, 399);
  EXPECT_EQ(panel->sortingOrder, 400);
  EXPECT_EQ(area->sortingOrder, 401);
  EXPECT_EQ(gate->canvas()->sortingOrder, 401);
  EXPECT_TRUE(gate->canvas()->overrideSorting);
  EXPECT_EQ(gate->title()->text, "Adults only");
  EXPECT_EQ(gate->instruction()->text, "task 501");
  EXPECT_EQ(gate->title()->fontSize, 60);
  EXPECT_EQ(gate->instruction()->fontSize, 45);

  // Everything fades in from nothing over 0.15 s; the dimming layer keeps its
  // half-transparent tint, the texts stay black.
  EXPECT_FLOAT_EQ(dimming->drawColor().a, 0);
  // Ten frames are about 0.167 s, just past the fade-in.
  Idle(10);
  EXPECT_FLOAT_EQ(dimming->drawColor().a, 0.5f);
  EXPECT_FLOAT_EQ(panel->drawColor().a, 1);
  EXPECT_FLOAT_EQ(gate->title()->drawColor().a, 1);
  EXPECT_EQ(gate->title()->drawColor().r, 0);
}

TEST_F(GateTest, TaskTextsFollowTheTask) {
  struct Case {
    int taps;
    bool longTaps;
    const char* text;
  } cases[] = {
      {3, true, "task 501"}, {4, true, "task 502"}, {3, false, "task 503"}, {4, false, "task 504"}};
  // The earlier gates are still up as the loop goes on, so each text is read from the gate that
  // was just returned.
  for (auto& c : cases) EXPECT_EQ(Present(c.taps, c.longTaps)->instruction()->text, c.text);
}

TEST_F(GateTest, TheSeededSourceChoosesTheTaskReproducibly) {
  std::set<std::pair<int, bool>> seen;
  // Each seed is used twice and must give the same task both times. Over 40 seeds the four
  // combinations all have to turn up, which shows that neither choice is stuck.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::InitState(seed);
    AdultVerificationScript* a = Present();
    Random::InitState(seed);
    AdultVerificationScript* b = Present();
    EXPECT_EQ(a->numberOfTapsNecessary(), b->numberOfTapsNecessary());
    EXPECT_EQ(a->isLongTaps(), b->isLongTaps());
    seen.insert({a->numberOfTapsNecessary(), a->isLongTaps()});
  }
  EXPECT_EQ(seen, (std::set<std::pair<int, bool>>{{3, false}, {3, true}, {4, false}, {4, true}}));
  // The draw is mapped as 0 for long taps and 1 for short ones.
  EXPECT_TRUE(AdultVerificationControl::IsLongTaps(0));
  EXPECT_FALSE(AdultVerificationControl::IsLongTaps(1));
}

// An empty `answers` means that the gate is still waiting, which is right after a single good tap
// of the three.
struct TapCase {
  const char* name;
  bool longTaps;
  // Acts on the gate with one finger; the gate asks for three taps.
  std::function<void(GateTest&, Vector2 area)> act;
  std::vector<bool> answers;
  int goodTaps;
};

class GateTimingTest : public GateTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(GateTimingTest, JudgesEachTap) {
  const TapCase& c = GetParam();
  AdultVerificationScript* gate = Present(3, c.longTaps);
  // Lets the fade-in finish, so that the touches meet a gate at rest.
  Idle(10);
  c.act(*this, Area(gate));
  EXPECT_EQ(answers, c.answers);
  EXPECT_EQ(gate->numberOfSuccessfulTaps(), c.goodTaps);
}

// At 60 frames a second, 15 frames are 0.25 s, the least for a long tap, and 9 are 0.15 s, which
// still passes as a short one. The 12 frames in between, 0.2 s, fail both kinds. Both limits count
// as good, so the timing must tolerate rounding of the summed frame times.
const TapCase kTapCases[] = {
    {"LongTapOfExactlyAQuarterCounts", true, [](GateTest& t, Vector2 a) { t.Tap(a, 15); }, {}, 1},
    {"ShortTapOfExactly015Counts", false, [](GateTest& t, Vector2 a) { t.Tap(a, 9); }, {}, 1},
    {"ShortTapOf02Fails", false, [](GateTest& t, Vector2 a) { t.Tap(a, 12); }, {false}, 0},
    {"LongTapOf02Fails", true, [](GateTest& t, Vector2 a) { t.Tap(a, 12); }, {false}, 0},
    {"FirstTapOutsideTheAreaFailsAtOnce",
     false,
     [](GateTest& t, Vector2) {
       // The finger is never lifted here, so the answer has to come from the touch-down alone.
       t.Begin({0, 600});
     },
     {false},
     0},
    {"SlidingFifteenUnitsFailsWhileDown",
     true,
     [](GateTest& t, Vector2 a) {
       t.Begin(a);
       // Reaching the limit of 15 units already fails, again before any lift; 14 units in the next
       // case do not.
       t.Move(a + Vector2{15, 0});
     },
     {false},
     0},
    {"SlidingFourteenUnitsIsStillATap",
     true,
     [](GateTest& t, Vector2 a) {
       t.Begin(a);
       t.Move(a + Vector2{14, 0});
       t.Idle(14);
       t.End(a);
     },
     {},
     1},
    {"ACancelledTouchIsJudgedAsLifted",
     true,
     [](GateTest& t, Vector2 a) {
       t.Begin(a);
       t.Idle(15);
       // Lasts long enough for a long tap, so the cancel counts as a good one and not as a
       // failure.
       t.Cancel();
     },
     {},
     1},
    {"TheThirdGoodTapPassesAndAFourthChangesNothing",
     false,
     [](GateTest& t, Vector2 a) {
       // The third tap answers, and the fourth adds neither an answer nor a success, so the count
       // stays at 3.
       for (int i = 0; i < 4; ++i) t.Tap(a, 3);
     },
     {true},
     3},
    {"AFailureAfterTwoGoodTapsAnswersOnce",
     false,
     [](GateTest& t, Vector2 a) {
       t.Tap(a, 3);
       t.Tap(a, 3);
       // 30 frames are 0.5 s, too long for a short tap. The gate answers false and keeps its two
       // good taps, and the tap after it is ignored.
       t.Tap(a, 30);
       t.Tap(a, 3);
     },
     {false},
     2},
};

INSTANTIATE_TEST_SUITE_P(Taps, GateTimingTest, ::testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GateTest, TakesEveryTouchWhileUpThenFadesAwayAndUnsubscribes) {
  auto* behind = engine.CreateObject("Toy");
  behind->AddComponent<BoxCollider2D>()->size = {4000, 4000};
  auto* counter = behind->AddComponent<TapCounter>();
  auto* press = behind->AddComponent<PressGestureRecognizer>();
  press->gestureResultDelegate = counter;
  // The toy covers the whole view, but 50 comes after the gate's -300, so the gate is offered each
  // touch first.
  TouchDispatcher::Subscribe(press, 50);

  EXPECT_FALSE(AdultVerificationControl::IsGateOpen());
  AdultVerificationScript* gate = Present(3, false);
  // Turns empty when the gate is destroyed, so it can be tested after the raw pointer has gone
  // bad.
  Ref<AdultVerificationScript> handle(gate);
  EXPECT_TRUE(AdultVerificationControl::IsGateOpen());
  for (int i = 0; i < 3; ++i) Tap(Area(gate), 3);
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  EXPECT_EQ(counter->taps, 0);

  // Still up while fading: touches are swallowed.
  Tap({0, 600}, 3);
  EXPECT_EQ(counter->taps, 0);
  EXPECT_TRUE(AdultVerificationControl::IsGateOpen());
  Idle(12);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(AdultVerificationControl::IsGateOpen());
  for (auto& s : TouchDispatcher::subscribers()) EXPECT_NE(s.priority, -300);
  // The same spot that was swallowed during the fade now reaches the toy, and the gate gives no
  // second answer.
  Tap({0, 600}, 3);
  EXPECT_EQ(counter->taps, 1);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(GateTest, StandsWhereTheCameraLooks) {
  camera->transform().SetPosition({300, 120, -10});
  AdultVerificationScript* gate = Present(3, false);
  // Takes x and y from the camera but stays at z 0, not at the camera's -10.
  EXPECT_EQ(gate->gameObject()->transform().position(), (Vector3{300, 120, 0}));
  // The same pixels as with the camera at the origin.
  EXPECT_FLOAT_EQ(gate->greyBounds().x, 1024 - 500);
  for (int i = 0; i < 3; ++i) Tap(Area(gate), 3);
  EXPECT_EQ(answers, (std::vector<bool>{true}));
}

// Under bars above and below the view the area is measured in the view's
// pixels, so only taps on the area drawn count.
TEST_F(GateTest, OnAScreenTallerThanTheViewTheAreaIsWhereItIsDrawn) {
  platform.screen().widthPixels = 1536;
  platform.screen().heightPixels = 2048;
  camera->minAspect = 4.0f / 3;  // a view of 1536 x 1152 pixels, 0.75 a unit
  AdultVerificationScript* gate = Present(3, false);
  // The expected corner comes from the camera itself, so it includes the bar below the view, (2048
  // - 1152) / 2 = 448 pixels. Sizes scale by 0.75: 1000 to 750, 450 to 337.5, and the slide limit
  // from 15 to 11.25.
  const Vector2 corner = camera->WorldToScreenPoint(Area(gate) - Vector2{500, 225}).xy();
  const Rect bounds = gate->greyBounds();
  EXPECT_FLOAT_EQ(bounds.x, corner.x);
  EXPECT_FLOAT_EQ(bounds.y, corner.y);
  EXPECT_FLOAT_EQ(bounds.width, 750);
  EXPECT_FLOAT_EQ(bounds.height, 337.5f);
  EXPECT_FLOAT_EQ(gate->maxDistanceTravelledToFailTap(), 11.25f);
}

TEST_F(GateTest, ItsDimmingCoversTheWidestView) {
  platform.screen().widthPixels = 2520;
  platform.screen().heightPixels = 1080;
  camera->maxAspect = 21.0f / 9;
  // Moved off the origin, so a dimming layer that stayed there instead of following the view would
  // be noticed.
  camera->transform().SetPosition({300, 0, -10});
  AdultVerificationScript* gate = Present(3, false);
  const Bounds dimming = gate->transparentLayer()->GetComponent<SpriteRenderer>()->bounds();
  const Rect view = camera->worldRect();
  // Both shapes are upright rectangles, so containing two opposite corners means containing the
  // whole view.
  EXPECT_TRUE(dimming.Contains(Vector2{view.x, view.y}));
  EXPECT_TRUE(dimming.Contains(Vector2{view.x + view.width, view.y + view.height}));
}

TEST_F(GateTest, WithoutTextsOrCallerItLogsAndStillWorks) {
  SceneTexts::SetLookup(nullptr);
  test::LogCapture log;
  // With no callback, no parent and no texts the gate must still come up, with an empty title and
  // log lines in place of the text.
  AdultVerificationScript* gate = AdultVerificationControl::Present(nullptr, nullptr, "OverAll", 1);
  EXPECT_TRUE(log.Contains("no text for text id 500"));
  EXPECT_TRUE(log.Contains("needed taps: "));
  EXPECT_EQ(gate->title()->text, "");
  // A touch outside the area fails the gate, which must then cope with having nobody to tell.
  Begin({0, 600});
  EXPECT_TRUE(gate->failed());
}

// A link behind the gate opens once on a pass and never on a failure.
TEST_F(GateTest, AGatedLinkOpensOnlyOnAPass) {
  struct Case {
    const char* name;
    bool pass;
    int opened;
  } cases[] = {{"passed", true, 1}, {"failed", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The browser's list is shared by both cases, so the page opened by the first would be counted
    // in the second.
    platform.browser().opened.clear();
    GameObject* owner = engine.CreateObject("Link");
    AdultVerificationScript* gate =
        OpenLinkAfterGate(*owner->AddComponent<TapCounter>(), "https://example.org/site");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->transform().parent(), &owner->transform());
    if (c.pass) {
      test::PassGate(engine, *gate);
    } else {
      Tap({0, 700}, 3);  // outside the blue area
    }
    // Read before the idle frames below, because the gate is destroyed after its fade and the
    // pointer is dead from then on.
    EXPECT_TRUE(c.pass ? gate->succeeded() : gate->failed());
    EXPECT_EQ(int(platform.browser().opened.size()), c.opened);
    Idle(20);  // the gate fades away
    // Counted again after the fade, so a link opened a second time or only as the gate goes away
    // would show.
    EXPECT_EQ(int(platform.browser().opened.size()), c.opened);
    engine.Destroy(owner);
    // Lets the owner's destruction finish before the next case creates its own link.
    Idle(1);
  }
}

}  // namespace
}  // namespace pb
