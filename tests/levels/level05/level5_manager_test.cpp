/*
 * Plays the loaded scene through its three phases: waking Dadizi, placing twelve numbers and
 * setting three times on the clock. The helpers send touches to named objects and let the scene
 * run, and each phase helper builds on the one before it. Some tests call the manager's button or
 * drop methods directly to shorten the way. Results are read from the manager's state and by
 * counting recorded text such as panel and scene entries. Much depends on timing, because
 * introductions, hints and panels come after set waits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/ui/hinting_arrow.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level05/level5_bee.h"
#include "levels/level05/level5_clock.h"
#include "levels/level05/level5_draggable_number.h"
#include "levels/level05/level5_fairy.h"
#include "levels/level05/level5_manager.h"
#include "levels/level05/level5_ufo.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/lang_manager.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

using Phase = Level5Manager::Level5Phase;

// Scene "Level5" as the game loads it.
class Level5ManagerTest : public test::LoadedSceneTest {
 public:
  Level5ManagerTest() {
    // The seed must be set before loading, because the three times are drawn while the scene is
    // made; this keeps the draw the same on each run.
    Random::InitState(5);
    Load("Level5");
    m = Level5Manager::Instance();
  }

  // Dadizi woken twice and the numbers off the clock.
  void WakeDadizi() {
    // The wait is needed: a tap half a second after loading is ignored.
    Seconds(1.5);
    Tap(At("Dadizi"));
    Seconds(1);
    Tap(At("Dadizi"));
    Seconds(4);
  }
  // Next, and the phase's panel closed.
  void Next() {
    m->NextLevelButtonWasTapped();
    // A failed ASSERT in a helper ends just the helper, and the calling test runs on, so a test
    // that needs the phase should check it afterwards.
    ASSERT_TRUE(RunUntil([&] { return m->panel->activeSelf(); }, 2));
    Seconds(0.3);
    TapScreen();
    ASSERT_TRUE(RunUntil([&] { return !m->isPanelWaiting(); }, 2));
  }
  void ToPhase2() {
    WakeDadizi();
    Next();
    Seconds(4);  // the bee and the UFO fly in
  }
  Level5DraggableNumber* Number(int k) {
    // The tests count numbers from 1 as the object names do, while the list starts at 0.
    return m->NumberOf(m->draggableNumbers[size_t(k - 1)]);
  }
  void Place(int k) { Drag(At(("Number" + std::to_string(k)).c_str()), At(("Target" + std::to_string(k)).c_str())); }
  // Its arrow's segments are faded in.
  static bool Shown(const Ref<GameObject>& number) {
    auto* arrow = number->GetComponent<HintingArrow>();
    if (!arrow || arrow->segments().empty() || !arrow->segments().front()) return false;
    GameObject* first = arrow->segments().front().get();
    auto* sprite = first->GetComponent<SpriteRenderer>();
    return first->activeSelf() && sprite && sprite->opacity() > 0.5f;
  }
  int ShownHints() const {
    int shown = 0;
    for (const auto& o : m->draggableNumbers) {
      if (Shown(o)) ++shown;
    }
    return shown;
  }
  // Turns a hand by the real touch path to `degrees` off its heading.
  void TurnHand(const char* hand, Vector2 heading, float degrees) {
    // The finger goes to a point 200 from the clock's centre, at an angle counted
    // counter-clockwise from the hand's drawn heading, the same way HandAngle counts.
    const Vector2 centre = m->clock->transform().position().xy();
    const float a = std::atan2(heading.y, heading.x) + degrees * 3.14159265f / 180;
    Drag(At(hand), centre + Vector2{std::cos(a), std::sin(a)} * 200);
  }
  void SetTime(int i) {
    const Level5Hour& hour = m->_selectedHours[size_t(i)];
    // The long hand goes first: once locked it lets touches through, so it cannot take the finger
    // from the short hand where the two overlap.
    TurnHand("Clock/HandLong", {0, -1}, hour.longHandAngle);
    TurnHand("Clock/HandShort", {0, 1}, hour.shortHandAngle);
  }
  std::string PanelText() const { return m->panelText->text; }

  Level5Manager* m = nullptr;
};

TEST_F(Level5ManagerTest, TheTimesAreThreeDistinctEntriesDrawnWhenTheSceneIsMade) {
  ASSERT_EQ(m->hours.size(), 10u);
  ASSERT_EQ(m->_selectedHours.size(), 3u);
  // Compares each pair once, (0,1), (0,2) and (1,2), by the text that names the time.
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      EXPECT_NE(m->_selectedHours[size_t(i)].text, m->_selectedHours[size_t(j)].text);
}

TEST_F(Level5ManagerTest, ATapOnDadiziBeforeHerWaitIsForgotten) {
  Seconds(0.5);
  Tap(At("Dadizi"));
  Seconds(2);
  // The early tap is dropped, not kept for later: nothing starts when the wait is over, and a
  // fresh tap is needed.
  EXPECT_FALSE(Started("LEVEL5_DIALOG_DADIZI_FIRST_LINE_1"));
  Tap(At("Dadizi"));
  Seconds(0.2);
  EXPECT_TRUE(Started("LEVEL5_DIALOG_DADIZI_FIRST_LINE_1"));
}

TEST_F(Level5ManagerTest, ARefusedIntroLeavesTheNarratorSilentWithoutABubble) {
  // The navigation question speaks at High priority when the intro comes.
  Seconds(0.3);
  // The intro is due about 1.3 s after loading, so the question opened at 0.3 s is already
  // speaking when it comes.
  Tap(At("PrevArrow"));
  Seconds(1.5);
  EXPECT_FALSE(Started("LEVEL5_DIALOG_LADYBIRD_INTRO"));
  EXPECT_EQ(Count("bubble object=Ladybird text=LEVEL5_LADYBIRD_TAP_DADIZI"), 0);
  EXPECT_FALSE(m->narrator()->_textBubbleHandler->isCurrentlyShowingBubble());
}

TEST_F(Level5ManagerTest, LeftWhileTheNarratorFadesInSheKeepsQuietAboutDadizi) {
  Seconds(1.1);  // her intro is 0.2 s away
  m->NextLevelButtonWasTapped();
  // Runs well past the moment of the intro, so a start left pending from the first phase would
  // show up here.
  Seconds(3);
  EXPECT_EQ(m->_currentPhase, Phase::Phase2);
  EXPECT_FALSE(Started("LEVEL5_DIALOG_LADYBIRD_INTRO"));
  EXPECT_TRUE(Started("LEVEL5_DIALOG_LADYBIRD_INSTRUCTIONS_1"));
}

TEST_F(Level5ManagerTest, HintsComeEveryTenSecondsAfterTheLastCorrectDrop) {
  ToPhase2();
  ASSERT_EQ(m->_currentPhase, Phase::Phase2);
  // Seconds since the stored moment. A correct drop and a shown hint both set it anew.
  auto sinceLast = [&] { return float(Time::time()) - m->_draggableNumberLastCorrectDropTime; };
  // Stops shortly before the 10 s are up, so that the drop below comes just in time to prevent the
  // first hint.
  ASSERT_TRUE(RunUntil([&] { return sinceLast() > 8.5f; }, 10));
  EXPECT_EQ(ShownHints(), 0);
  Place(1);  // 9.5 s: the timer starts again
  EXPECT_TRUE(Number(1)->didSnap());
  EXPECT_LT(sinceLast(), 0.2f);
  // 9.5 s after the drop there is still no hint; one second later, at 10.5 s, there is.
  Seconds(9.5);
  EXPECT_EQ(ShownHints(), 0);
  Seconds(1);
  EXPECT_EQ(ShownHints(), 1);  // and the hint restarts the timer
  EXPECT_LT(sinceLast(), 1.f);
  Seconds(5);  // shown for 4.5 s
  EXPECT_EQ(ShownHints(), 0);
  // About 20.5 s after the drop and more than 10 s after the first hint, so the second one is
  // showing.
  Seconds(5);
  EXPECT_EQ(ShownHints(), 1);
}

TEST_F(Level5ManagerTest, TheHeldNumberNeverGetsTheHintAndAHeldLastNumberNone) {
  ToPhase2();
  // Reports ten correct drops straight to the manager, without moving anything. That leaves
  // numbers 11 and 12 on its list of numbers to place.
  for (int k = 1; k <= 10; ++k) m->DraggableNumberWasDroppedOnCorrectTarget(*m->draggableNumbers[size_t(k - 1)]);
  // Number 11 stays in the finger; number 12 gets every hint.
  const Vector2 held = At("Number11");
  // The touch is fed without an end, so number 11 stays held through all the waiting below.
  engine.input().FeedTouchBegan(1, Pixel(held));
  Frames(2);
  ASSERT_TRUE(Number(11)->isDragged());
  // Three hints in a row must go to number 12. A choice that ignored the held number could pass
  // once by luck.
  for (int hint = 0; hint < 3; ++hint) {
    ASSERT_TRUE(RunUntil([&] { return ShownHints() == 1; }, 11));
    EXPECT_TRUE(Shown(m->draggableNumbers[11]));
    // Longer than the 4.5 s a hint is shown, so the next wait cannot find the same hint again.
    Seconds(5);
  }
  m->DraggableNumberWasDroppedOnCorrectTarget(*m->draggableNumbers[11]);
  // Covers two full hint intervals with the held number as the last one left to place.
  Seconds(21);
  EXPECT_EQ(ShownHints(), 0);
  engine.input().FeedTouchEnded(1, Pixel(held));
  Frames(2);
  EXPECT_FALSE(Number(11)->isDragged());
  EXPECT_EQ(m->_draggableNumbersCopy.size(), 1u);  // let go at home: still to place
}

TEST_F(Level5ManagerTest, PhaseThreeAsksTheTimesInTurnAndItsFinalPanelLeadsOn) {
  ToPhase2();
  for (int k = 1; k <= 12; ++k) Place(k);
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL5_DIALOG_FAIRY_INTRO"); }, 6));
  Next();
  ASSERT_EQ(m->_currentPhase, Phase::Phase3);
  EXPECT_EQ(Count("panel name=Panel action=show text=LEVEL5_SCREEN_2_TASK_1"), 1);

  // The narrator's tap repeats the reading of the time alone, without fireworks.
  Seconds(0.5);
  // Counted before the tap, since earlier play may already have made fireworks; the tap must not
  // add to this number.
  const int fireworks = Count("Firework(Clone)");
  Tap(At("Ladybird"));
  ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting() && m->panel->activeSelf(); }, 2));
  EXPECT_EQ(PanelText(), LangManager::GetTextFor(m->_selectedHours[0].text));
  Seconds(0.3);
  EXPECT_TRUE(Started(ToString(m->_selectedHours[0].instruction)));
  EXPECT_EQ(Count("Firework(Clone)"), fireworks);
  TapScreen();
  ASSERT_TRUE(RunUntil([&] { return !m->isPanelWaiting(); }, 2));

  // The panel expected after each time is set: the tasks for the second and third time, then the
  // final one.
  const TextID next[] = {TextID::LEVEL5_SCREEN_2_TASK_2, TextID::LEVEL5_SCREEN_2_TASK_3,
                         TextID::LEVEL5_SCREEN_FINAL};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m->_phase3CurrentHourIndex, i);
    SetTime(i);
    const std::string shown =
        "panel name=Panel action=show text=" + std::string(ToString(next[i]));
    // A count of exactly one also shows that the panel has not come up twice.
    ASSERT_TRUE(RunUntil([&] { return Count(shown) == 1; }, 2)) << "time " << i;
    // After the first two times the panel must contain the name of the next one. After the third
    // there is no next entry, and index 3 would lie past the end of the list.
    if (i < 2) {
      EXPECT_NE(PanelText().find(LangManager::GetTextFor(m->_selectedHours[size_t(i + 1)].text)),
                std::string::npos);
    }
    Seconds(0.3);
    TapScreen();
    Seconds(1);
  }
  // The final panel's tap itself leads on.
  EXPECT_TRUE(RunUntil([&] { return engine.sceneName() == "Level6"; }, 3));
}

TEST_F(Level5ManagerTest, SkippingToPhaseThreePlacesEveryNumberAndTheFairyAtHome) {
  ToPhase2();
  // One number is placed by hand and eleven are left, so the check below covers both those already
  // placed and those placed by the skip.
  Place(3);
  m->NextLevelButtonWasTapped();
  Seconds(1);
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(Number(k)->didSnap()) << k;
  auto* fairy = m->fairy->GetComponent<Level5Fairy>();
  EXPECT_EQ(fairy->transform().position(), fairy->initialPosition());
  EXPECT_TRUE(fairy->touchesEnabled);
  EXPECT_FALSE(m->bee->activeSelf());
  EXPECT_FALSE(m->ufo->activeSelf());
  EXPECT_TRUE(m->clockScript()->isInteractable);
}

TEST_F(Level5ManagerTest, BackFromPhaseThreeStartsPhaseTwoOver) {
  ToPhase2();
  m->NextLevelButtonWasTapped();
  Seconds(1);
  TapScreen();
  Seconds(1);
  TurnHand("Clock/HandLong", {0, -1}, 90);
  // The hand must really have moved, or finding it at 0 after going back would prove nothing.
  ASSERT_NE(Level5Clock::HandAngle(*m->clockScript()->handLong), 0);

  m->PrevLevelButtonWasTapped();
  Seconds(0.2);
  ASSERT_EQ(m->_currentPhase, Phase::Phase2);
  // All twelve are on the list of numbers to place again, although the skip had placed them.
  EXPECT_EQ(m->_draggableNumbersCopy.size(), 12u);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_FALSE(Number(k)->didSnap());
    EXPECT_EQ(Number(k)->transform().position(), Number(k)->initialPosition);
  }
  EXPECT_EQ(Level5Clock::HandAngle(*m->clockScript()->handLong), 0);
  EXPECT_FALSE(m->clockScript()->isInteractable);
  EXPECT_FALSE(m->fairy->activeSelf());
  // The bee and the UFO wait off screen until the panel is closed.
  auto* bee = m->bee->GetComponent<Level5Bee>();
  EXPECT_EQ(bee->transform().position(), bee->startPosition);
  ASSERT_TRUE(RunUntil([&] { return m->panel->activeSelf(); }, 2));
  Seconds(0.3);
  TapScreen();
  Seconds(5);
  EXPECT_TRUE(bee->isAtHome());
  EXPECT_TRUE(m->ufo->GetComponent<Level5Ufo>()->isAtHome());
}

// One way out of the level: the phase in which the arrow is tapped and the scene that is then
// loaded.
struct ExitCase {
  const char* name;
  int phase;  // 1 or 2
  const char* loads;
};

class Level5ExitTest : public Level5ManagerTest, public ::testing::WithParamInterface<ExitCase> {};

// Confirming the way back leads from phase 1 to "Level3", but from phase 2 it loads "Level5"
// again. In both cases the arrows and the narrator's touches go off as soon as the transition
// starts.
TEST_P(Level5ExitTest, PrevAndYesLeaveWithTheArrowsAndTheNarratorOff) {
  const ExitCase& c = GetParam();
  if (c.phase == 2) {
    ToPhase2();
  } else {
    Seconds(1.5);
  }
  Tap(At("PrevArrow"));
  Seconds(0.5);
  Tap(At("NavigationDialog/Yes"));
  Seconds(0.3);
  // These are read before waiting for the load, because `m` was taken from the scene that is being
  // left.
  EXPECT_FALSE(m->navigationHandler->areArrowsActive);
  EXPECT_FALSE(m->ladybirdPressGR()->touchesEnabled);
  EXPECT_TRUE(m->_isTransitioning);
  ASSERT_TRUE(RunUntil([&] { return Count(std::string("scene name=") + c.loads) > 0; }, 3));
}

INSTANTIATE_TEST_SUITE_P(Cases, Level5ExitTest,
                         ::testing::Values(ExitCase{"FromDadiziToLevel3", 1, "Level3"},
                                           ExitCase{"FromTheNumbersReloads", 2, "Level5"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pb
