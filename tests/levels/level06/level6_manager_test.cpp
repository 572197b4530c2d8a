/*
 * Plays the whole level 6 scene through its manager, by taps, drags and the level arrows, and
 * checks that the story reaches the right phase. Most of what happens is read from the log: a
 * panel, a sound or a line counts as shown or started when its text appears there. Panels hold the
 * story up until they are tapped away, so the helpers wait for a panel, close it and wait for the
 * manager to move on. The later tests take lines and scene objects away and check that the story
 * still gets to its next step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/scenes/level06/level6_scene.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene_registry.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level06/level6_china.h"
#include "levels/level06/level6_dadizi_head.h"
#include "levels/level06/level6_envelope_dadizi.h"
#include "levels/level06/level6_mailman.h"
#include "levels/level06/level6_manager.h"
#include "levels/level06/level6_ufo.h"
#include "narration/audio/audio_manager.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb::test {
namespace {

using A = AudioClipID;

// The places beside the road where the scene sends each mover off.
const Vector2 kMailmanOff{900, -700}, kUfoOff{-800, 390}, kChinaOff{800, -680};

class Level6Test : public LoadedSceneTest {
 public:
  // The manager exists only once the scene is loaded, so the pointer is fetched after that.
  explicit Level6Test(const char* scene = "Level6") {
    Load(scene);
    m = Level6Manager::Instance();
  }

  template <class T>
  T* Actor(const char* path) {
    // The second argument lets the search find inactive objects too. The result is null both when
    // the object is gone and when it lacks the component.
    GameObject* o = engine.FindPath(path, true);
    return o ? o->GetComponent<T>() : nullptr;
  }
  int Shown(const std::string& text) const { return Count(" action=show text=" + text); }
  // Waits for the panel showing `text`, lets it settle and taps it away.
  bool ClosePanel(const std::string& text) {
    // The log keeps old entries, so a panel counts as new only when it has been shown more often
    // than it was closed here. The second LEVEL6_SCREEN_1 needs a count of 2 against 1 closed; an
    // unknown text starts at 0.
    if (!RunUntil([&] { return Shown(text) > closed_[text]; }, 10)) return false;
    ++closed_[text];
    Seconds(0.2);
    TapScreen();
    return RunUntil([&] { return !m->isPanelWaiting(); }, 2);
  }
  bool JumpToPhase3() {
    m->NextLevelButtonWasTapped();
    return ClosePanel("LEVEL6_SCREEN_1") &&
           RunUntil([&] { return m->currentPhase() == Level6Phase::Phase3; }, 2);
  }
  bool PutLetterInBag() {
    Seconds(0.3);
    // The slow drag gives the bag time to grow, so that the letter is let go over the enlarged
    // bag.
    Drag(At("EnvelopeDadizi"), {-260, -80}, 1);
    return ClosePanel("LEVEL6_SCREEN_2");
  }
  // From where the mover stands, by the finger, to `place`.
  void SendOff(const char* path, Vector2 place) {
    GameObject* o = engine.FindPath(path);
    // The finger may touch the mover away from its origin, and that offset is kept. If the touch
    // is 10 units right of the origin, the finger ends 10 units right of `place` and the mover
    // itself lands on it.
    Vector2 from = At(path);
    Drag(from, from + place - o->transform().position().xy(), 0.5);
  }
  bool PlayToPhase2() {
    Seconds(1.5);
    Tap(At("Dadizi"));
    Seconds(0.2);
    Tap(At("Worm"));
    // The sign's sound marks the end of the talk that the two taps set off. The tap on the sign
    // comes a while after it, and that tap leads to phase 2.
    if (!RunUntil([&] { return Count("sfx clip=LEVEL6_SFX_SIGN") > 0; }, 20)) return false;
    Seconds(2.7);
    Tap(At("Sign"));
    return RunUntil([&] { return m->currentPhase() == Level6Phase::Phase2; }, 5);
  }
  Vector3 Position(const char* path) { return engine.FindPath(path, true)->transform().position(); }

  Level6Manager* m = nullptr;
  std::map<std::string, int> closed_;
};

// ---------------------------------------------------------------- arrows

TEST_F(Level6Test, NextInPhaseOneJumpsToTheLetterWithTheTrafficInPlace) {
  Seconds(0.5);
  m->NextLevelButtonWasTapped();
  ASSERT_TRUE(RunUntil([&] { return m->currentPhase() == Level6Phase::Phase3; }, 1));
  // A frame for the destroyed objects of phase 1 to leave the scene before they are looked up.
  Frames(1);
  EXPECT_EQ(engine.FindPath("Dadizi", true), nullptr);
  EXPECT_EQ(engine.FindPath("Worm", true), nullptr);
  EXPECT_EQ(engine.FindPath("Sign", true), nullptr);
  EXPECT_LT(Vector3::Distance(Position("Phase2/Mailman"), {33, -391, 0}), 1e-3f);
  EXPECT_LT(Vector3::Distance(Position("Phase2/Ufo"), {557, 545, 0}), 1e-3f);
  EXPECT_LT(Vector3::Distance(Position("Phase2/China"), {-790, -558, 0}), 1e-3f);
  for (const char* letter : {"EnvelopeDadizi", "EnvelopeRandom", "EnvelopeOctopus"})
    EXPECT_TRUE(engine.FindPath(letter, true)->activeSelf()) << letter;
  // At the basket: on its bone, or on the mailman where the bone is missing.
  Vector3 basket = Actor<Level6EnvelopeDadizi>("EnvelopeDadizi")->BasketPosition();
  // Wide enough for both places the letter may ride at; the next check then ties the letter to the
  // one in use.
  EXPECT_LT(Vector2::Distance(basket.xy(), {33, -391}), 300);
  EXPECT_LT(Vector2::Distance(Position("EnvelopeDadizi").xy(), basket.xy()), 1);
}

TEST_F(Level6Test, ALetterHeldAtTheBasketMissesTheGrownBagAndFliesBack) {
  ASSERT_TRUE(JumpToPhase3());
  Seconds(0.5);
  const Vector2 basket = At("EnvelopeDadizi");
  // Fed by hand because the finger must stay still: the hold lets the bag grow, and the release
  // happens at the basket, outside the grown bag.
  engine.input().FeedTouchBegan(1, Pixel(basket));
  Seconds(0.5);  // the bag has grown to its full size meanwhile
  engine.input().FeedTouchEnded(1, Pixel(basket));
  Seconds(1);
  EXPECT_FALSE(m->isEnvelopeDadiziInBag());
  EXPECT_EQ(m->currentPhase(), Level6Phase::Phase3);
  EXPECT_LT(Vector2::Distance(At("EnvelopeDadizi"),
                              Actor<Level6EnvelopeDadizi>("EnvelopeDadizi")->BasketPosition().xy()),
            1);
}

TEST_F(Level6Test, PrevInPhaseFourBringsTheLettersBackAndTheLetterOut) {
  ASSERT_TRUE(JumpToPhase3());
  m->NextLevelButtonWasTapped();
  ASSERT_TRUE(ClosePanel("LEVEL6_SCREEN_2"));
  ASSERT_EQ(m->currentPhase(), Level6Phase::Phase4);
  EXPECT_TRUE(m->isEnvelopeDadiziInBag());
  EXPECT_FALSE(engine.FindPath("EnvelopeDadizi", true)->activeSelf());

  m->PrevLevelButtonWasTapped();
  // The same panel as on the first jump, shown a second time, so ClosePanel waits for a new entry
  // and is not content with the old one.
  ASSERT_TRUE(ClosePanel("LEVEL6_SCREEN_1"));
  EXPECT_EQ(m->currentPhase(), Level6Phase::Phase3);
  EXPECT_FALSE(m->isEnvelopeDadiziInBag());
  for (const char* letter : {"EnvelopeDadizi", "EnvelopeRandom", "EnvelopeOctopus"})
    EXPECT_TRUE(engine.FindPath(letter, true)->activeSelf()) << letter;
  // The letter goes in again, and the road follows.
  ASSERT_TRUE(PutLetterInBag());
  EXPECT_EQ(m->currentPhase(), Level6Phase::Phase4);
}

TEST_F(Level6Test, PrevInPhaseThreeStartsTheSceneAgain) {
  ASSERT_TRUE(JumpToPhase3());
  m->PrevLevelButtonWasTapped();
  // The first entry comes from the fixture's own load, the second from the restart.
  EXPECT_TRUE(RunUntil([&] { return Count("scene name=Level6") == 2; }, 3));
}

TEST_F(Level6Test, PrevInPhaseOneLeavesForLevelFiveOrStaysWhenItCannotLoad) {
  Seconds(0.5);
  m->PrevLevelButtonWasTapped();
  ASSERT_TRUE(RunUntil(
      [&] { return Count("scene name=Level5") > 0 || LogCount("[LeaveFor] scene 'Level5'") > 0; },
      3));
  // `m` was taken from the level 6 scene, so it is not used once that scene has been left.
  if (Count("scene name=Level5") > 0) return;
  // Refused: the arrows still work.
  m->NextLevelButtonWasTapped();
  EXPECT_TRUE(ClosePanel("LEVEL6_SCREEN_1"));
}

// ------------------------------------------------------------------ the head

TEST_F(Level6Test, HeadSaysLineOneThenHidesAndSaysLineTwoInTurn) {
  ASSERT_TRUE(JumpToPhase3());
  auto* head = Actor<Level6DadiziHead>("Phase2/DadiziHead");
  const float restY = head->transform().position().y;
  // The counts are totals since the scene began, not per tap. A step that hides must therefore
  // leave both of them as they were.
  struct Step {
    const char* what;
    int headOne, headTwo;
    bool hides;
  };
  const Step steps[] = {{"first tap: line 1", 1, 0, false},
                        {"second: hides", 1, 0, true},
                        {"third: line 2", 1, 1, false},
                        {"fourth: hides", 1, 1, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    ASSERT_TRUE(RunUntil([&] { return !head->isBusy; }, 8));
    Tap(At("Phase2/DadiziHead"));
    Seconds(0.8);
    // The space after the name ends it, so a longer clip name with the same beginning would not be
    // counted.
    EXPECT_EQ(Count("dialog_start clip=LEVEL6_DIALOG_DADIZI_HEAD_1 "), s.headOne);
    EXPECT_EQ(Count("dialog_start clip=LEVEL6_DIALOG_DADIZI_HEAD_2 "), s.headTwo);
    EXPECT_EQ(head->transform().position().y > restY + 400, s.hides);
    if (s.hides) {
      // Deaf until 3.2 s into the hide, then it answers while still sliding down.
      Seconds(2.2);
      // About 3 s into the hide, just short of the 3.2 s at which the head listens again. The
      // ignored press must not advance the counter, or the order of line and hide would slip; 0.3
      // s later the head is free.
      const int counter = m->dadiziHeadActionCounter();
      m->DadiziHeadWasPressed();
      EXPECT_EQ(m->dadiziHeadActionCounter(), counter);
      Seconds(0.3);
      EXPECT_FALSE(head->isBusy);
      EXPECT_GT(head->transform().position().y, restY + 1);
    }
  }
}

TEST_F(Level6Test, HeadHiddenAgainWhileItSlidesBackReturnsToItsPlace) {
  ASSERT_TRUE(JumpToPhase3());
  m->NextLevelButtonWasTapped();
  ASSERT_TRUE(ClosePanel("LEVEL6_SCREEN_2"));
  SendOff("Phase2/Mailman", kMailmanOff);  // from now on every tap after the first hides
  auto* head = Actor<Level6DadiziHead>("Phase2/DadiziHead");
  // Taken from the head's remembered place. If a hide took the head's current position for its
  // place instead, each hide begun during the slide would leave it higher than before.
  const Vector3 place = head->onScreenPosition();
  m->DadiziHeadWasPressed();  // line 1
  ASSERT_TRUE(RunUntil([&] { return Count("dialog_end clip=LEVEL6_DIALOG_DADIZI_HEAD_1 ") > 0; }, 6));
  // The first hide starts from rest, the other three during the slide back, so an error that adds
  // up has three chances to show.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(RunUntil([&] { return !head->isBusy; }, 8));
    // 3.2 s into the last hide: it still slides back down.
    if (i > 0) {
      EXPECT_GT(head->transform().position().y, place.y + 1) << "hide " << i;
    }
    m->DadiziHeadWasPressed();
    Frames(1);
    ASSERT_TRUE(head->isBusy);
  }
  // Long enough for the last hide to run out, slide included, since no press interrupts it.
  Seconds(6);
  EXPECT_LT(Vector3::Distance(head->transform().position(), place), 1);
}

TEST_F(Level6Test, RoadIsClearOnlyWhenAllThreeAreGoneAndTheHeadThenHides) {
  ASSERT_TRUE(JumpToPhase3());
  m->NextLevelButtonWasTapped();
  ASSERT_TRUE(ClosePanel("LEVEL6_SCREEN_2"));
  auto* head = Actor<Level6DadiziHead>("Phase2/DadiziHead");
  m->DadiziHeadWasPressed();  // line 1
  ASSERT_TRUE(RunUntil([&] { return Count("dialog_end clip=LEVEL6_DIALOG_DADIZI_HEAD_1 ") > 0; }, 5));

  SendOff("Phase2/Mailman", kMailmanOff);
  EXPECT_TRUE(Actor<Level6Mailman>("Phase2/Mailman")->movedAway());
  // A third-tap line 2 turns into a hide once traffic has left.
  m->DadiziHeadWasPressed();
  Seconds(0.5);
  EXPECT_TRUE(head->isBusy);
  EXPECT_EQ(Count("dialog_start clip=LEVEL6_DIALOG_DADIZI_HEAD_2 "), 0);

  SendOff("Phase2/Ufo", kUfoOff);
  Seconds(2);
  // Two of the three movers are gone, and the two seconds give a panel shown too early the time to
  // appear.
  EXPECT_EQ(Shown("LEVEL6_SCREEN_FINAL"), 0);
  SendOff("Phase2/China", kChinaOff);
  EXPECT_TRUE(RunUntil([&] { return Shown("LEVEL6_SCREEN_FINAL") == 1; }, 3));
}

// ------------------------------------------------ lines that never finish

TEST_F(Level6Test, WormLineDroppedFromItsQueueStillLetsTheStoryOn) {
  Seconds(1.5);
  Tap(At("Dadizi"));
  Seconds(0.2);
  Tap(At("Worm"));  // queued behind Dadizi's line
  Seconds(0.2);
  // The navigation question's High line clears the Medium queue.
  m->navigationHandler->NextArrowWasTapped();
  Seconds(0.6);
  m->navigationHandler->DialogButtonNoWasPressed();
  // Shows that the worm's line really was dropped; had it played, the story would go on in the
  // usual way and the next check would prove nothing.
  EXPECT_EQ(Count("dialog_start clip=LEVEL6_DIALOG_WORM "), 0);
  EXPECT_TRUE(RunUntil([&] { return Started("LEVEL6_DIALOG_LADYBIRD_INTRO_PART_1"); }, 5));
}

TEST_F(Level6Test, MailmanLineRefusedStillBringsTheBagPanel) {
  ASSERT_TRUE(PlayToPhase2());
  Seconds(3);
  Tap(At("Phase2/DadiziHead"));
  ASSERT_TRUE(RunUntil([&] { return Count("dialog_end clip=LEVEL6_DIALOG_DADIZI_HEAD_1 ") > 0; }, 6));
  // The narrator still talks when the mailman is tapped: his Medium line is refused.
  m->NarratorSays({.clips = {A::LEVEL6_DIALOG_LADYBIRD_CONGRATS}});
  Frames(2);
  Tap(At("Phase2/Mailman"));
  Seconds(0.5);
  // Confirms the refusal. The panel that follows must then come without the end of a line that
  // never started.
  EXPECT_EQ(Count("dialog_start clip=LEVEL6_DIALOG_MAILMAN_1 "), 0);
  EXPECT_TRUE(RunUntil([&] { return Shown("LEVEL6_SCREEN_1") == 1; }, 5));
}

TEST_F(Level6Test, ArrowJumpJustAfterTheMailmanRunsPhaseThreeOnce) {
  ASSERT_TRUE(PlayToPhase2());
  Seconds(3);
  // Tapped before the head, the mailman is forgotten.
  Tap(At("Phase2/Mailman"));
  Tap(At("Phase2/DadiziHead"));
  ASSERT_TRUE(RunUntil([&] { return Count("dialog_end clip=LEVEL6_DIALOG_DADIZI_HEAD_1 ") > 0; }, 6));
  Seconds(1);
  // A whole second after the head's line, the early tap on the mailman has still brought nothing.
  // He has to be tapped again.
  EXPECT_FALSE(Started("LEVEL6_DIALOG_MAILMAN_1"));
  Tap(At("Phase2/Mailman"));
  ASSERT_TRUE(RunUntil([&] { return Count("dialog_end clip=LEVEL6_DIALOG_MAILMAN_1 ") > 0; }, 8));
  // Inside the half second before phase 2 starts phase 3 itself.
  Seconds(0.2);
  m->NextLevelButtonWasTapped();
  ASSERT_TRUE(ClosePanel("LEVEL6_SCREEN_1"));
  // Earlier steps may have played this sound already, so the count is taken here and compared
  // later. If phase 2 also started a phase 3 of its own beside the one from the arrow, the letter
  // could end two of them.
  const int gameEnds = Count("sfx clip=COMMON_SFX_GAME_END ");
  ASSERT_TRUE(PutLetterInBag());
  EXPECT_EQ(Count("sfx clip=COMMON_SFX_GAME_END "), gameEnds + 1) << "one phase 3 ended";
}

TEST_F(Level6Test, ChinaAnswersAgainWhenItsCupLineWasDropped) {
  ASSERT_TRUE(JumpToPhase3());
  auto* china = Actor<Level6China>("Phase2/China");
  china->OnPress();
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL6_DIALOG_CHINA_TEAPOT"); }, 2));
  EXPECT_TRUE(china->isBusyAnimating());
  // A Medium line stops the teapot and drops the queued cup line.
  AudioManager::Instance()->PlayDialog(A::LEVEL6_DIALOG_WORM, 0.5f, nullptr, nullptr,
                                       AudioDialogPriority::Medium, false);
  // A few frames for the dropped line to be noticed. China must then be free again, though the
  // line it was waiting for never started.
  Frames(4);
  EXPECT_FALSE(Started("LEVEL6_DIALOG_CHINA_CUP"));
  EXPECT_FALSE(china->isBusyAnimating());
}

// ------------------------------------------------ missing scene objects

class Level6SparseTest : public Level6Test {
 public:
  static void BuildWithoutSome(Engine& e) {
    BuildLevel6Scene(e);
    auto* manager = e.FindPath("Level6Manager")->GetComponent<Level6Manager>();
    e.Destroy(e.FindPath("Phase2/Ufo", true));
    e.Destroy(e.FindPath("Phase2/Bag", true));
    e.Destroy(e.FindPath("EnvelopeOctopus", true));
    // The manager's pointers are cleared along with the objects, so it sees them as absent and
    // does not reach for destroyed ones.
    manager->ufo = nullptr;
    manager->bag = nullptr;
    manager->envelopeOctopus = nullptr;
    // Without its skeleton the mailman has no basket bone.
    e.FindPath("Phase2/Mailman", true)->GetComponent<SkeletonAnimation>()->skeletonDataPath =
        "Level6/Animations/missing";
  }
  // Called while the argument for the base constructor is worked out, so the scene has its name in
  // the registry before that constructor loads it.
  static const char* Register() {
    SceneRegistry::RegisterScene("Level6Sparse", BuildWithoutSome);
    return "Level6Sparse";
  }
  Level6SparseTest() : Level6Test(Register()) {}
  // Takes the name out again, so the registry is left for the next test as it was found.
  ~Level6SparseTest() override { SceneRegistry::UnregisterScene("Level6Sparse"); }
};

TEST_F(Level6SparseTest, PlaysOnWithoutTheUfoTheBagAndTheBasketBone) {
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(JumpToPhase3());
  // The letter rides on the mailman himself; with no bag a drop only flies it back.
  Seconds(0.5);
  EXPECT_LT(Vector2::Distance(Position("EnvelopeDadizi").xy(), Position("Phase2/Mailman").xy()), 1);
  // The same drop point that puts the letter in the bag in the full scene; here it must leave the
  // phase unchanged.
  Drag(At("EnvelopeDadizi"), {-260, -80}, 0.5);
  Seconds(1);
  EXPECT_EQ(m->currentPhase(), Level6Phase::Phase3);
  m->NextLevelButtonWasTapped();
  ASSERT_TRUE(ClosePanel("LEVEL6_SCREEN_2"));
  // With no ufo in the scene, the road must count as clear once these two have left.
  SendOff("Phase2/Mailman", kMailmanOff);
  SendOff("Phase2/China", kChinaOff);
  EXPECT_TRUE(RunUntil([&] { return Shown("LEVEL6_SCREEN_FINAL") == 1; }, 3));
  // The missing bone is met again when the letter flies back after the drop, yet the message may
  // appear just once.
  EXPECT_EQ(LogCount("to follow; the letter follows the mailman"), 1) << "logged once";
}

}  // namespace
}  // namespace pb::test
