/*
 * Drives the navigation handler by calling its arrow, answer and glow methods directly, then runs
 * engine time and looks at what changed. The results are read from the scene objects of the rig,
 * the touch dispatcher's subscriber list and the call lists of the recording audio and level
 * manager. The first part covers the question dialog: when it is asked, what each answer does, and
 * how touches are held back meanwhile. The second part samples the next arrow's glow against a
 * formula and checks that restarting or stopping it leaves no stray animation behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/input/press_gesture_recognizer.h"
#include "tests/engine/core/test_support.h"
#include "tests/framework/input/gesture_recorder.h"
#include "tests/framework/input/touch_test_support.h"
#include "tests/framework/ui/navigation_test_support.h"

namespace pb {
namespace {

using Calls = std::vector<std::string>;
using Handler = InterActivitiesNavigationHandler;

class NavigationTest : public test::TouchScene {
 public:
  NavigationTest() {
    // The scope stays open to the end of the constructor, by which time the rig has filled in the
    // handler's fields.
    Engine::BuildScope scope(engine);
    audio = engine.CreateObject("Audio")->AddComponent<test::NavigationAudio>();
    rig = std::make_unique<test::NavigationRig>(engine);
  }
  Handler& handler() { return *rig->handler; }
  void Seconds(double s) { engine.RunSeconds(s, kFrame); }
  // Counts entries instead of stopping at the first, so a blocker subscribed twice, or left behind
  // after closing, shows up as a wrong number.
  int BlockerEntries() const {
    int n = 0;
    for (auto& h : TouchDispatcher::subscribers())
      if (h.subscriber.get() == rig->handler->dimPanelBlocker()) {
        EXPECT_EQ(h.priority, Handler::kBlockerPriority);
        ++n;
      }
    return n;
  }
  float GlowAlpha() const { return rig->glow->GetComponent<Image>()->color().a; }

  test::NavigationAudio* audio = nullptr;
  std::unique_ptr<test::NavigationRig> rig;
};

// One tap on an arrow and its outcome. Where asks is false, the answer, picture and lines are
// empty, because no dialog is there to show or answer.
struct NavigationCase {
  const char* name;
  bool nextArrow;  // else the previous arrow
  bool complete;
  bool arrowsActive;
  // 0 selects the pictures ending in _en, 1 those ending in _bg.
  int langIdx;
  const char* answer;  // "yes", "no" or "" (no dialog expected)
  bool asks;
  const char* picture;
  Calls lines;  // voice lines asked for when the dialog shows
  Calls logic;  // level manager calls after the answer
};

class NavigationCases : public NavigationTest,
                        public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(NavigationCases, ArrowQuestionAndAnswer) {
  const auto& c = GetParam();
  Platform::Get().preferences->SetInt("langIdx", c.langIdx);
  handler().isActivityComplete = c.complete;
  handler().areArrowsActive = c.arrowsActive;
  Idle(1);

  if (c.nextArrow) {
    handler().NextArrowWasTapped();
  } else {
    handler().PrevArrowWasTapped();
  }
  // Long enough for the dim fade to finish and the dialog to appear.
  Seconds(0.35);

  EXPECT_EQ(rig->dialog->activeSelf(), c.asks);
  EXPECT_EQ(BlockerEntries(), c.asks ? 1 : 0);
  EXPECT_NEAR(handler().dimPanelOpacity(), c.asks ? 0.8f : 0.0f, 0.01f);
  if (c.asks) {
    EXPECT_EQ(rig->dialogText->spritePath(), c.picture);
    EXPECT_NEAR(rig->dimPanel->opacity(), 0.8f, 0.01f);
    // The dimming is held in opacity; the colour itself stays opaque black.
    EXPECT_EQ(rig->dimPanel->color(), (Color{0, 0, 0, 1}));
  }
  EXPECT_EQ(audio->calls, c.lines);
  // Cleared so that the check after the answer sees just the calls that closing makes.
  audio->calls.clear();

  // Made a std::string so that the text is compared and not the pointers. An empty answer presses
  // neither button.
  if (std::string(c.answer) == "yes") handler().DialogButtonYesWasPressed();
  if (std::string(c.answer) == "no") handler().DialogButtonNoWasPressed();
  Seconds(0.5);
  EXPECT_EQ(rig->logic->calls, c.logic);
  EXPECT_FALSE(rig->dialog->activeSelf());
  EXPECT_EQ(BlockerEntries(), 0);
  EXPECT_NEAR(handler().dimPanelOpacity(), 0, 0.01f);
  if (c.asks) {
    // Closing stops both questions' lines, whichever of them was asked, and does so for yes as
    // well as no.
    EXPECT_EQ(audio->calls, (Calls{"line stop 6", "line stop 7"}));
  }
}

const char* kNextEn = "Common/Images/navigation_dialog/text_next_en";
const char* kPrevEn = "Common/Images/navigation_dialog/text_prev_en";
const char* kNextBg = "Common/Images/navigation_dialog/text_next_bg";
// The text NavigationAudio records for clip 7 at volume 0.3 and priority 2, interrupting.
// std::to_string writes six decimals, hence 0.300000.
const std::string kForwardLine = "line 7 0.300000 p2 interrupt";
const std::string kBackwardLine = "line 6 0.300000 p2 interrupt";

// Completion skips the question for the next arrow alone; going back asks even when the activity
// is done. With the arrows inactive a tap does nothing, complete or not. The last argument turns
// each case's name into the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, NavigationCases,
    ::testing::Values(
        NavigationCase{"NextDoneLeadsOn", true, true, true, 0, "", false, "", {}, {"next"}},
        NavigationCase{
            "NextAsksYes", true, false, true, 0, "yes", true, kNextEn, {kForwardLine}, {"next"}},
        NavigationCase{"NextAsksNo", true, false, true, 0, "no", true, kNextEn, {kForwardLine}, {}},
        NavigationCase{"NextAsksInBulgarian",
                       true,
                       false,
                       true,
                       1,
                       "yes",
                       true,
                       kNextBg,
                       {kForwardLine},
                       {"next"}},
        NavigationCase{"PrevAsksEvenWhenDone",
                       false,
                       true,
                       true,
                       0,
                       "yes",
                       true,
                       kPrevEn,
                       {kBackwardLine},
                       {"prev"}},
        NavigationCase{
            "PrevAsksNo", false, false, true, 0, "no", true, kPrevEn, {kBackwardLine}, {}},
        NavigationCase{"NextIgnoredWhileInactive", true, true, false, 0, "", false, "", {}, {}},
        NavigationCase{"PrevIgnoredWhileInactive", false, false, false, 0, "", false, "", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, OpenDialogKeepsTouchesFromActorsAndIgnoresArrows) {
  auto* recorder = engine.CreateObject("Recorder")->AddComponent<test::GestureRecorder>();
  auto* actor = engine.CreateObject("Actor");
  actor->AddComponent<BoxCollider2D>()->size = {100, 100};
  auto* press = actor->AddComponent<PressGestureRecognizer>();
  press->gestureResultDelegate = recorder;
  // The recogniser sits under the touch point and is subscribed like a real actor, so the open
  // dialog's blocker has something to hold touches back from.
  TouchDispatcher::Subscribe(press, 50);

  handler().NextArrowWasTapped();
  Seconds(0.35);
  // Both taps come while the question is open. The direction must stay Forward and no second voice
  // line may be asked for, or a yes could lead the wrong way.
  handler().NextArrowWasTapped();
  handler().PrevArrowWasTapped();
  Begin({0, 0});
  End({0, 0});
  Seconds(0.35);
  EXPECT_TRUE(recorder->calls.empty());
  EXPECT_TRUE(rig->dialog->activeSelf());
  EXPECT_EQ(handler().navigationDirection(), Handler::NavigationDirection::Forward);
  EXPECT_EQ(BlockerEntries(), 1);
  EXPECT_EQ(audio->calls.size(), 1u);

  handler().DialogButtonNoWasPressed();
  Seconds(0.4);
  // The same touch as before now reaches the recogniser, which proves that the earlier silence
  // came from the blocker and not from a missed actor.
  Begin({0, 0});
  End({0, 0});
  EXPECT_FALSE(recorder->calls.empty());
}

TEST_F(NavigationTest, DismissWhilePresentingNeverOpensTheDialog) {
  handler().NextArrowWasTapped();
  // Partway through the presentation: the handler already counts as open and its blocker is
  // subscribed.
  Seconds(0.1);
  EXPECT_TRUE(handler().isDialogOpen());
  // A second tap while presenting starts no second presentation.
  handler().PrevArrowWasTapped();
  EXPECT_EQ(BlockerEntries(), 1);

  handler().DismissDialog();
  // Runs well past the moment the dialog would have appeared, so a delayed step that survived the
  // dismissal would be noticed.
  Seconds(0.6);
  EXPECT_FALSE(handler().isDialogOpen());
  EXPECT_FALSE(rig->dialog->activeSelf());
  EXPECT_EQ(BlockerEntries(), 0);
  EXPECT_NEAR(handler().dimPanelOpacity(), 0, 0.01f);
  // Two stops and no line started: the dismissal came before the question was spoken.
  EXPECT_EQ(audio->calls, (Calls{"line stop 6", "line stop 7"}));

  // And the arrows work again.
  handler().PrevArrowWasTapped();
  Seconds(0.35);
  EXPECT_TRUE(rig->dialog->activeSelf());
}

TEST_F(NavigationTest, DismissWithNothingOpenIsHarmless) {
  handler().DismissDialog();
  Seconds(0.4);
  EXPECT_FALSE(rig->dialog->activeSelf());
  EXPECT_EQ(BlockerEntries(), 0);
  EXPECT_NEAR(handler().dimPanelOpacity(), 0, 0.01f);
}

// ---- glow ------------------------------------------------------------------

// The glow the arrow should show t seconds after GlowNextArrow: half-pulses
// of a 0.03 s gap and a 0.4 s linear ramp, up, down, up...
float ExpectedGlow(double t) {
  // A half-pulse is 0.43 s, gap first. For t = 0.5, k is 1 and into is 0.5 - 0.43 - 0.03 = 0.04, a
  // tenth of the ramp, so the falling glow is at 0.9.
  const double half = Handler::kGlowGapSeconds + Handler::kGlowHalfPulseSeconds;
  const int k = int(t / half);
  const double into = t - k * half - Handler::kGlowGapSeconds;
  const bool rising = k % 2 == 0;
  if (into < 0) return rising ? 0.0f : 1.0f;  // in the gap: where the last ended
  const float ramp = float(std::min(1.0, into / Handler::kGlowHalfPulseSeconds));
  return rising ? ramp : 1 - ramp;
}

TEST_F(NavigationTest, GlowPulsesInLinearHalfPulsesWithShortGaps) {
  handler().GlowNextArrow();
  EXPECT_TRUE(rig->glow->activeSelf());
  EXPECT_EQ(rig->nextArrow->GetComponent<Image>()->spritePath(), Handler::kProminentArrowSprite);
  EXPECT_EQ(rig->glow->GetComponent<Image>()->spritePath(), Handler::kProminentArrowGlowSprite);
  int frames = 0;
  // Two full pulses, sampled at frames spread over rises, tops, falls and gaps.
  for (int at : {1, 8, 15, 22, 26, 33, 40, 47, 52, 60, 67, 77, 90, 104}) {
    Idle(at - frames);
    frames = at;
    const double t = at * kFrame;
    // A wait ends on a frame boundary: allow a frame and a bit.
    EXPECT_NEAR(GlowAlpha(), ExpectedGlow(t), 0.06f) << "frame " << at;
    float scale = rig->nextArrow->transform().localScale().x;
    // Scale follows the glow from 1 to 2. This compares two values of the same frame, so it needs
    // none of the timing slack above.
    EXPECT_NEAR(scale, 1 + GlowAlpha(), 1e-4f) << "frame " << at;
    EXPECT_EQ(rig->glow->transform().localScale(), rig->nextArrow->transform().localScale());
  }
}

TEST_F(NavigationTest, GlowAgainRestartsOneChainRisingFromZero) {
  handler().GlowNextArrow();
  Idle(1);  // inside the first half-pulse's short wait
  handler().GlowNextArrow();
  Seconds(0.1);
  // The first call's pending wait must be gone, or two chains would now drive the same glow.
  EXPECT_EQ(tween::Count(rig->glow), 1);

  Seconds(0.55);  // falling now
  handler().GlowNextArrow();
  // The restart counts from zero again: 0.25 s less the 0.03 s gap is 0.22 of 0.4, about 0.55. Had
  // the old chain gone on, it would be at 0.9 s, just starting its next rise near 0.03.
  Seconds(0.25);
  EXPECT_NEAR(GlowAlpha(), 0.54f, 0.06f);
  Seconds(0.2);
  EXPECT_NEAR(GlowAlpha(), 1.0f, 0.06f);
  // At 0.45 s the chain is in the gap between rise and fall, so there may be no running tween.
  EXPECT_LE(tween::Count(rig->glow), 1);
}

TEST_F(NavigationTest, StopGlowMidPulseLeavesThePlainArrow) {
  test::LogCapture log;
  handler().GlowNextArrow();
  Seconds(0.25);
  handler().StopNextArrowGlow();
  // Stopped at about half glow and a scale of 1.5. A second covers more than two half-pulses, so
  // any leftover wait or ramp would have moved the values again.
  Seconds(1);
  EXPECT_TRUE(log.Contains("stop next arrow glow"));
  EXPECT_FALSE(rig->glow->activeSelf());
  EXPECT_EQ(rig->nextArrow->transform().localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(rig->glow->transform().localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(GlowAlpha(), 0);
  EXPECT_EQ(rig->nextArrow->GetComponent<Image>()->spritePath(), Handler::kArrowSprite);
  EXPECT_EQ(rig->glow->GetComponent<Image>()->spritePath(), Handler::kArrowGlowSprite);
  EXPECT_FALSE(handler().isGlowing());
}

TEST_F(NavigationTest, NextArrowWhenDoneStopsTheGlowAndCallsOnce) {
  handler().isActivityComplete = true;
  handler().GlowNextArrow();
  Seconds(0.3);
  handler().NextArrowWasTapped();
  Seconds(0.5);
  // Completion leads on without a question, so the manager is told once and the dim panel stays
  // clear.
  EXPECT_EQ(rig->logic->calls, (Calls{"next"}));
  EXPECT_FALSE(rig->glow->activeSelf());
  EXPECT_EQ(rig->nextArrow->transform().localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(handler().dimPanelOpacity(), 0);
}

TEST_F(NavigationTest, MissingLogicHandlerIsLoggedNotFatal) {
  test::LogCapture log;
  // With the reference cleared, the tap has nobody to tell. The log is checked with no frame run,
  // so the message must come within the call itself.
  handler().arrowsLogicHandler.Reset();
  handler().isActivityComplete = true;
  handler().NextArrowWasTapped();
  EXPECT_TRUE(log.Contains("has no arrowsLogicHandler"));
}

}  // namespace
}  // namespace pb
