#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level01/level1_ladybird_audio_handler.h"
#include "levels/level01/level1_manager.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/ladybird_animations.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "tests/framework/scene/scene_test_support.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

using ID = AudioClipID;
constexpr double kFrame = 1.0 / 60;

// The real meadow, loaded the way the game loads it, with every event kept.
class Level1ManagerTest : public test::LoadedSceneTest {
 public:
  Level1ManagerTest() {
    Load("Level1");
    m = Level1Manager::Instance();
    EXPECT_NE(m, nullptr);
    nav = engine.FindObjectOfType<InterActivitiesNavigationHandler>();
  }

  float GlassAngle() const { return m->magGlass->transform().eulerAngles().z; }

  Level1Manager* m = nullptr;
  InterActivitiesNavigationHandler* nav = nullptr;
};

TEST_F(Level1ManagerTest, SceneStartsUnderTheOverlayWithOneFinger) {
  EXPECT_FALSE(engine.input().multiTouchEnabled());
  EXPECT_FALSE(nav->areArrowsActive);
  // Before the start arrow, the overlay takes a tap on the ladybird.
  Seconds(1.5);
  Tap(At("Ladybird"));
  Seconds(0.2);
  EXPECT_FALSE(m->_wasLadybirdPressed);
  EXPECT_FALSE(m->IsRoutineRunning("Game"));

  Tap(At("TutorialArrowBackground"));
  EXPECT_TRUE(m->_tutorialArrowBackgroundWasPressed);
  Seconds(0.4);
  EXPECT_EQ(engine.Find("TutorialArrowBackground"), nullptr);
  EXPECT_TRUE(m->IsRoutineRunning("Game"));
  // Step 2 moves the ladybird's tap in front of the overlay.
  Seconds(1);
  Tap(At("Ladybird"));
  EXPECT_TRUE(m->_wasLadybirdPressed);
  EXPECT_TRUE(RunUntil([&] { return Started("LEVEL1_DIALOG_LADYBIRD_HALLO"); }, 1));
}

// Each waiting routine against the flags set before it starts: a report that
// came before its step counts, except the ladybird tap of step 15.
struct WaitCase {
  const char* routine;
  bool Level1Manager::*flag;
  bool ends;
};

TEST_F(Level1ManagerTest, TutorialWaitsEndOnTheirOwnFlagsOnly) {
  const WaitCase cases[] = {
      {"WaitForInputFromLadybird", &Level1Manager::_wasLadybirdPressed, true},
      {"WaitForInputFromLadybird", &Level1Manager::_wasLadybirdMagnified, true},
      {"WaitForInputFromLadybird", &Level1Manager::_hasLadybirdBeenPressed, false},
      {"WaitForUserToMagnifyLadybird", &Level1Manager::_wasLadybirdMagnified, true},
      {"WaitForUserToMagnifyLadybird", &Level1Manager::_wasLadybirdPressed, false},
      {"WaitForInputFromLubka", &Level1Manager::_wasLubkaPressed, true},
      {"WaitForInputFromLubka", &Level1Manager::_wasLubkaDragged, false},
      {"WaitForPressFromLadybird", &Level1Manager::_hasLadybirdBeenPressed, false},
      {"WaitForPressFromLadybird", &Level1Manager::_wasLadybirdPressed, false},
      {"WaitForUserToDragLubka", &Level1Manager::_wasLubkaDragged, true},
      {"WaitForUserToDragLubka", &Level1Manager::_wasLubkaPressed, false},
      {"WaitForLubkaToLookThroughMagGlass", &Level1Manager::_wasLubkaGivenMagGlass, true},
      {"WaitForLubkaToLookThroughMagGlass", &Level1Manager::_isMagGlassOverlappingLubka, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.routine);
    for (bool Level1Manager::*f :
         {&Level1Manager::_wasLadybirdPressed, &Level1Manager::_wasLadybirdMagnified,
          &Level1Manager::_hasLadybirdBeenPressed, &Level1Manager::_wasLubkaPressed,
          &Level1Manager::_wasLubkaDragged, &Level1Manager::_wasLubkaGivenMagGlass,
          &Level1Manager::_isMagGlassOverlappingLubka})
      m->*f = false;
    m->*c.flag = true;
    ASSERT_TRUE(m->StartRoutine(c.routine));
    // Checked at once; once it holds, one more frame.
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(m->IsRoutineRunning(c.routine), !c.ends);
    Seconds(0.5);
    EXPECT_EQ(m->IsRoutineRunning(c.routine), !c.ends);
    m->StopRoutine(c.routine);
  }
}

TEST_F(Level1ManagerTest, LadybirdTapAtStep15CountsOnlyAfterTheStepBegan) {
  m->_hasLadybirdBeenPressed = true;
  m->StartRoutine("WaitForPressFromLadybird");
  Seconds(0.5);
  EXPECT_TRUE(m->IsRoutineRunning("WaitForPressFromLadybird"));
  m->LadybirdWasPressed();
  Seconds(0.1);
  EXPECT_FALSE(m->IsRoutineRunning("WaitForPressFromLadybird"));
}

// 1007 and 1008 are two High items: a High interrupting question that stops
// 1007 drops 1008 without a report.
TEST_F(Level1ManagerTest, LubkaExplanationWaitEndsWhenBothLinesAreGone) {
  auto* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  ASSERT_TRUE(audio->PlayDialog(ID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_1, 0.5f, m, nullptr,
                                AudioDialogPriority::High, false));
  ASSERT_TRUE(audio->PlayDialog(ID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2, 0.5f, m, nullptr,
                                AudioDialogPriority::High, false));
  m->StartRoutine("WaitForLadybirdToExplainLubka");
  Seconds(0.3);
  EXPECT_TRUE(m->IsRoutineRunning("WaitForLadybirdToExplainLubka"));

  audio->PlayDialog(ID::COMMON_DIALOG_NAVIGATION_GO_FORWARD_QUESTION, 0.5f, nullptr, nullptr,
                    AudioDialogPriority::High, true);
  Seconds(0.2);
  EXPECT_FALSE(audio->IsCurrentOrQueued(ID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2));
  EXPECT_FALSE(m->IsRoutineRunning("WaitForLadybirdToExplainLubka"));
}

TEST_F(Level1ManagerTest, LubkaExplanationWaitEndsWhen1008Ends) {
  auto* audio = AudioManager::Instance();
  audio->PlayDialog(ID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_1, 0.5f, m, nullptr,
                    AudioDialogPriority::High, false);
  audio->PlayDialog(ID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2, 0.5f, m, nullptr,
                    AudioDialogPriority::High, false);
  m->StartRoutine("WaitForLadybirdToExplainLubka");
  // Between the two lines the wait holds on.
  EXPECT_TRUE(RunUntil([&] { return Started("LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2"); }, 20));
  EXPECT_TRUE(m->IsRoutineRunning("WaitForLadybirdToExplainLubka"));
  EXPECT_TRUE(RunUntil([&] { return !m->IsRoutineRunning("WaitForLadybirdToExplainLubka"); }, 20));
  EXPECT_TRUE(m->_didLadybirdExplainAboutLubka);
}

TEST_F(Level1ManagerTest, WiggleTurnsTheGlassAfterTenSecondsAndBack) {
  float start = GlassAngle();
  m->StartRoutine("WiggleMagGlass");
  Seconds(9.9);
  EXPECT_NEAR(GlassAngle(), start, 1e-3);
  Seconds(0.5);
  EXPECT_GT(std::abs(Mathf::DeltaAngle(GlassAngle(), start)), 1.0f);
  // 1.8 s after the wiggle, then 0.4 s back to the start rotation.
  Seconds(2.5);
  EXPECT_NEAR(Mathf::DeltaAngle(GlassAngle(), start), 0, 0.5f);
  EXPECT_EQ(tween::Count(m->magGlass.get()), 0);
}

TEST_F(Level1ManagerTest, WiggleSkipsAHeldGlassAndEndsOnceBothGoalsAreMet) {
  float start = GlassAngle();
  m->_isMagGlassBeingDragged = true;
  m->StartRoutine("WiggleMagGlass");
  Seconds(10.5);
  EXPECT_NEAR(GlassAngle(), start, 1e-3);
  m->_isMagGlassBeingDragged = false;
  Seconds(9);  // the next chance comes 10 s after the skipped one
  EXPECT_NEAR(GlassAngle(), start, 1e-3);
  Seconds(1.2);
  EXPECT_GT(std::abs(Mathf::DeltaAngle(GlassAngle(), start)), 1.0f);

  m->_wasLadybirdMagnified = true;
  m->_wasLubkaGivenMagGlass = true;
  Seconds(0.1);
  EXPECT_FALSE(m->IsRoutineRunning("WiggleMagGlass"));
}

// The end of a wiggle stops only its own turning: a glass released in that
// time still flies all the way home.
TEST_F(Level1ManagerTest, WiggleStopKeepsTheGlassFlightHome) {
  Vector3 home = m->magGlassOriginalPosition;
  m->StartRoutine("WiggleMagGlass");
  Seconds(10.1);  // wiggling; its stop comes 1.8 s later
  m->magGlass->transform().SetPosition(home + Vector3(600, -300, 0));
  Seconds(1.6);
  m->MoveMagGlassToInitialPosition();  // 0.35 s, cut across by the stop
  Seconds(0.6);
  EXPECT_LT(Vector3::Distance(m->magGlass->transform().position(), home), 1.0f);
}

TEST_F(Level1ManagerTest, DirectingLinesAlternateEveryFiveSecondsWhileTheGlassIsHeld) {
  m->_isMagGlassBeingDragged = true;
  m->StartRoutine("TryToPlayLadybirdDirectingLinesForMagGlass");
  Seconds(4.8);
  EXPECT_FALSE(Started("LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_DIRECTING_LINE_1"));
  Seconds(0.4);
  EXPECT_TRUE(Started("LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_DIRECTING_LINE_1"));
  EXPECT_FALSE(Started("LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_DIRECTING_LINE_2"));
  Seconds(5.2);
  EXPECT_TRUE(Started("LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_DIRECTING_LINE_2"));

  m->_isMagGlassBeingDragged = false;  // released: the next check ends it
  Seconds(0.1);
  EXPECT_FALSE(m->IsRoutineRunning("TryToPlayLadybirdDirectingLinesForMagGlass"));
}

TEST_F(Level1ManagerTest, DirectingLinesEndOnceTheLadybirdIsMagnified) {
  m->_isMagGlassBeingDragged = true;
  m->StartRoutine("TryToPlayLadybirdDirectingLinesForMagGlass");
  Seconds(1);
  m->_wasLadybirdMagnified = true;
  Seconds(6);
  EXPECT_FALSE(m->IsRoutineRunning("TryToPlayLadybirdDirectingLinesForMagGlass"));
  EXPECT_FALSE(Started("LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_DIRECTING_LINE_1"));
}

TEST_F(Level1ManagerTest, ArrowsAreRefusedBeforeTheTutorialIsDone) {
  m->NextLevelButtonWasTapped();
  m->PrevLevelButtonWasTapped();
  Seconds(2);
  EXPECT_FALSE(log.Contains("Go to next level."));
  EXPECT_FALSE(log.Contains("Go to prev level."));
  EXPECT_FALSE(m->panel->activeSelf());
}

// Free play after Lubka's tap: the tutorial and its hints still run.
class Level1ManagerFreePlayTest : public Level1ManagerTest {
 public:
  Level1ManagerFreePlayTest() {
    m->_isTutorialDone = true;
    nav->areArrowsActive = true;
    nav->isActivityComplete = true;
    m->StartRoutine("Game");
    m->StartRoutine("WiggleMagGlass");
    m->_isMagGlassBeingDragged = true;
    m->StartRoutine("TryToPlayLadybirdDirectingLinesForMagGlass");
    Seconds(0.1);
  }

  // Next is tapped with the narrator idle; whether she talks once the panel shows.
  bool NarratorTalksOnThePanel() {
    auto* talk = engine.FindPath("Ladybird/ladybird")->GetComponent<LadybirdAnimations>();
    m->ladybird->GetComponent<Level3LadybirdScript>()->PlayIdle(false);
    Tap(At("NextArrow"));
    Seconds(0.6);
    EXPECT_TRUE(m->panel->activeSelf());
    return talk->IsRoutineRunning("DoPlayTalk");
  }
};

TEST_F(Level1ManagerFreePlayTest, NextArrowShowsThePanelAndAPanelTapLeavesForLevel2) {
  Tap(At("NextArrow"));
  EXPECT_EQ(LogCount("Go to next level."), 1);
  // The panel is the last thing shown: the tutorial and its hints stop, and
  // the arrows no longer answer.
  EXPECT_FALSE(m->IsRoutineRunning("Game"));
  EXPECT_FALSE(m->IsRoutineRunning("WiggleMagGlass"));
  EXPECT_FALSE(m->IsRoutineRunning("TryToPlayLadybirdDirectingLinesForMagGlass"));
  EXPECT_FALSE(nav->areArrowsActive);
  Tap(At("NextArrow"));

  Seconds(0.5);
  EXPECT_TRUE(m->panel->activeSelf());
  EXPECT_FALSE(m->textPanel->text.empty());
  EXPECT_TRUE(Started("LEVEL1_DIALOG_LADYBIRD_FINAL_SCREEN"));
  EXPECT_FALSE(m->ladybirdPressGR()->touchesEnabled);

  // A tap anywhere, here on the ladybird, ends the panel; the screen whitens
  // for 1.2 s and the next scene loads once.
  int loads = 0;
  SceneRegistry::RegisterScene("Level2", [&loads](Engine&) { ++loads; });
  Tap(At("Ladybird"));
  EXPECT_TRUE(m->_panelWasPressed);
  Seconds(1.1);
  EXPECT_EQ(loads, 0);
  EXPECT_GT(m->fadePanelOpacity, 0.9f);
  Seconds(0.3);
  SceneRegistry::UnregisterScene("Level2");
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(engine.sceneName(), "Level2");
  EXPECT_EQ(LogCount("Go to next level."), 1);
}

// The common road: Next while the ladybird still explains the arrows. The
// summary cuts her line, and the end of that line must not take the panel's
// own loop with it.
TEST_F(Level1ManagerFreePlayTest, PanelKeepsItsLoopWhenItCutsTheArrowsLine) {
  auto* handler = m->ladybird->GetComponent<Level1LadybirdAudioHandler>();
  ASSERT_NE(handler, nullptr);
  AudioManager::Instance()->PlayDialog(ID::LEVEL1_DIALOG_LADYBIRD_ARROWS_INTRO, 0.5f, nullptr,
                                       handler, AudioDialogPriority::High, false);
  Seconds(0.2);
  ASSERT_TRUE(Started("LEVEL1_DIALOG_LADYBIRD_ARROWS_INTRO"));
  Tap(At("NextArrow"));
  Seconds(0.6);
  ASSERT_TRUE(Started("LEVEL1_DIALOG_LADYBIRD_FINAL_SCREEN"));

  // The arrows line's loop stopped with its line; the panel's still sounds.
  EXPECT_EQ(Count("sfx clip=COMMON_SFX_LADYBIRD_PANEL "), 2);
  EXPECT_EQ(Count("sfx_stop clip=COMMON_SFX_LADYBIRD_PANEL"), 1);
  auto panelLoops = [&] {
    int n = 0;
    for (auto* source : engine.Find("AudioManager")->GetComponents<AudioSource>())
      n += source->isPlaying() && source->loop() && source->clip() &&
           source->clip()->name().find("ladybird_panel") != std::string::npos;
    return n;
  };
  EXPECT_EQ(panelLoops(), 1);

  // The panel's tap ends its loop.
  Tap(At("Ladybird"));
  Seconds(0.2);
  EXPECT_EQ(Count("sfx_stop clip=COMMON_SFX_LADYBIRD_PANEL"), 2);
  EXPECT_EQ(panelLoops(), 0);
}

TEST_F(Level1ManagerFreePlayTest, NarratorOnThePanelTalksWhenItsSummaryIsAccepted) {
  EXPECT_TRUE(NarratorTalksOnThePanel());
  EXPECT_TRUE(Started("LEVEL1_DIALOG_LADYBIRD_FINAL_SCREEN"));
}

TEST_F(Level1ManagerFreePlayTest, NarratorOnThePanelStaysSilentWhenItsSummaryIsRefused) {
  // A High line is refused only where no audio manager takes it.
  engine.Destroy(engine.Find("AudioManager"));
  engine.Step(kFrame);
  ASSERT_EQ(AudioManager::Instance(), nullptr);
  EXPECT_FALSE(NarratorTalksOnThePanel());
  EXPECT_FALSE(Started("LEVEL1_DIALOG_LADYBIRD_FINAL_SCREEN"));
}

TEST_F(Level1ManagerFreePlayTest, PrevArrowLeavesForHomeOnce) {
  int loads = 0;
  SceneRegistry::RegisterScene("Home", [&loads](Engine&) { ++loads; });
  m->PrevLevelButtonWasTapped();
  EXPECT_FALSE(nav->areArrowsActive);
  m->PrevLevelButtonWasTapped();
  m->NextLevelButtonWasTapped();
  EXPECT_EQ(LogCount("Go to prev level."), 1);
  EXPECT_FALSE(log.Contains("Go to next level."));
  EXPECT_FALSE(m->panel->activeSelf());
  Seconds(1.4);
  SceneRegistry::UnregisterScene("Home");
  EXPECT_EQ(loads, 1);
}

TEST_F(Level1ManagerFreePlayTest, LeavingForAMissingSceneChangesNothing) {
  test::ScopedMissingScene missing("Home");
  m->PrevLevelButtonWasTapped();
  Seconds(1.4);
  // No white screen to be stuck behind: the arrows answer again.
  EXPECT_EQ(LogCount("[LeaveFor] scene 'Home' is not registered; staying in this scene."), 1);
  EXPECT_EQ(m->fadePanelOpacity, 0);
  EXPECT_TRUE(nav->areArrowsActive);
  EXPECT_EQ(engine.sceneName(), "Level1");
}

TEST_F(Level1ManagerFreePlayTest, ArrowsGlowFourteenHalfPulsesThenRest) {
  m->GlowArrows();
  EXPECT_TRUE(m->nextLevelButtonGlow->activeSelf());
  Seconds(3);
  EXPECT_TRUE(m->nextLevelButtonGlow->activeSelf());
  Seconds(4);
  EXPECT_FALSE(m->nextLevelButtonGlow->activeSelf());
  EXPECT_FALSE(m->prevLevelButtonGlow->activeSelf());
  EXPECT_EQ(m->nextLevelButton->transform().localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(m->glowCounter, 0);
}

TEST_F(Level1ManagerTest, TheManagerTakesTheAudioManagerAlongWhenItGoes) {
  Ref<AudioManager> audio = AudioManager::Instance();
  ASSERT_TRUE(audio);
  engine.Destroy(m->gameObject());
  engine.Step(kFrame);
  EXPECT_EQ(AudioManager::Instance(), nullptr);
  EXPECT_FALSE(audio);
  // A fresh visit publishes its own audio manager and keeps one finger.
  engine.LoadSceneNow("Level1");
  engine.Step(kFrame);
  EXPECT_NE(AudioManager::Instance(), nullptr);
  EXPECT_FALSE(engine.input().multiTouchEnabled());
}

}  // namespace
}  // namespace pb
