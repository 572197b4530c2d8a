/*
 * Plays the Level3 scene from the reading in Lubka's room, through the eight-second transition, to
 * the sky that follows within the same scene. Tests tap actors or call the manager and its arrows,
 * run the engine for a set time, then compare objects, flags and logged clip times. Much of the
 * checking is about timing: reminders, the lines after the story, the steps of the transition and
 * when the arrows work. The later tests cover leaving, in which the scene and its manager are
 * replaced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/scene_registry.h"
#include "engine/render/camera.h"
#include "framework/input/camera_drag_recognizer.h"
#include "engine/tween/tween.h"
#include "framework/scene/camera_manager.h"
#include "levels/level03/level3_lubka_script.h"
#include "levels/level04/level4_dadizi_script.h"
#include "tests/levels/level03/level3_scene_fixture.h"

namespace pb {
namespace {

using test::Level3SceneTest;
constexpr const char* kReminder = "LEVEL3_DIALOG_LADYBIRD_PRESS_GRANDMA";

float CameraX(Engine& e) { return Camera::main(e)->transform().position().x; }

TEST_F(Level3SceneTest, TheReadingStartsAtTheRoomsLeftEdge) {
  EXPECT_FLOAT_EQ(CameraX(engine), CameraManager::Instance()->minX);
  EXPECT_FALSE(m->space->activeSelf());
  // Sky and witch wait switched off until the transition brings them in. The star looked up next
  // exists all the same, under the inactive sky.
  EXPECT_FALSE(m->dadizi->activeSelf());
  // The sky's pieces were made when the scene started.
  EXPECT_NE(engine.FindPath("Space/Stars/Star1", true), nullptr);
}

TEST_F(Level3SceneTest, RemindersComeEveryTenSecondsEachCuttingTheLastUntilTheTap) {
  // 31 s holds the reminders at 10, 20 and 30 s and ends while the third is still playing, which
  // gives the tap something to cut.
  Run(31);
  std::vector<double> at = StartTimes(kReminder);
  ASSERT_EQ(at.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[size_t(i)], 10.0 * (i + 1), 0.1) << i;
  // The tap cuts the one that plays and starts the story.
  TapAt("Grandma");
  // A count of one means the first two reminders had ended by themselves; only the third was
  // stopped.
  EXPECT_EQ(Stopped(kReminder), 1);
  EXPECT_TRUE(Started("LEVEL3_DIALOG_GRANDMA_STORY"));
  // 15 s is longer than the gap between reminders, so a count still at three shows that the
  // schedule ended with the tap.
  Run(15);
  EXPECT_EQ(StartTimes(kReminder).size(), 3u);
}

TEST_F(Level3SceneTest, AReminderStillPlayingIsCutByTheNext) {
  // The regular schedule is stopped so that only the two reminders started here, half a second
  // apart, are counted.
  m->StopRoutine("ScheduleLadybirdHelpIfInactive");
  m->StartRoutine("ShowLadybirdHelp");
  Run(0.5);
  m->StartRoutine("ShowLadybirdHelp");
  Run(0.1);
  EXPECT_EQ(Stopped(kReminder), 1);
  EXPECT_EQ(StartTimes(kReminder).size(), 2u);
}

TEST_F(Level3SceneTest, AfterTheStoryComeTheWowTheNarratorsLinesAndTheCameraHint) {
  Run(0.5);
  TapAt("Grandma");
  ASSERT_TRUE(RunUntil([&] { return m->_grandmaReadStory; }, 10));
  // The times below are measured from the frame in which the story is marked as read, so the
  // story's own length does not matter.
  const double storyEnd = Now();
  // Taps during the story did nothing; now the grandmother and Lubka answer.
  EXPECT_TRUE(m->lubkaScript->isInteractable);
  struct Step {
    const char* clip;
    double after;
  };
  // The gaps after the wow are 6, 6 and 7 seconds: 0.3, 6.3, 12.3 and 19.3.
  const Step steps[] = {{"LEVEL3_DIALOG_LUBKA_WOW", 0.3},
                        {"LEVEL3_DIALOG_LADYBIRD_TICKLE_LUBKA", 6.3},
                        {"LEVEL3_DIALOG_LADYBIRD_EXPLORE_ROOM", 12.3},
                        {"COMMON_DIALOG_LADYBIRD_CONTINUE", 19.3}};
  bool hintSeen = false;
  // 20 s in single frames, just past the last line at 19.3. The hint's tween exists only while the
  // camera moves, so it is looked for in each frame; one look at the end could miss it.
  for (int i = 0; i < 20 * 60; ++i) {
    Run(1.0 / 60);
    hintSeen = hintSeen || tween::Count(Camera::main(engine)->gameObject(), "HintCameraMove") > 0;
  }
  for (const Step& s : steps) {
    SCOPED_TRACE(s.clip);
    auto at = StartTimes(s.clip);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at[0] - storyEnd, s.after, 0.1);
  }
  EXPECT_TRUE(hintSeen);
  EXPECT_TRUE(m->navigationHandler->isActivityComplete);
  // The hint came back to where it began.
  EXPECT_NEAR(CameraX(engine), CameraManager::Instance()->minX, 1);
}

TEST_F(Level3SceneTest, TapsDuringTheStoryDoNothingAfterItEachAsksForAnAside) {
  Run(0.5);
  TapAt("Grandma");
  Run(1);
  TapAt("Grandma");
  // The space that closes the text ends the clip's name, so a longer name with the same beginning
  // is not counted.
  EXPECT_EQ(Count("dialog_start clip=LEVEL3_DIALOG_GRANDMA_STORY "), 1);
  ASSERT_TRUE(RunUntil([&] { return m->_grandmaReadStory; }, 10));
  Run(1);  // Lubka's wow
  TapAt("Grandma");
  EXPECT_TRUE(RunUntilStarted("LEVEL3_DIALOG_GRANDMA_MMM_YES", 2));
}

// Next starts a fixed sequence: the witch appears at about 2 s, the room is exchanged for the sky
// at about 5 s under the full dim, and the arrows return at about 8 s when the dim has cleared.
TEST_F(Level3SceneTest, TheTransitionStepByStep) {
  m->NextLevelButtonWasTapped();
  const double start = Now();
  struct Check {
    double at;
    bool dadizi, sky, room, arrows;
    // A negative value means the dim is on its way between 0 and 1 at that moment and is not
    // checked.
    float dim;
  };
  // Just after each step of the 8 s, and before the next.
  const Check checks[] = {{0.5, false, false, true, false, 0},
                          {1.9, false, false, true, false, -1},
                          {2.1, true, false, true, false, -1},
                          {5.1, true, true, false, false, 1},
                          {6.1, true, true, false, false, -1},
                          {8.1, true, true, false, true, 0}};
  for (const Check& c : checks) {
    SCOPED_TRACE("at " + std::to_string(c.at));
    // Only the time still missing is run, measured from the start, so rounding to whole frames
    // does not add up. The second check, for example, runs about 1.9 - 0.5 = 1.4 s.
    Run(c.at - (Now() - start));
    EXPECT_EQ(m->dadizi->activeSelf(), c.dadizi);
    EXPECT_EQ(m->space->activeSelf(), c.sky);
    EXPECT_EQ(m->decoration->activeSelf(), c.room);
    EXPECT_EQ(m->grandma->activeSelf(), c.room);
    EXPECT_EQ(m->lubka->activeSelf(), c.room);
    EXPECT_EQ(m->navigationHandler->areArrowsActive, c.arrows);
    if (c.dim >= 0) {
      EXPECT_NEAR(m->dimPanelOpacity(), c.dim, 0.02);
    }
  }
  EXPECT_TRUE(m->_isAtLevel4);
  EXPECT_FALSE(m->_isTransitioning);
  // Completion is cleared on arrival, so in the sky Next starts out asking its question again.
  EXPECT_FALSE(m->navigationHandler->isActivityComplete);
  EXPECT_NEAR(CameraX(engine), 0, 1);
  // Upright, full size, 400 units on.
  Transform& witch = m->dadizi->transform();
  EXPECT_NEAR(witch.localScale().x, 1, 1e-3);
  // A full turn counts as upright: 360 becomes 720, whose remainder is 0.
  EXPECT_NEAR(std::fmod(witch.eulerAngles().z + 360, 360), 0, 0.5);
  EXPECT_NEAR(witch.position().x, -750 + 400, 1);
  // The camera can no longer be dragged; the grandmother is off the dispatcher.
  EXPECT_EQ(Camera::main(engine)->gameObject()->GetComponent<CameraDragRecognizer>(), nullptr);
  for (const auto& h : TouchDispatcher::subscribers())
    EXPECT_NE(h.subscriber.get(), m->grandmaPressGR());
}

TEST_F(Level3SceneTest, DadiziOpensToTouchesWhenTheTransitionLineEnds) {
  m->NextLevelButtonWasTapped();
  auto* witch = m->dadizi->GetComponent<Level4DadiziScript>();
  Run(2);
  EXPECT_FALSE(witch->touchesEnabled);
  // The run stops at the frame in which the line's end is logged, so touches must be open by that
  // same frame and not some time later.
  ASSERT_TRUE(RunUntil([&] { return Count("dialog_end clip=LEVEL3_DIALOG_LADYBIRD_ILLUSTRATIONS_GO_LIVE") > 0; }, 5));
  EXPECT_TRUE(witch->touchesEnabled);
}

TEST_F(Level3SceneTest, NextDuringTheStoryCutsItAndLubkaAnswersUntilTheRoomGoes) {
  Run(0.5);
  TapAt("Grandma");
  Run(1);
  m->NextLevelButtonWasTapped();
  Run(0.2);
  EXPECT_EQ(Stopped("LEVEL3_DIALOG_GRANDMA_STORY"), 1);
  // A story cut short counts as read.
  EXPECT_TRUE(m->_grandmaReadStory);
  // The transition shut Lubka before the story's end opened her again.
  EXPECT_TRUE(m->lubkaScript->isInteractable);
  m->NextLevelButtonWasTapped();  // a second Next changes nothing
  // Together with the 0.2 s before, this passes the 5 s mark at which the room is switched off.
  Run(5);
  EXPECT_FALSE(m->lubka->activeSelf());
  EXPECT_EQ(Count("dialog_start clip=LEVEL3_DIALOG_LADYBIRD_ILLUSTRATIONS_GO_LIVE "), 1);
}

// What the arrows do in each state of the scene.
struct ArrowCase {
  const char* name;
  int storyRead;      // 0 no, 1 read
  // Time run in the sky after GoToTheSky returns; any negative value skips the sky altogether.
  double skySeconds;  // < 0: still in the room
  bool nextAsks;      // the next arrow asks its question first
};

// GoogleTest finds this function through the argument's type and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class Level3ArrowsTest : public Level3SceneTest, public ::testing::WithParamInterface<ArrowCase> {};

// The first half checks what Next does, the second whether the previous arrow still answers. Case
// AfterTheStory, for example, does not ask and starts the transition; the arrows are off during
// it, so stillHere stays false and the previous arrow must be silent.
TEST_P(Level3ArrowsTest, NextAsksOrGoesOn) {
  const ArrowCase& c = GetParam();
  if (c.storyRead) ReadTheStory();
  if (c.skySeconds >= 0) {
    GoToTheSky();
    Run(c.skySeconds);
  }
  auto* nav = m->navigationHandler.get();
  nav->NextArrowWasTapped();
  Run(1);
  EXPECT_EQ(Started("COMMON_DIALOG_NAVIGATION_GO_FORWARD_QUESTION"), c.nextAsks);
  bool stillHere = c.nextAsks;
  if (!c.nextAsks && c.skySeconds >= 0) {
    // Without "Level5" in the build the leave is logged and the arrows stay.
    stillHere = !SceneRegistry::FindScene("Level5");
    EXPECT_EQ(m->_leaving, !stillHere);
  } else if (!c.nextAsks) {
    EXPECT_TRUE(m->_goingToNextLevel4);
  }
  // The previous arrow asks whenever the arrows are on.
  nav->DismissDialog();
  Run(0.1);
  nav->PrevArrowWasTapped();
  Run(1);
  EXPECT_EQ(Started("COMMON_DIALOG_NAVIGATION_GO_BACKWARD_QUESTION"), stillHere);
}

// The two sky cases lie on either side of the moment Next stops asking: after 5 s it asks, after
// 13 s it goes on. The last argument turns each case's name into part of the test's name, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ByState, Level3ArrowsTest,
                         ::testing::Values(ArrowCase{"BeforeTheStory", 0, -1, true},
                                           ArrowCase{"AfterTheStory", 1, -1, false},
                                           ArrowCase{"SkyBefore20s", 0, 5, true},
                                           ArrowCase{"SkyAfter20s", 0, 13, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level3SceneTest, TheArrowsDoNothingDuringTheTransition) {
  m->NextLevelButtonWasTapped();
  // Three seconds falls well inside the eight of the transition, while the arrows are off.
  Run(3);
  m->navigationHandler->NextArrowWasTapped();
  m->navigationHandler->PrevArrowWasTapped();
  Run(1);
  EXPECT_FALSE(Started("COMMON_DIALOG_NAVIGATION_GO_FORWARD_QUESTION"));
  EXPECT_FALSE(Started("COMMON_DIALOG_NAVIGATION_GO_BACKWARD_QUESTION"));
}

TEST_F(Level3SceneTest, ALeaveRunsOnceAndTheArrowsStayOffWhileTheScreenWhitens) {
  // The leave is started directly, without going through the arrow's question.
  m->StartRoutine("GoToPreviousLevel");
  Run(0.1);
  EXPECT_TRUE(m->_leaving);
  EXPECT_FALSE(m->navigationHandler->areArrowsActive);
  // Once a leave is running, both buttons must be ignored, or a second change of scene or the
  // transition would start under the white screen.
  m->NextLevelButtonWasTapped();
  m->PrevLevelButtonWasTapped();
  EXPECT_FALSE(m->_goingToNextLevel4);
  ASSERT_TRUE(RunUntil([&] { return engine.sceneName() == "Level2"; }, 2));
}

TEST_F(Level3SceneTest, PreviousFromTheSkyReloadsTheReading) {
  GoToTheSky();
  m->PrevLevelButtonWasTapped();
  // The scene has the same name before and after the reload, so the name alone would be true at
  // once. A manager other than the old one shows that the reload has happened.
  ASSERT_TRUE(RunUntil([&] { return engine.sceneName() == "Level3" && Level3Manager::Instance() != m; }, 2));
  // The fixture's pointer still refers to the manager of the scene that was replaced and has to be
  // renewed before use.
  m = Level3Manager::Instance();
  Run(0.1);
  EXPECT_FALSE(m->_isAtLevel4);
  // The reading starts over from its first routine, in the room and not in the sky.
  EXPECT_TRUE(m->IsRoutineRunning("Game"));
}

}  // namespace
}  // namespace pb
