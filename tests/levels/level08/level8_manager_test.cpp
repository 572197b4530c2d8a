#include "levels/level08/level8_manager.h"

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level06/level6_bag.h"
#include "levels/level08/level8_bird.h"
#include "levels/level08/level8_dadizi.h"
#include "levels/level08/level8_dadizi_bag_object.h"
#include "levels/level08/level8_flying_actors.h"
#include "levels/level08/level8_stones.h"
#include "narration/audio/audio_manager.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb::test {
namespace {

using ID = AudioClipID;
using Phase = Level8Manager::Level8Phase;

// The square loaded the way the game loads it. Reports of the actors go to
// the manager directly; panels are closed by a tap on the screen.
class Level8ManagerTest : public LoadedSceneTest {
 public:
  Level8ManagerTest() {
    Load("Level8");
    GameObject* o = engine.FindPath("Level8Manager");
    m = o ? o->GetComponent<Level8Manager>() : nullptr;
    EXPECT_NE(m, nullptr);
  }

  GameObject* Find(const char* path) { return engine.FindPath(path); }
  template <class T>
  T* Get(const char* path) {
    GameObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  void ClosePanel() {
    ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting(); }, 3));
    Seconds(0.6);
    TapScreen();
    Seconds(0.5);
  }
  // Arrows go to the manager as the navigation handler calls them.
  void Next() {
    m->NextLevelButtonWasTapped();
    Frames(2);
  }
  void Prev() {
    m->PrevLevelButtonWasTapped();
    Frames(2);
  }
  // Skips ahead with the next arrow, closing each phase's panel.
  void SkipTo(Phase phase) {
    while (m->_currentPhase != phase) {
      Next();
      ASSERT_TRUE(RunUntil([&] { return !m->_isTransitioning; }, 3));
      ClosePanel();
    }
  }

  // The toaster's drag recognizers that are alive, and those subscribed.
  std::pair<int, int> ToasterDrags() {
    GameObject* toaster = m->toaster.get();
    int alive = int(toaster->GetComponents<DragGestureRecognizer>().size());
    int subscribed = 0;
    for (const TouchHandler& h : TouchDispatcher::subscribers())
      if (auto* d = dynamic_cast<DragGestureRecognizer*>(h.subscriber.get()))
        subscribed += d->gameObject() == toaster;
    return {alive, subscribed};
  }

  Level8Manager* m = nullptr;
};

TEST_F(Level8ManagerTest, ArrowsByPhaseAndTheToastersOneDragAlongTheWayBack) {
  EXPECT_EQ(m->_currentPhase, Phase::Phase1);
  SkipTo(Phase::Phase2);
  EXPECT_EQ(ToasterDrags(), std::make_pair(0, 0));
  SkipTo(Phase::Phase3);
  EXPECT_EQ(ToasterDrags(), std::make_pair(1, 1));
  SkipTo(Phase::Phase4);
  EXPECT_EQ(ToasterDrags(), std::make_pair(0, 0));
  EXPECT_FALSE(m->toaster->activeSelf());
  Prev();  // back to phase 3
  ClosePanel();
  EXPECT_EQ(m->_currentPhase, Phase::Phase3);
  EXPECT_EQ(ToasterDrags(), std::make_pair(1, 1));
  Prev();  // back to phase 2
  ClosePanel();
  EXPECT_EQ(m->_currentPhase, Phase::Phase2);
  EXPECT_EQ(ToasterDrags(), std::make_pair(0, 0));

  // The toaster is found again through its own item, not pulled to the middle.
  auto* field = Get<Level8Stones>("stonesHolder");
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& fo : field->field().flights())
          if (fo->gameObject() == m->toaster.get() && fo->transform().localScale().x > 0.5f)
            return std::abs(fo->transform().position().x) < 900;
        return false;
      },
      30));
  Tap(At("stonesHolder/Toaster"));
  EXPECT_TRUE(m->_wasToasterFound);

  // The previous arrow of phase 2 reloads the level.
  ASSERT_TRUE(RunUntil([&] { return m->_currentPhase == Phase::Phase3; }, 5));
  ClosePanel();
  Prev();
  ClosePanel();
  Prev();
  EXPECT_TRUE(RunUntil([&] { return Count("scene name=Level8") == 2; }, 3));
}

TEST_F(Level8ManagerTest, ReportsByPhase) {
  auto* toasterItem = Get<Level8Item>("stonesHolder/Toaster");
  auto* wrongItem = Get<Level8Item>("stonesHolder/Cog");
  auto* rock = Get<Level8Rock>("stonesHolder/Rock1");
  auto* dadizi = Get<Level8Dadizi>("Dadizi");
  auto* bird = Get<Level8Bird>("Bird");
  ASSERT_TRUE(toasterItem && wrongItem && rock && dadizi && bird);

  // Phase 1: items are not judged; rocks and Dadizi answer.
  m->Level8StonesItemWasPressed(*toasterItem);
  EXPECT_FALSE(m->_wasToasterFound);
  m->Level8StonesRockWasPressed(*rock);
  Frames(2);
  EXPECT_TRUE(Started("LEVEL8_DIALOG_STONE_1"));
  m->Level8DadiziWasPressed(*dadizi);
  Frames(2);
  EXPECT_TRUE(Started("LEVEL8_DIALOG_DADIZI_BUT_HOW_1"));

  SkipTo(Phase::Phase2);
  m->Level8StonesItemWasPressed(*wrongItem);
  Frames(2);
  EXPECT_TRUE(bird->isFlying());
  EXPECT_FALSE(m->_wasToasterFound);
  m->Level8StonesItemDragEnded(*wrongItem);  // a wrong item dropped: nothing
  EXPECT_FALSE(m->_wasToasterFound);
  m->Level8DadiziWasPressed(*dadizi);  // her lines go on in turn
  Frames(2);
  EXPECT_TRUE(Started("LEVEL8_DIALOG_DADIZI_BUT_HOW_2"));
  m->Level8StonesItemDragEnded(*toasterItem);  // dragging the toaster finds it
  EXPECT_TRUE(m->_wasToasterFound);

  ASSERT_TRUE(RunUntil([&] { return m->_currentPhase == Phase::Phase3; }, 5));
  m->_wasToasterFound = false;
  m->Level8StonesItemWasPressed(*toasterItem);
  EXPECT_FALSE(m->_wasToasterFound);
  SkipTo(Phase::Phase4);
  const int before = Count("LEVEL8_DIALOG_DADIZI_BUT_HOW");
  m->Level8DadiziWasPressed(*dadizi);
  Frames(2);
  EXPECT_TRUE(m->_wasDadiziPressed);
  EXPECT_EQ(Count("LEVEL8_DIALOG_DADIZI_BUT_HOW"), before);
}

// The found toaster flies to the middle at 2500 units a second over the
// backdrop, and the bag phase follows half a second after it arrives.
TEST_F(Level8ManagerTest, TheFoundToasterFliesToTheMiddleAtItsSpeed) {
  SkipTo(Phase::Phase2);
  GameObject* toaster = m->toaster.get();
  auto* field = Get<Level8Stones>("stonesHolder");
  field->StopStonesFull(false);
  toaster->transform().SetPosition({750, 0, 0});  // 0.3 s from the middle
  toaster->transform().SetLocalScale({1, 1, 1});
  m->Level8StonesItemWasPressed(*toaster->GetComponent<Level8Item>());
  ASSERT_TRUE(RunUntil([&] { return m->toasterBackground->activeSelf(); }, 0.2));
  Frames(1);
  const float x0 = toaster->transform().position().x;
  Seconds(0.1);
  EXPECT_NEAR(x0 - toaster->transform().position().x, 250, 1);
  Seconds(x0 / 2500 - 0.1 + 2.0 / 60);
  EXPECT_EQ(toaster->transform().position(), Vector3(0, 0, 0));
  EXPECT_EQ(m->_currentPhase, Phase::Phase2);
  EXPECT_TRUE(RunUntil([&] { return m->_currentPhase == Phase::Phase3; }, 1));
}

// The encouragement comes every 7 s, also while the panel is up; a refused
// one is asked for again at every look until it is taken.
TEST_F(Level8ManagerTest, TheEncouragementIsRetriedAfterARefusal) {
  SkipTo(Phase::Phase3);
  const char* kLine = "LEVEL8_DIALOG_LADYBIRD_PUT_TOASTER_IN_BAG_ENCOURAGEMENT";
  auto* audio = AudioManager::Instance();
  // A long High line holds the audio past the first 7 s.
  const ID hold[] = {ID::LEVEL8_DIALOG_LADYBIRD_INTRO, ID::LEVEL8_DIALOG_LADYBIRD_INTRO,
                     ID::LEVEL8_DIALOG_LADYBIRD_INTRO};
  const float pauses[] = {0, 0};
  audio->PlayDialog(hold, pauses, 0.5f, nullptr, nullptr, AudioDialogPriority::High, true);
  const double introEnds = 3 * audio->GetDurationForClipID(ID::LEVEL8_DIALOG_LADYBIRD_INTRO);
  ASSERT_GT(introEnds, 7.5);
  Seconds(7.5);
  EXPECT_FALSE(Started(kLine));
  EXPECT_TRUE(RunUntil([&] { return Started(kLine); }, introEnds));
  Seconds(6);
  EXPECT_EQ(Count(std::string("dialog_start clip=") + kLine), 1);
  Seconds(4);
  EXPECT_EQ(Count(std::string("dialog_start clip=") + kLine), 2);
}

TEST_F(Level8ManagerTest, DadizisBagGivesFourThingsThenTheArrowGlowsAndTheNarratorAsksToGoOn) {
  SkipTo(Phase::Phase4);
  auto* dadizi = Get<Level8Dadizi>("Dadizi");
  // Taps on her bag before she has it out pull nothing.
  m->Level8DadiziBagWasPressed(*dadizi);
  Seconds(1);
  EXPECT_EQ(dadizi->numberOfPulledOutObjects, 0);
  m->Level8DadiziWasPressed(*dadizi);
  Seconds(1);
  m->Level8DadiziBagWasPressed(*dadizi);  // before the bag has come out
  Seconds(1.5);
  EXPECT_EQ(dadizi->numberOfPulledOutObjects, 0);

  m->Level8DadiziBagWasPressed(*dadizi);  // the necklace
  Seconds(0.2);
  EXPECT_EQ(dadizi->numberOfPulledOutObjects, 1);
  Seconds(1.5);
  m->Level8DadiziNecklaceWasPressed(*dadizi);  // 1.7 s after: not yet
  Frames(2);
  EXPECT_FALSE(m->_isBirdOnItsWayToNecklace);
  Seconds(1);
  m->Level8DadiziNecklaceWasPressed(*dadizi);
  Frames(2);
  EXPECT_TRUE(m->_isBirdOnItsWayToNecklace);
  EXPECT_FALSE(Started("LEVEL8_DIALOG_LADYBIRD_DADIZI_PULLS_OUT"));

  for (int thing = 1; thing <= 3; ++thing) {
    m->Level8DadiziBagWasPressed(*dadizi);
    Seconds(2.5);
    EXPECT_EQ(dadizi->numberOfPulledOutObjects, thing + 1);
    EXPECT_TRUE(m->dadiziBagObjects[size_t(thing)]->gameObject()->activeSelf());
  }
  EXPECT_TRUE(m->_didDadiziPullOutAllItems);
  EXPECT_TRUE(m->navigationHandler->isActivityComplete);
  Seconds(3.8);
  EXPECT_FALSE(m->navigationHandler->isGlowing());
  Seconds(0.4);
  EXPECT_TRUE(m->navigationHandler->isGlowing());
  EXPECT_TRUE(RunUntil([&] { return Started("COMMON_DIALOG_LADYBIRD_CONTINUE"); }, 3.2));
}

// Leaving the last phase while the bird flies to the necklace clears its
// errand and leaves it off screen; the necklace can send it again later.
TEST_F(Level8ManagerTest, TheBirdsErrandStoppedByThePreviousArrowCanRunAgain) {
  SkipTo(Phase::Phase4);
  auto* dadizi = Get<Level8Dadizi>("Dadizi");
  m->Level8DadiziWasPressed(*dadizi);
  Seconds(2.5);
  m->Level8DadiziBagWasPressed(*dadizi);
  Seconds(2.6);
  m->Level8DadiziNecklaceWasPressed(*dadizi);
  Seconds(0.5);
  ASSERT_TRUE(m->_isBirdOnItsWayToNecklace);
  Prev();
  ClosePanel();
  EXPECT_FALSE(m->_isBirdOnItsWayToNecklace);
  Seconds(2);
  GameObject* bird = Find("Bird");
  EXPECT_GE(bird->transform().position().x, 1400);  // out of view, and stays there

  SkipTo(Phase::Phase4);
  m->Level8DadiziWasPressed(*dadizi);
  Seconds(2.5);
  m->Level8DadiziBagWasPressed(*dadizi);
  Seconds(2.6);
  m->Level8DadiziNecklaceWasPressed(*dadizi);
  Frames(2);
  EXPECT_TRUE(m->_isBirdOnItsWayToNecklace);
}

TEST_F(Level8ManagerTest, TheCrowdBubbleMovesOnAcrossRestartsAndItsTextStartsAgain) {
  SkipTo(Phase::Phase2);
  auto* crowd = m->crowdTextBubbleHandler.get();
  auto place = [&] { return crowd->holderBubble->transform().position(); };
  Seconds(5.2);
  EXPECT_EQ(place(), Vector3(479, 426, 0));
  Seconds(5);
  EXPECT_EQ(place(), Vector3(-48, 524, 0));
  m->StopRoutine("ShowCrowdTextBubbles");
  m->StartRoutine("ShowCrowdTextBubbles");
  Seconds(5.1);
  EXPECT_EQ(place(), Vector3(550, -214, 0));
  EXPECT_EQ(Count("text=LEVEL8_STONES_ALL_1 lang=en shown=true"), 2);
}

// A toaster dropped far off the screen misses the bag and comes back to the
// middle; the child can try again at once.
TEST_F(Level8ManagerTest, AToasterDraggedOffScreenComesBackToTheMiddle) {
  SkipTo(Phase::Phase3);
  GameObject* toaster = m->toaster.get();
  Drag({0, 0}, {1500, 900});
  Seconds(1.5);
  EXPECT_EQ(toaster->transform().position(), Vector3(0, 0, 0));
  EXPECT_FALSE(m->_isToasterInBag);
  Drag({0, 0}, {-260, -223});
  EXPECT_TRUE(RunUntil([&] { return m->_currentPhase == Phase::Phase4; }, 3));
}

// Scene data that lost the bird and a thing of Dadizi's bag: each is named
// once, and the level still plays to its end.
TEST_F(Level8ManagerTest, AMissingBirdAndBagThingAreSkipped) {
  engine.Destroy(Find("Bird"));
  engine.Destroy(m->dadiziBagObjects[2]->gameObject());
  Frames(1);
  SkipTo(Phase::Phase2);
  m->Level8StonesItemWasPressed(*Get<Level8Item>("stonesHolder/Cog"));
  SkipTo(Phase::Phase4);
  auto* dadizi = Get<Level8Dadizi>("Dadizi");
  m->Level8DadiziWasPressed(*dadizi);
  Seconds(2.5);
  for (int pull = 0; pull < 4; ++pull) {
    m->Level8DadiziBagWasPressed(*dadizi);
    Seconds(2.6);
    if (pull == 0) m->Level8DadiziNecklaceWasPressed(*dadizi);
  }
  EXPECT_TRUE(m->_didDadiziPullOutAllItems);
  EXPECT_EQ(LogCount("has no thing in slot 2"), 1);
}

// An introduction refused by the audio (a question line plays) leaves the
// narrator silent without her bubble, and the scene goes on to the sign.
TEST_F(Level8ManagerTest, ARefusedIntroductionNeitherTalksNorHoldsTheSceneUp) {
  auto* audio = AudioManager::Instance();
  audio->PlayDialog(ID::COMMON_DIALOG_NAVIGATION_GO_BACKWARD_QUESTION, 0.3f, nullptr, nullptr,
                    AudioDialogPriority::High, true);
  Frames(2);
  Tap(At("Ladybird"));
  Seconds(0.5);
  EXPECT_FALSE(Started("LEVEL8_DIALOG_LADYBIRD_INTRO"));
  EXPECT_EQ(Count("text=LEVEL8_LADYBIRD_INTRO lang=en shown=true"), 0);
  EXPECT_TRUE(RunUntil([&] { return m->_didLadybirdFinishSayingIntro; }, 1));
  Seconds(0.5);
  Tap(At("Sign"));
  Frames(2);
  EXPECT_TRUE(m->_wasSignPressed);
}

}  // namespace
}  // namespace pb::test
