/*
 * Loads the Level2 scene and steps it through its three phases, checking what the manager does at
 * each passage. The fixture's constructor leaves every test in phase 1; PlayToPhase2 and
 * PlayToPhase3 carry it further, and the second builds on the first. A panel stands between phases
 * and waits for a screen tap. Tests then read the manager's fields, its running routines and the
 * log of started clips. Since the scene moves only while time is run, each action is followed by
 * Seconds or RunUntil before its effect is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "framework/dragdrop/drag_manager.h"
#include "framework/dragdrop/draggable_item.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/ui/hinting_arrow.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level02/level2_manager.h"
#include "narration/audio/audio_manager.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

using ID = AudioClipID;
using Phase = Level2Manager::Level2Phase;
constexpr double kFrame = 1.0 / 60;

// Lubka's room loaded the way the game loads it. Taps on the actors are
// reported to the manager directly; drags go through the real touch path.
class Level2ManagerTest : public test::LoadedSceneTest {
 public:
  Level2ManagerTest() {
    Load("Level2");
    m = Level2Manager::Instance();
    EXPECT_NE(m, nullptr);
  }

  // This hides the base's Drag, so the base class has to be named in the call for its
  // three-argument version to be found.
  void Drag(Vector2 from, Vector2 to) { LoadedSceneTest::Drag(from, to, 0.8); }
  // Either picture counts. The one after phase 1 is tabloMagic, while tabloNormal comes after
  // phases 2 and 3, so tests that care which panel is up check the field themselves.
  bool PanelShows() const {
    return (m->tabloMagic && m->tabloMagic->activeInHierarchy()) ||
           (m->tabloNormal && m->tabloNormal->activeInHierarchy());
  }
  // Phase 1 answered, panel 1 shown and closed.
  void PlayToPhase2() {
    // Both presses come in the same frame; the 30 s limit leaves room for both spoken lines to
    // play out before the panel. A failed ASSERT returns from this helper only, and the calling
    // test goes on.
    m->LubkaWasPressed();
    m->GrandmaWasPressed();
    ASSERT_TRUE(RunUntil([&] { return PanelShows(); }, 30));
    // A tap during the panel's opening is not counted, so the opening is waited out first.
    Seconds(0.6);
    TapScreen();
    ASSERT_TRUE(RunUntil([&] { return m->phase == Phase::Phase2; }, 2));
  }
  void PlayToPhase3() {
    PlayToPhase2();
    // The flag alone is enough to end phase 2, so no drag is needed to get here.
    m->hasFoundTheWand = true;
    ASSERT_TRUE(RunUntil([&] { return PanelShows(); }, 5));
    Seconds(0.6);
    TapScreen();
    ASSERT_TRUE(RunUntil([&] { return m->phase == Phase::Phase3; }, 2));
    Seconds(0.6);
  }

  Level2Manager* m = nullptr;
};

// The idle prompt follows the step that is still to be done: first Lubka, then, once she has been
// pressed, the grandmother. The extra 0.3 s puts each check just past the idle limit.
TEST_F(Level2ManagerTest, IdlePhase1PromptsForLubkaThenForGrandma) {
  EXPECT_TRUE(m->IsRoutineRunning("Game1"));
  for (auto& item : m->items) EXPECT_TRUE(item->IsLocked());
  EXPECT_FALSE(DragManager::Instance()->IsEnabled());
  Seconds(m->timeToConsiderIdle + 0.3);
  EXPECT_TRUE(Started("LEVEL2_DIALOG_LADYBIRD_PRESS_LUBKA"));

  m->LubkaWasPressed();
  EXPECT_TRUE(RunUntil([&] { return Started("LEVEL2_DIALOG_LUBKA_MOON_QUESTION"); }, 1));
  // The idle count waits for Lubka's question to end.
  EXPECT_TRUE(RunUntil([&] { return m->_hasLubkaFinishedTalking; }, 20));
  Seconds(m->timeToConsiderIdle + 0.3);
  EXPECT_TRUE(Started("LEVEL2_DIALOG_LADYBIRD_PRESS_GRANDMA"));
  // The prompt only points at the grandmother; her own line must still wait for her press.
  EXPECT_FALSE(Started("LEVEL2_DIALOG_GRANDMA_LINE"));
}

// Pressing the grandmother first is remembered, not lost. Nothing is heard from her until Lubka
// has been pressed and has finished, and no second press is needed.
TEST_F(Level2ManagerTest, EarlyGrandmaTapQueuesHerLineBehindLubkasQuestion) {
  m->GrandmaWasPressed();
  Seconds(0.5);
  EXPECT_FALSE(Started("LEVEL2_DIALOG_GRANDMA_LINE"));
  m->LubkaWasPressed();
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL2_DIALOG_GRANDMA_LINE"); }, 30));
  // Lubka's question was not cut: it ended before the grandmother began.
  EXPECT_TRUE(m->_hasLubkaFinishedTalking);
  EXPECT_TRUE(RunUntil([&] { return m->IsRoutineRunning("Game2"); }, 30));
  // Two actors were pressed, yet the story tap is logged once.
  EXPECT_EQ(LogCount("story tap"), 1);
}

TEST_F(Level2ManagerTest, PanelOneClosesOnlyOnATapAfterItsOpening) {
  m->LubkaWasPressed();
  m->GrandmaWasPressed();
  ASSERT_TRUE(RunUntil([&] { return m->IsRoutineRunning("Game2"); }, 30));
  // The panel already takes touches here, so the next tap has to be ignored because of its timing.
  ASSERT_TRUE(m->fadePanelPressGR()->touchesEnabled);
  TapScreen();  // during the opening: not counted
  Seconds(0.6);
  EXPECT_TRUE(m->tabloMagic->activeInHierarchy());
  EXPECT_TRUE(m->_isTransitioning);
  // Next during a panel does nothing.
  m->NextLevelButtonWasTapped();
  EXPECT_FALSE(m->IsRoutineRunning("GoToNextLevel"));

  TapScreen();
  ASSERT_TRUE(RunUntil([&] { return m->phase == Phase::Phase2; }, 2));
  EXPECT_FALSE(m->tabloMagic->activeInHierarchy());
  EXPECT_FALSE(m->fadePanelPressGR()->touchesEnabled);
  EXPECT_FALSE(m->_isTransitioning);
  EXPECT_TRUE(DragManager::Instance()->IsEnabled());
  // Dragging is on in phase 2, but the room's items keep their own locks, which leaves the wand
  // free and the tidying for phase 3.
  EXPECT_FALSE(m->itemMagicWand->IsLocked());
  for (auto& item : m->items) EXPECT_TRUE(item->IsLocked());
  // The two Lubka objects take turns: the one of phase 1 goes off as the one on the bed comes on.
  EXPECT_FALSE(m->liubkaSochi->activeInHierarchy());
  EXPECT_TRUE(m->liubkaOnBed->activeInHierarchy());
  // The narrator's tap now replays panel 1.
  m->ShowHelp();
  EXPECT_TRUE(RunUntil([&] { return m->tabloMagic->activeInHierarchy(); }, 2));
}

TEST_F(Level2ManagerTest, TidyingEveryItemEndsWithPanel3AndLeavesForLevel3) {
  PlayToPhase3();
  for (auto& item : m->items) EXPECT_FALSE(item->IsLocked());
  for (auto& item : m->items) {
    // The drop is reported straight to the manager without a drag, so the test sets the item's
    // lock itself first.
    item->SetIsLocked(true);
    m->DraggableItemWasDroppedOnCorrectSpot(*item);
  }
  EXPECT_TRUE(m->_unlockedItems.empty());
  ASSERT_TRUE(RunUntil([&] { return m->tabloNormal->activeInHierarchy(); }, 3));
  Seconds(0.6);
  TapScreen();
  // After the last panel closes there is nothing left for the narrator's tap to replay.
  EXPECT_FALSE(m->helpAction);
  EXPECT_TRUE(RunUntil([&] { return engine.sceneName() == "Level3"; }, 4));
}

// Through the real touch path: the wand given to Lubka ends phase 2, and the
// last item may be one she takes to play with.
TEST_F(Level2ManagerTest, WandOnLubkaEndsPhase2AndCardsOnHerPlaceTheLastItem) {
  PlayToPhase2();
  Drag(At("magicWand"), At("Liubka"));
  EXPECT_TRUE(m->hasFoundTheWand);
  EXPECT_FALSE(m->itemMagicWand->gameObject()->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return m->tabloNormal->activeInHierarchy(); }, 3));
  Seconds(0.6);
  TapScreen();
  ASSERT_TRUE(RunUntil([&] { return m->phase == Phase::Phase3; }, 2));
  Seconds(4);  // the camera shows the room and comes back

  Drag(At("Book"), At("Shelf"));
  Seconds(0.6);
  Drag(At("Bear"), At("ToyBox"));
  Seconds(0.6);
  // Two right drops leave one item, so the cards given to Lubka next must empty the list and bring
  // the congratulation.
  EXPECT_EQ(m->_unlockedItems.size(), 1u);
  Drag(At("Karti"), At("Liubka"));
  EXPECT_TRUE(m->_unlockedItems.empty());
  EXPECT_TRUE(RunUntil([&] { return Started("LEVEL2_DIALOG_LADYBIRD_CONGRATZ"); }, 2));
}

TEST_F(Level2ManagerTest, EncouragementsAndHintArrowsComeAfter15SecondsWithoutARightDrop) {
  PlayToPhase3();
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL2_DIALOG_LADYBIRD_TIDY_ENCOURAGEMENT_1"); }, 17));
  EXPECT_EQ(m->_ladybirdTidyRoomEncouragementCounter, 1u);
  // One arrow on any item is enough, and items without a HintingArrow are skipped.
  bool arrowShown = false;
  for (auto& item : m->items)
    if (auto* arrow = item->GetComponent<HintingArrow>()) arrowShown |= !arrow->segments().empty();
  EXPECT_TRUE(arrowShown);
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL2_DIALOG_LADYBIRD_TIDY_ENCOURAGEMENT_2"); }, 40));
}

TEST_F(Level2ManagerTest, AReplayedPanelHoldsTheEncouragementAndItsCount) {
  PlayToPhase3();
  m->ShowHelp();
  ASSERT_TRUE(RunUntil([&] { return PanelShows(); }, 2));
  // 20 s is longer than the 15 s after which the first encouragement would come, so its silence is
  // due to the panel.
  Seconds(20);
  EXPECT_FALSE(Started("LEVEL2_DIALOG_LADYBIRD_TIDY_ENCOURAGEMENT_1"));
  EXPECT_EQ(m->_ladybirdTidyRoomEncouragementCounter, 0u);
  TapScreen();
  // The first one heard is the first one, whatever the panel held back.
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL2_DIALOG_LADYBIRD_TIDY_ENCOURAGEMENT_1"); }, 20));
  EXPECT_FALSE(Started("LEVEL2_DIALOG_LADYBIRD_TIDY_ENCOURAGEMENT_2"));
  EXPECT_EQ(m->_ladybirdTidyRoomEncouragementCounter, 1u);
}

TEST_F(Level2ManagerTest, PrevInPhase3ShowsPanel1AgainAndResetsTheRoom) {
  PlayToPhase3();
  auto& first = m->items.front();
  Vector3 home = first->transform().position();
  // The item is moved, locked and reported as placed, so the reset has a position and an entry in
  // the list to put back.
  first->transform().SetPosition(home + Vector3(300, 200, 0));
  first->SetIsLocked(true);
  m->DraggableItemWasDroppedOnCorrectSpot(*first);

  m->PrevLevelButtonWasTapped();
  // Going back from phase 3 passes through panel 1 again, and phase 2 starts only once that panel
  // is closed.
  ASSERT_TRUE(RunUntil([&] { return m->tabloMagic->activeInHierarchy(); }, 3));
  Seconds(0.6);
  TapScreen();
  ASSERT_TRUE(RunUntil([&] { return m->phase == Phase::Phase2; }, 2));
  EXPECT_EQ(first->transform().position(), home);
  EXPECT_EQ(m->_unlockedItems.size(), m->items.size());
  EXPECT_TRUE(m->itemMagicWand->gameObject()->activeSelf());
  EXPECT_FALSE(m->hasFoundTheWand);
}

TEST_F(Level2ManagerTest, PrevInPhase2GoesBackToPhase1BehindAWhiteFade) {
  PlayToPhase2();
  m->PrevLevelButtonWasTapped();
  ASSERT_TRUE(RunUntil([&] { return m->IsRoutineRunning("Game1"); }, 2));
  EXPECT_EQ(m->phase, Phase::Phase1);
  // The routine of phase 2 must be gone, or two phases would run side by side.
  EXPECT_FALSE(m->IsRoutineRunning("Game2"));
  EXPECT_TRUE(m->liubkaSochi->activeInHierarchy());
  EXPECT_FALSE(DragManager::Instance()->IsEnabled());
  Seconds(1);
  EXPECT_LT(m->fadePanelOpacity, 0.05f);
}

}  // namespace
}  // namespace pb
