/*
 * Checks how Lubka and the grandmother in the second level react to taps, tickles and dropped
 * items. Lubka is shown by two skeletons: the one on the bed, and a second one that appears for
 * laughing and for playing with an item, and much of the checking is about which of them is
 * visible. The fixtures build on each other: the bed fixture creates both skeletons, audio and a
 * recorder, and the target fixture adds a drop target that uses them. Many tests call the handlers
 * directly instead of sending touches, then step the engine so that audio and animation can
 * follow.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/dragdrop/draggable_item.h"
#include "framework/dragdrop/drop_target.h"
#include "framework/dragdrop/move_around_behaviour.h"
#include "levels/level02/level2_grandmother_script.h"
#include "levels/level02/level2_liubka_animations_scripts.h"
#include "levels/level02/level2_liubka_make_magic_behaviour.h"
#include "levels/level02/level2_liubka_on_bed_script.h"
#include "levels/level02/level2_liubka_on_touch_behaviour.h"
#include "levels/level02/level2_liubka_sochi_script.h"
#include "levels/level02/level2_liubka_target_behaviour.h"
#include "tests/engine/core/test_support.h"
#include "tests/levels/level02/room_fixture.h"

namespace pb::test::level2 {
namespace {

using ID = AudioClipID;
using Draggable::DraggableItem;
using Draggable::DropTarget;

// True only for a subscriber registered at priority 50; one found at another priority counts as
// not subscribed. The first match decides.
bool Subscribed(ITouchSubscriber* s) {
  for (auto& h : TouchDispatcher::subscribers())
    if (h.subscriber.get() == s) return h.priority == 50;
  return false;
}

// Standing Lubka and the grandmother: a tap reports, and only while active.
TEST_F(Level2RoomScene, TappedActorsReportOnlyWhileActive) {
  AddReports();
  GameObject* sochi = SkeletonObject("LiubkaSochi");
  // The two actors are 200 wide and 600 apart, covering x from -400 to -200 and from 200 to 400,
  // so a tap on one cannot reach the other.
  sochi->transform().SetPosition({-300, 0, 0});
  sochi->AddComponent<BoxCollider2D>()->size = {200, 400};
  auto* lubka = sochi->AddComponent<LiubkaSochiScript>();
  GameObject* granny = SkeletonObject("Grandmother");
  granny->transform().SetPosition({300, 0, 0});
  granny->AddComponent<BoxCollider2D>()->size = {200, 400};
  auto* grandmother = granny->AddComponent<GrandmotherScript>();
  lubka->level2Manager = reports;
  grandmother->level2Manager = reports;
  engine.Step(kFrame);

  Begin({-300, 0});
  End({-300, 0});
  Begin({300, 0});
  End({300, 0});
  EXPECT_EQ(reports->calls, (std::vector<std::string>{"LubkaWasPressed", "GrandmaWasPressed"}));

  sochi->SetActive(false);
  // Checked without a frame in between: deactivating the object takes its recognizer out of the
  // dispatcher at once.
  EXPECT_FALSE(Subscribed(lubka->pressGR()));
  EXPECT_TRUE(Subscribed(grandmother->pressGR()));
  Begin({-300, 0});
  End({-300, 0});
  // Still the two earlier reports, so the tap on the hidden actor was not passed on.
  EXPECT_EQ(reports->calls.size(), 2u);
  sochi->SetActive(true);
  EXPECT_TRUE(Subscribed(lubka->pressGR()));

  // The manager gone: a tap is dropped, and says so.
  engine.Destroy(reports->gameObject());
  engine.Step(kFrame);
  {
    // Opened just for this tap, so an earlier message cannot satisfy the check.
    test::LogCapture log;
    Begin({300, 0});
    End({300, 0});
    EXPECT_TRUE(log.Contains("GrandmotherScript on \"Grandmother\" has no manager to report to"));
  }

  grandmother->PlayTalk();
  EXPECT_EQ(TrackZero(*granny), "taking_the_book");
  // The talk loop waits behind the one-time opening animation instead of replacing it.
  EXPECT_EQ(Queued(*granny), "talking");
  grandmother->FreezeAnimation();
  // Freezing stops the animation's clock and keeps the current pose; the track itself is not
  // cleared.
  EXPECT_EQ(grandmother->skeleton->timeScale, 0);
  grandmother->UnfreezeAnimation();
  EXPECT_EQ(grandmother->skeleton->timeScale, 1);
}

// Lubka on the bed with her second skeleton hidden. The recorder has to exist before it is
// assigned to her, and PlayIdle gives each test the same starting animation.
class Level2LubkaOnBedTest : public Level2RoomScene {
 public:
  void SetUp() override {
    AddReports();
    AddAudio({ID::LEVEL2_DIALOG_LUBKA_HIHI, ID::LEVEL2_DIALOG_LADYBIRD_TIDY_ROOM});
    second = SkeletonObject("LubkaAnimations");
    animations = second->AddComponent<LiubkaAnimationsScripts>();
    // Starts hidden, so a test that finds it active knows that a laugh or an item brought it up.
    second->SetActive(false);
    bed = SkeletonObject("LiubkaOnBed");
    lubka = bed->AddComponent<LiubkaOnBedScript>();
    lubka->lubkaAnimations = animations;
    lubka->level2Manager = reports;
    engine.Step(kFrame);
    lubka->PlayIdle();
  }
  void Tickle() {
    // Calls the drag handler directly and runs a frame, so the laugh request can reach the audio
    // manager. Tap runs no frame, so its effect is checked immediately.
    lubka->DragMoved(*bed->GetComponent<DragAndPressGestureRecognizer>(), *bed);
    engine.Step(kFrame);
  }
  void Tap() {
    lubka->PressWasRecognized(*bed->GetComponent<DragAndPressGestureRecognizer>(), *bed);
  }
  // During a laugh the bed object stays active and only its renderer goes off, so activeSelf would
  // not show the difference.
  bool OwnRendererOn() { return bed->GetComponent<MeshRenderer>()->enabled(); }

  GameObject* bed = nullptr;
  GameObject* second = nullptr;
  LiubkaOnBedScript* lubka = nullptr;
  LiubkaAnimationsScripts* animations = nullptr;
};

TEST_F(Level2LubkaOnBedTest, TickleLaughsOnceShowsTheSecondSkeletonAndReportsOnlyTheFirstTime) {
  Tickle();
  engine.Step(kFrame);
  const AudioItem* laugh = audio->currentAudioItem();
  ASSERT_NE(laugh, nullptr);
  EXPECT_EQ(laugh->clipIDs.front(), ID::LEVEL2_DIALOG_LUBKA_HIHI);
  EXPECT_TRUE(lubka->isLaughing());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(TrackZero(*second), "laugh");
  EXPECT_FALSE(OwnRendererOn());

  // Tickled again while laughing: the laugh is not asked for again; a tap
  // while she laughs does nothing.
  Tickle();
  // Compares the item itself, not its clip: a second request for the same laugh would have
  // produced another item.
  EXPECT_EQ(audio->currentAudioItem(), laugh);
  Tap();
  // Waving would have replaced "idle", so this shows that the tap was ignored.
  EXPECT_EQ(TrackZero(*bed), "idle");
  EXPECT_EQ(reports->calls, std::vector<std::string>{"LubkaWasTickled"});

  // Long enough for the laugh to end, which swaps the skeletons back.
  Run(1.2);
  EXPECT_FALSE(lubka->isLaughing());
  EXPECT_FALSE(second->activeSelf());
  EXPECT_TRUE(OwnRendererOn());
  Tap();
  EXPECT_EQ(TrackZero(*bed), "waving");
  EXPECT_EQ(Queued(*bed), "idle");

  // Once she holds the wand she laughs and waves with it.
  lubka->PlayTakeWand();
  Tickle();
  engine.Step(kFrame);
  EXPECT_EQ(TrackZero(*second), "laugh_stick");
  // Still one report, although this is the third tickle.
  EXPECT_EQ(reports->calls.size(), 1u);
  Run(1.2);
  EXPECT_EQ(TrackZero(*bed), "idle_stick");
  Tap();
  EXPECT_EQ(Queued(*bed), "idle_stick");
}

TEST_F(Level2LubkaOnBedTest, TickleDuringAnotherDialogAsksForTheLaughAtLowPriority) {
  audio->PlayDialog(ID::LEVEL2_DIALOG_LADYBIRD_TIDY_ROOM, 0.5f, nullptr, nullptr,
                    AudioDialogPriority::Medium, true);
  // Gets the other line going before the tickle, so the two priorities really meet.
  engine.Step(kFrame);
  Tickle();
  engine.Step(kFrame);
  // A Medium line outranks her Low laugh: the audio manager keeps it.
  ASSERT_NE(audio->currentAudioItem(), nullptr);
  EXPECT_EQ(audio->currentAudioItem()->clipIDs.front(), ID::LEVEL2_DIALOG_LADYBIRD_TIDY_ROOM);
  EXPECT_FALSE(lubka->isLaughing());
  // The tickle is reported even though the laugh was refused; the report does not depend on the
  // audio.
  EXPECT_EQ(reports->calls, std::vector<std::string>{"LubkaWasTickled"});
}

TEST_F(Level2LubkaOnBedTest, WandCarryRaisesAndLowersTheWandWithSparkles) {
  GameObject* item = engine.CreateObject("Book");
  auto* magic = item->AddComponent<LiubkaMakeMagicBehaviour>();
  magic->level2Manager = reports;
  engine.Step(kFrame);
  // The item's behaviour only tells the manager. The recorder does not pass anything on, so her
  // own animations are started by hand further down. Both ways of missing a target lead to the
  // same report.
  magic->OnDragStart();
  magic->OnDragEndedNotOnTarget();
  magic->OnDragEndNotCompatible();
  EXPECT_EQ(reports->calls,
            (std::vector<std::string>{"LiubkaMakeMagic", "LiubkaIdleStick", "LiubkaIdleStick"}));
  lubka->PlayMakeMagic();
  EXPECT_EQ(TrackZero(*bed), "stick_up");
  EXPECT_EQ(Queued(*bed), "make_magic");
  lubka->PlayIdleStick();
  EXPECT_EQ(TrackZero(*bed), "stick_down");
  EXPECT_EQ(Queued(*bed), "idle_stick");
}

TEST_F(Level2LubkaOnBedTest, TapOnATiedItemLaughsOrNowAndThenWaves) {
  GameObject* item = engine.CreateObject("Pillow");
  auto* touch = item->AddComponent<LiubkaOnTouchBehaviour>();
  touch->liubkaOnBed = bed->GetComponent<SkeletonAnimation>();
  // A fixed seed makes the 200 draws, and so the number of waves, the same on every run.
  Random::InitState(7);
  int waves = 0;
  for (int i = 0; i < 200; ++i) {
    // Back to idle before each touch, because a touch during another animation does nothing.
    lubka->PlayIdle();
    touch->OnTouch({});
    std::string now = TrackZero(*bed);
    ASSERT_TRUE(now == "laugh" || now == "waving") << now;
    EXPECT_EQ(Queued(*bed), "idle");
    waves += now == "waving";
  }
  // The bounds accept 16 to 69 waves in 200, about 8 to 35 percent: they check that waving is the
  // rarer answer without fixing its exact odds.
  EXPECT_GT(waves, 15);
  EXPECT_LT(waves, 70);

  lubka->PlayTakeWand();
  // Gives the taking animation time to finish, since the touch is answered from "idle_stick".
  Run(0.6);
  ASSERT_EQ(TrackZero(*bed), "idle_stick");
  touch->OnTouch({});
  EXPECT_EQ(TrackZero(*bed), "laugh_stick");
  EXPECT_EQ(Queued(*bed), "idle_stick");
  // Any other animation: nothing.
  touch->OnTouch({});
  EXPECT_EQ(TrackZero(*bed), "laugh_stick");
}

// Adds the drop target to the bed scene. The base SetUp must run first, because the behaviour is
// handed the bed, the second skeleton and the recorder it creates.
class Level2LubkaTargetTest : public Level2LubkaOnBedTest {
 public:
  void SetUp() override {
    Level2LubkaOnBedTest::SetUp();
    GameObject* t = engine.CreateObject("Liubka");
    target = t->AddComponent<DropTarget>();
    target->targetName = "Liubka";
    behaviour = t->AddComponent<LiubkaTargetBehaviour>();
    behaviour->liubkaOnBed = bed;
    behaviour->liubkaAnimations = animations;
    behaviour->level2Manager = reports;
    engine.Step(kFrame);
  }
  // The items built here differ only in their name, so the name decides how she reacts to a drop.
  DraggableItem* Item(const std::string& name) {
    GameObject* o = engine.CreateObject(name);
    // Set before the first frame; this is the place to which a returned item is expected to go
    // back.
    o->transform().SetPosition({100, 50, 0});
    o->AddComponent<SpriteRenderer>();
    o->AddComponent<MoveAroundBehaviour>();
    auto* item = o->AddComponent<DraggableItem>();
    engine.Step(kFrame);
    return item;
  }
  DropTarget* target = nullptr;
  LiubkaTargetBehaviour* behaviour = nullptr;
};

TEST_F(Level2LubkaTargetTest, TheWandIsTakenAtOnce) {
  DraggableItem* wand = Item("magicWand");
  behaviour->OnDropped(*wand);
  EXPECT_FALSE(wand->gameObject()->activeSelf());
  EXPECT_TRUE(lubka->hasWand());
  EXPECT_EQ(TrackZero(*bed), "get_stick");
  EXPECT_EQ(Queued(*bed), "idle_stick");
  EXPECT_EQ(reports->calls, std::vector<std::string>{"WandWasFound"});
  // Unlike the cards, the wand does not occupy her: the target stays open and the bed skeleton
  // stays visible.
  EXPECT_TRUE(target->IsEnabled());
  EXPECT_TRUE(bed->activeSelf());
}

TEST_F(Level2LubkaTargetTest, CardsArePlayedWithForFiveSecondsThenHandedBackUnlocked) {
  DraggableItem* cards = Item("Karti");
  cards->transform().SetPosition({400, 0, 0});  // where it was dropped
  // Locked beforehand, so the unlocked state after the return must come from the handing back.
  cards->SetIsLocked(true);
  behaviour->OnDropped(*cards);
  EXPECT_FALSE(target->IsEnabled());
  EXPECT_FALSE(cards->gameObject()->activeSelf());
  EXPECT_FALSE(bed->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(TrackZero(*second), "cards");
  EXPECT_EQ(behaviour->lastItemDropped.get(), cards);

  // Checks just before and just after the five seconds: at 4.9 s she still holds the cards, at 5.1
  // s they are back.
  Run(4.9);
  EXPECT_FALSE(target->IsEnabled());
  Run(0.2);
  EXPECT_TRUE(target->IsEnabled());
  EXPECT_TRUE(cards->gameObject()->activeSelf());
  EXPECT_FALSE(cards->IsLocked());
  EXPECT_TRUE(bed->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(behaviour->lastItemDropped.get(), nullptr);
  Run(1);
  // The item has travelled from the drop point at x = 400 to the x = 100 where Item() created it.
  EXPECT_NEAR(cards->transform().position().x, 100, 1e-3);
}

// Her laugh ending while she plays cards must not hide the cards: she would
// vanish from the room until they are handed back.
TEST_F(Level2LubkaTargetTest, LaughEndingWhileSheHoldsAnItemKeepsHerShown) {
  Tickle();
  engine.Step(kFrame);
  ASSERT_TRUE(lubka->isLaughing());
  // Item() runs a frame of its own, which is short enough for the laugh to be still going when the
  // cards arrive.
  DraggableItem* cards = Item("Karti");
  behaviour->OnDropped(*cards);
  Run(1.2);  // the laugh is over
  EXPECT_FALSE(lubka->isLaughing());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(TrackZero(*second), "cards");
  // Together with the 1.2 s above this makes 5.2 s, just past the time she keeps an item.
  Run(4);
  EXPECT_TRUE(bed->activeSelf());
  // The laugh had switched this renderer off, so an active bed object alone would not prove that
  // she can be seen.
  EXPECT_TRUE(OwnRendererOn());
  EXPECT_FALSE(second->activeSelf());
}

TEST_F(Level2LubkaTargetTest, AnItemDestroyedWhileSheHoldsItIsSkippedOnReturn) {
  DraggableItem* player = Item("mp3playerSkeleton");
  behaviour->OnDropped(*player);
  EXPECT_EQ(TrackZero(*second), "music");
  // The item goes away during the five seconds. The return must still open the target and bring
  // her back to the bed, with no item left to hand over.
  engine.Destroy(player->gameObject());
  Run(5.2);
  EXPECT_TRUE(target->IsEnabled());
  EXPECT_TRUE(bed->activeSelf());
  EXPECT_FALSE(second->activeSelf());

  // Anything else dropped on her changes nothing.
  DraggableItem* ball = Item("Ball");
  behaviour->OnDropped(*ball);
  // An item she has no use for stays visible and does not close the target.
  EXPECT_TRUE(ball->gameObject()->activeSelf());
  EXPECT_TRUE(target->IsEnabled());
  EXPECT_EQ(behaviour->lastItemDropped.get(), nullptr);
}

}  // namespace
}  // namespace pb::test::level2
