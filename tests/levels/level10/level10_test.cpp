/*
 * Drives the Level10 scene through taps, arrow presses and direct handler calls, and checks the
 * state and the log that follow. The fixture loads the scene, finds its manager and audio, and
 * closes the intro panel, so each test starts in the running search. A tap brings a verdict line,
 * a found object may then perform, and lenses fly to the glasses, whose idle animation tells how
 * many slots are filled. Tests let scene time pass with frames, seconds or a condition, then read
 * live objects and the recorded events. The later tests answer the navigation question to reach
 * the second phase, the bag and the neighbouring levels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/game_object.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level10/level10_bag.h"
#include "levels/level10/level10_bag_object.h"
#include "levels/level10/level10_glasses.h"
#include "levels/level10/level10_manager.h"
#include "levels/level10/level10_press_handlers.h"
#include "levels/level10/level10_sky_object.h"
#include "narration/audio/audio_manager.h"
#include "tests/levels/loaded_scene_fixture.h"
#include "tests/levels/track_zero.h"

namespace pb {
namespace {

using test::TrackZero;

using A = AudioClipID;

// The pointers belong to the loaded scene and are fetched once, after Load. A test that leaves the
// scene must stop using m, as the arrow test does.
class Level10Test : public test::LoadedSceneTest {
 public:
  Level10Test() {
    Load("Level10");
    m = engine.FindObjectOfType<Level10Manager>();
    audio = AudioManager::Instance();
    EXPECT_TRUE(m && audio);
    // One animation for each lens count from 0 to 6. The name on track zero then shows the count
    // the glasses display, which the tests compare with the manager's own number.
    m->glasses->GetComponent<SkeletonAnimation>()->SetSkeletonData(
        ParseSkeletonData(R"({"animations": {"idle_0_lenses": {"duration": 1},
          "idle_1_lenses": {"duration": 1}, "idle_2_lenses": {"duration": 1},
          "idle_3_lenses": {"duration": 1}, "idle_4_lenses": {"duration": 1},
          "idle_5_lenses": {"duration": 1}, "idle_6_lenses": {"duration": 1}}})",
                          "level10-test"));
    // Past the intro panel: the search runs.
    EXPECT_TRUE(RunUntil([&] { return m->isPanelWaiting(); }, 3));
    // The tap comes half a second after the panel starts waiting, and 0.6 s more pass before the
    // test body, so times measured in a test start clear of the panel.
    Seconds(0.5);
    TapScreen();
    Seconds(0.6);
  }

  Level10SkyObject* Sky(const char* name) {
    // Null when the path is not found or the object has no sky component. The tests dereference
    // the result directly, so a name passed here has to exist in the scene.
    GameObject* o = engine.FindPath(name);
    return o ? o->GetComponent<Level10SkyObject>() : nullptr;
  }
  void TapSky(const char* name) { Tap(At(name)); }
  bool Playing(A clip) const { return audio->IsCurrentOrQueued(clip); }
  // A queued clip counts as playing, so this waits until the clip neither sounds nor waits its
  // turn. It also returns at once for a clip that never started, so on its own it does not prove
  // that the line was heard.
  bool UntilLineEnds(A clip, double timeout = 6) {
    return RunUntil([&] { return !Playing(clip); }, timeout);
  }

  Level10Manager* m = nullptr;
  AudioManager* audio = nullptr;
};

// ---------------------------------------------------------------- verdicts

TEST_F(Level10Test, AWrongObjectIsDeafWhileItsLineRunsAndSpeaksAgainAfter) {
  TapSky("Clock");
  Frames(2);
  EXPECT_TRUE(Sky("Clock")->isLocked());
  // The second tap falls inside the clock's own line, so the count below must stay at 1 and only
  // the tap after the line's end may raise it to 2.
  TapSky("Clock");
  Frames(2);
  // The space at the end closes the clip name, so a longer name with the same beginning is not
  // counted.
  EXPECT_EQ(Count("dialog_start clip=LEVEL10_DIALOG_BUTTERFLY_WRONG_CLOCK "), 1);
  ASSERT_TRUE(UntilLineEnds(A::LEVEL10_DIALOG_BUTTERFLY_WRONG_CLOCK));
  EXPECT_FALSE(Sky("Clock")->isLocked());
  TapSky("Clock");
  Frames(2);
  EXPECT_EQ(Count("dialog_start clip=LEVEL10_DIALOG_BUTTERFLY_WRONG_CLOCK "), 2);
}

TEST_F(Level10Test, ANewVerdictStopsTheLineBeforeAndFreesItsObject) {
  TapSky("Clock");
  // 0.3 s leaves the clock's line unfinished, so its lock can only have been opened by the next
  // verdict.
  Seconds(0.3);
  TapSky("Moon");  // a lens: the clock's line ends, the clock is free
  Frames(2);
  EXPECT_FALSE(Sky("Clock")->isLocked());
  EXPECT_TRUE(Sky("Moon")->lensFound);
  EXPECT_TRUE(Started("LEVEL10_DIALOG_BUTTERFLY_CORRECT"));
  Seconds(0.3);
  TapSky("Salt");  // and a wrong one after a lens: the lens object has no action
  Frames(2);
  EXPECT_FALSE(Sky("Moon")->isLocked());
  EXPECT_TRUE(Sky("Salt")->isLocked());
}

TEST_F(Level10Test, AnActionRefusedAtOnceLeavesItsObjectFreeAndUnrecorded) {
  // The first tap on the cat finds its lens and plays the shared correct verdict. The cat's own
  // line is tried only after that.
  TapSky("Cat");
  ASSERT_TRUE(UntilLineEnds(A::LEVEL10_DIALOG_BUTTERFLY_CORRECT));
  // Refused at the end of its own verdict: the cat is free again.
  Frames(2);
  EXPECT_FALSE(Sky("Cat")->isLocked());
  EXPECT_FALSE(m->IsActionRunning(*Sky("Cat")));

  // Tapped during another object's verdict, its line is refused inside
  // the tap: still free, nothing recorded.
  TapSky("Vase");
  // The vase's line is still running at this point, which is what makes the cat's line refused.
  Seconds(0.3);
  TapSky("Cat");
  Frames(2);
  // Looks at all events since the scene began, so it covers both refusals: the one after the cat's
  // verdict and the one inside this tap.
  EXPECT_FALSE(Started("LEVEL10_DIALOG_CAT"));
  EXPECT_FALSE(Sky("Cat")->isLocked());
  EXPECT_FALSE(m->IsActionRunning(*Sky("Cat")));

  // Once the sky is quiet it speaks.
  ASSERT_TRUE(UntilLineEnds(A::LEVEL10_DIALOG_BUTTERFLY_WRONG_VASE));
  Frames(2);
  TapSky("Cat");
  Frames(2);
  EXPECT_TRUE(Started("LEVEL10_DIALOG_CAT"));
  EXPECT_TRUE(Sky("Cat")->isLocked());
  ASSERT_TRUE(UntilLineEnds(A::LEVEL10_DIALOG_CAT));
  Frames(2);
  EXPECT_FALSE(Sky("Cat")->isLocked());
}

TEST_F(Level10Test, AnActionWhoseLineIsDroppedStillEnds) {
  // The old man and the interview found, both performing; a verdict
  // drops the queued lines without their callbacks.
  for (const char* name : {"OldMan", "StarInterview"}) {
    // The first tap only finds the object and brings the verdict. Its performance can be started
    // by a tap once it has been found.
    TapSky(name);
    ASSERT_TRUE(UntilLineEnds(A::LEVEL10_DIALOG_BUTTERFLY_CORRECT));
    Seconds(0.5);
  }
  // Silences whatever the finds left playing or queued, so both performances below start from a
  // quiet scene.
  audio->StopCurrentDialog();
  Seconds(0.2);
  TapSky("OldMan");
  Frames(2);
  TapSky("StarInterview");
  Frames(2);
  // Both actions run at once although one line can sound at a time. The second line is waiting,
  // and it is a waiting line that gets lost without a callback.
  EXPECT_TRUE(m->IsActionRunning(*Sky("OldMan")));
  EXPECT_TRUE(m->IsActionRunning(*Sky("StarInterview")));
  // The helmet's wrong verdict takes over the audio. Both actions must be ended by the verdict
  // itself, since no callback will do it, or their objects would stay locked for good.
  TapSky("Helmet");
  Frames(2);
  EXPECT_FALSE(m->IsActionRunning(*Sky("OldMan")));
  EXPECT_FALSE(m->IsActionRunning(*Sky("StarInterview")));
  EXPECT_FALSE(Sky("OldMan")->isLocked());
  EXPECT_FALSE(Sky("StarInterview")->isLocked());
  ASSERT_TRUE(UntilLineEnds(A::LEVEL10_DIALOG_BUTTERFLY_WRONG_HELMET));
  Seconds(0.5);
  // Free again: a tap performs once more and the performance ends.
  TapSky("OldMan");
  Frames(2);
  EXPECT_TRUE(Sky("OldMan")->isLocked());
  // Waits for the lock to open without any new verdict, so this end comes from the performance
  // itself.
  ASSERT_TRUE(RunUntil([&] { return !Sky("OldMan")->isLocked(); }, 8));
}

// ------------------------------------------------------------------ lenses

TEST_F(Level10Test, LensesFillTheSlotsInOrderAndTwoInOneFlightShareOne) {
  auto* glasses = m->glassesScript();
  TapSky("Moon");
  Seconds(0.1);
  TapSky("Cat");  // within the first flight: the same slot
  Seconds(1.2);
  EXPECT_EQ(m->_numberOfLensesFoundInPhase1, 2);
  EXPECT_EQ(TrackZero(glasses->gameObject()), "idle_2_lenses");
  // Counts the active lenses within one unit of the first slot. Slot and count part here: both
  // flights aimed at slot 0 because none had landed, yet each landing added one, giving 2.
  int landedNearSlot0 = 0;
  for (Transform* t : m->lensesHolder->transform().children())
    if (t->gameObject()->activeSelf() &&
        Vector3::Distance(t->position(), glasses->LensWorldPosition(0)) < 1)
      ++landedNearSlot0;
  EXPECT_EQ(landedNearSlot0, 2);
  // The three taps are 0.1 s apart, so these flights overlap too. The count still goes from 2 to
  // 5, because it follows landings and not slots.
  for (const char* name : {"Binocularus", "OldMan", "StarInterview"}) {
    Seconds(0.1);
    TapSky(name);
  }
  Seconds(1.2);
  EXPECT_EQ(m->_numberOfLensesFoundInPhase1, 5);
  EXPECT_EQ(TrackZero(glasses->gameObject()), "idle_5_lenses");
}

TEST_F(Level10Test, ALensStillFlyingWhenPhaseTwoCountsFiveAddsNone) {
  TapSky("Moon");
  // The moon's lens is still in the air when the question is opened and answered.
  Seconds(0.1);
  m->navigationHandler->NextArrowWasTapped();  // the question
  ASSERT_TRUE(RunUntil([&] { return m->navigationHandler->isDialogOpen(); }, 2));
  m->navigationHandler->DialogButtonYesWasPressed();
  ASSERT_TRUE(RunUntil([&] { return m->_currentPhase == Level10Phase::Phase2; }, 2));
  // Long enough for the moon's lens to land. Had that landing been counted on top of the five
  // given by the phase change, the check below would read 6.
  Seconds(1.5);
  EXPECT_EQ(m->_numberOfLensesFoundInPhase1, 5);
  EXPECT_EQ(TrackZero(m->glasses.get()), "idle_5_lenses");
  // The microscope's lens takes the sixth slot.
  m->MakeLensFlyToGlasses({0, 0, 0}, {}, {1, 1, 1});
  Seconds(1.1);
  EXPECT_EQ(m->_numberOfLensesFoundInPhase1, 6);
  EXPECT_EQ(TrackZero(m->glasses.get()), "idle_6_lenses");
  // Never a seventh slot, and a flight with no lens left is skipped.
  for (int i = 0; i < 7; ++i) m->MakeLensFlyToGlasses({0, 0, 0}, {}, {1, 1, 1});
  Seconds(1.1);
  EXPECT_EQ(m->_numberOfLensesFoundInPhase1, 6);
  EXPECT_GE(LogCount("no lens object left"), 1);
}

// ---------------------------------------------------------------- actions

TEST_F(Level10Test, PerformancesTakeTheirLinesInTurn) {
  // The handlers are pressed directly, without the sky objects, so no verdict or lock takes part.
  auto* bino = engine.FindPath("Binocularus")->GetComponent<Level10BinocularusPressHandler>();
  auto* oldMan = engine.FindPath("OldMan")->GetComponent<Level10OldManPressHandler>();
  // A refused line still moves the binoculars on.
  audio->PlayDialog(A::LEVEL10_DIALOG_LADYBIRD_INTRO, 0.5f, nullptr, nullptr,
                    AudioDialogPriority::High, true);
  Frames(1);
  bino->HandlePress();
  // The first press is refused because the high priority line holds the audio, yet clipID has been
  // set. The second press gives the next line, so the turn moves with the press and not with what
  // is heard.
  EXPECT_EQ(bino->clipID, A::LEVEL10_DIALOG_BINOCULARUS_YIPEE);
  audio->StopCurrentDialog();
  Frames(1);
  bino->HandlePress();
  EXPECT_EQ(bino->clipID, A::LEVEL10_DIALOG_BINOCULARUS_WHOA);
  audio->StopCurrentDialog();

  std::vector<A> said;
  // Four presses over three lines show the wrap from the third back to the first. StopActivity
  // ends each performance before the next press.
  for (int i = 0; i < 4; ++i) {
    oldMan->HandlePress();
    said.push_back(oldMan->clipID);
    oldMan->StopActivity();
  }
  EXPECT_EQ(said, (std::vector<A>{A::LEVEL10_DIALOG_OLD_MAN_1, A::LEVEL10_DIALOG_OLD_MAN_2,
                                  A::LEVEL10_DIALOG_OLD_MAN_3, A::LEVEL10_DIALOG_OLD_MAN_1}));
}

TEST_F(Level10Test, TheInterviewAlternatesAndTheCameraClicksWhileTheStarSpeaks) {
  GameObject* o = engine.FindPath("StarInterview");
  // Short animations keep the interview quick. star_talk lasts 0.5 s, the interval between clicks
  // that the estimate below uses.
  o->GetComponent<SkeletonAnimation>()->SetSkeletonData(ParseSkeletonData(
      R"({"animations": {"idle": {"duration": 1}, "interview_start": {"duration": 0.2},
          "reporter_talk": {"duration": 0.5}, "star_talk": {"duration": 0.5},
          "interview_end": {"duration": 0.2}}})",
      "level10-test"));
  auto* interview = o->GetComponent<Level10StarInterviewPressHandler>();
  interview->HandlePress();
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL10_DIALOG_INTERVIEW_STAR"); }, 8));
  // The name without a number matches all the camera sounds, while the check for CAMERA_1 further
  // down picks out a single one.
  const int before = Count("sfx clip=LEVEL10_SFX_CAMERA");
  Seconds(0.4);
  EXPECT_EQ(Count("sfx clip=LEVEL10_SFX_CAMERA"), before);
  Seconds(0.1);
  EXPECT_EQ(Count("sfx clip=LEVEL10_SFX_CAMERA_1"), 1);
  ASSERT_TRUE(UntilLineEnds(A::LEVEL10_DIALOG_INTERVIEW_STAR));
  const int clicks = Count("sfx clip=LEVEL10_SFX_CAMERA");
  const float star = audio->GetDurationForClipID(A::LEVEL10_DIALOG_INTERVIEW_STAR);
  // First click after about 0.45 s, then one every 0.5 s while the line lasts. A 2 s line gives
  // int(1.55 / 0.5) + 1 = 4 clicks. One click of difference is allowed for frame timing.
  EXPECT_NEAR(clicks, int((star - 0.45f) / 0.5f) + 1, 1);
  Seconds(1);
  EXPECT_EQ(Count("sfx clip=LEVEL10_SFX_CAMERA"), clicks);

  interview->HandlePress();
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL10_DIALOG_INTERVIEW_ALTERNATE"); }, 2));
  // The reporter's line still stands at 1 from the first press, so the second press opened with
  // the alternate line instead.
  EXPECT_EQ(Count("dialog_start clip=LEVEL10_DIALOG_INTERVIEW_REPORTER "), 1);
}

TEST_F(Level10Test, AnInterviewWithoutStarTalkNeverClicks) {
  auto* interview =
      engine.FindPath("StarInterview")->GetComponent<Level10StarInterviewPressHandler>();
  // The fixture replaces only the glasses' skeleton, so this interview has no star_talk. The
  // star's line must start all the same, with one log message and no clicks.
  interview->HandlePress();
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL10_DIALOG_INTERVIEW_STAR"); }, 8));
  Seconds(1);
  EXPECT_EQ(Count("sfx clip=LEVEL10_SFX_CAMERA"), 0);
  EXPECT_EQ(LogCount("no \"star_talk\""), 1);
}

// ---------------------------------------------------------------- the bag

TEST_F(Level10Test, TheBagOpensOnceAndItsThingsComeOutTogether) {
  m->navigationHandler->NextArrowWasTapped();
  ASSERT_TRUE(RunUntil([&] { return m->navigationHandler->isDialogOpen(); }, 2));
  m->navigationHandler->DialogButtonYesWasPressed();
  ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting(); }, 3));
  Seconds(0.5);
  TapScreen();
  Seconds(0.6);
  // No lens was tapped in this test. The five come from the change of phase alone.
  EXPECT_EQ(TrackZero(m->glasses.get()), "idle_5_lenses");

  Level10Bag* bag = m->bagScript();
  ASSERT_TRUE(bag && bag->gameObject()->activeInHierarchy());
  auto* toaster = engine.FindPath("Toaster", true)->GetComponent<Level10BagObject>();
  auto* microscope = engine.FindPath("Microscope", true)->GetComponent<Level10BagObject>();
  const Vector3 restScale = bag->transform().localScale();
  Tap(At("Bag"));
  const double tapped = engine.time().time;
  // Out together half a second after the tap (and the look that saw it).
  ASSERT_TRUE(RunUntil([&] { return toaster->gameObject()->activeInHierarchy(); }, 1));
  // The manager looks for the tap once every kPollSeconds, so the delay on top of the 0.5 s lies
  // between zero and one full period. The check takes the middle and allows 0.06 s either way.
  EXPECT_NEAR(engine.time().time - tapped, 0.5 + Level10Manager::kPollSeconds / 2, 0.06);
  EXPECT_TRUE(microscope->gameObject()->activeInHierarchy());
  // From rest to 1.2 in the half second.
  EXPECT_LT(restScale.x, 1);
  EXPECT_NEAR(bag->transform().localScale().x, 1.2f, 0.03f);
  // Time for both things to reach their final place and scale after coming out.
  Seconds(0.42);
  for (auto* bo : {toaster, microscope}) {
    EXPECT_NEAR(Vector3::Distance(bo->transform().position(), bo->finalPosition), 0, 1);
    EXPECT_NEAR(bo->transform().localScale().x, bo->finalScale.x, 1e-3);
  }
  Tap(At("Bag"));  // one tap only
  Frames(2);
  // A second opening would move the scale away from 1.2, so an unchanged scale shows that the tap
  // was ignored.
  EXPECT_NEAR(bag->transform().localScale().x, 1.2f, 1e-3);

  Tap(At("Toaster"));
  Frames(2);
  EXPECT_EQ(Count("sfx clip=LEVEL10_SFX_WRONG_BAG_OBJECT"), 1);
  // A wrong thing can be pressed once. It then shrinks to nothing on its way back to the bag's
  // envelope.
  EXPECT_FALSE(toaster->pressesEnabled());
  Seconds(0.5);
  EXPECT_NEAR(toaster->transform().localScale().x, 0, 1e-3);
  EXPECT_NEAR(Vector3::Distance(toaster->transform().position(), bag->envelopeEndPosition()), 0, 1);

  Tap(At("Microscope"));
  // The microscope's lens raises the five of this phase to 6, and the congratulation follows from
  // that.
  ASSERT_TRUE(RunUntil([&] { return m->_numberOfLensesFoundInPhase1 == 6; }, 2));
  EXPECT_TRUE(RunUntil([&] { return Started("LEVEL10_DIALOG_LADYBIRD_CONGRATS"); }, 3));
}

struct ArrowCase {
  bool inPhase2;
  bool next;
  const char* leadsTo;  // a scene, or the refused level's name in the log
};

class Level10ArrowTest : public Level10Test, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Level10ArrowTest, LeadsByPhase) {
  const ArrowCase c = GetParam();
  // Opens the question with an arrow and answers yes. A failed ASSERT in here leaves only the
  // lambda, not the test.
  auto Answer = [&](bool next) {
    if (next)
      m->navigationHandler->NextArrowWasTapped();
    else
      m->navigationHandler->PrevArrowWasTapped();
    ASSERT_TRUE(RunUntil([&] { return m->navigationHandler->isDialogOpen(); }, 2));
    m->navigationHandler->DialogButtonYesWasPressed();
  };
  // Yes to the next arrow in phase one leads to phase two in the same scene, whose panel has to be
  // closed like the first one.
  if (c.inPhase2) {
    Answer(true);
    ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting(); }, 3));
    Seconds(0.5);
    TapScreen();
    Seconds(0.6);
    ASSERT_EQ(m->_currentPhase, Level10Phase::Phase2);
  }
  Answer(c.next);
  // The manager is gone with its scene: only the events are read now.
  m = nullptr;
  // Level10 was already logged when the fixture loaded it, so only a rise above this count proves
  // a new load.
  const int loads = Count(std::string("scene name=") + c.leadsTo);
  EXPECT_TRUE(RunUntil(
      [&] {
        return Count(std::string("scene name=") + c.leadsTo) > loads ||
               LogCount(std::string(c.leadsTo) + " has no") > 0;
      },
      4));
  Seconds(0.5);
}

// Next in phase one is not a case of its own because it changes the phase and not the scene. The
// phase two cases pass through it on their way.
INSTANTIATE_TEST_SUITE_P(Arrows, Level10ArrowTest,
                         ::testing::Values(ArrowCase{false, false, "Level9"},
                                           ArrowCase{true, false, "Level10"},
                                           ArrowCase{true, true, "Level11"}),
                         [](const auto& info) {
                           return std::string(info.param.inPhase2 ? "Phase2" : "Phase1") +
                                  (info.param.next ? "Next" : "Prev");
                         });

}  // namespace
}  // namespace pb
