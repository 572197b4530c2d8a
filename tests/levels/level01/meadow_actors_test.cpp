/*
 * Puppeteers the meadow's actors with simulated touches and checks what they report, where they
 * end up and which clips and animations they start. A test builds its actors inside an
 * Engine::BuildScope, lets at least one frame run, then sends Begin, Move and End at world
 * positions. Reports land as strings in a MeadowReports recorder, while audio is followed through
 * the event list that the base scene fills. Frames run at 60 a second, so the Idle counts are
 * durations: Idle(30) is half a second.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level01/level1_ladybird_audio_handler.h"
#include "levels/level01/level1_magnifying_glass_script.h"
#include "levels/level01/level1_mushroom.h"
#include "levels/level01/level1_striped_fly.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/levels/level01/meadow_fixture.h"

namespace pb {
namespace {

using ID = AudioClipID;

// The constructor's recorder serves the tests that build a glass or a fly. BuildLubka creates a
// second recorder and points reports at it, so an actor wired earlier would go on reporting to the
// first one, which the test no longer reads.
class MeadowActorsTest : public test::MeadowScene {
 public:
  MeadowActorsTest() {
    Engine::BuildScope scope(engine);
    reports = engine.CreateObject("Manager")->AddComponent<test::MeadowReports>();
  }

  // Builds a 100 by 100 trigger glass around the given point, so a touch within 50 units of it on
  // both axes picks it up.
  Level1MagnifyingGlassScript* MakeGlass(Vector2 at) {
    Level1MagnifyingGlassScript* glass;
    {
      Engine::BuildScope scope(engine);
      auto* o = engine.CreateObject("MagGlass");
      o->transform().SetPosition(Vector3(at));
      o->AddComponent<SpriteRenderer>()->sortingOrder = 4;
      auto* body = o->AddComponent<BoxCollider2D>();
      body->size = {100, 100};
      body->isTrigger = true;
      glass = o->AddComponent<Level1MagnifyingGlassScript>();
      glass->bodyCollider = body;
    }
    // The delegate is set once the scope has closed but before the first frame runs, so the glass
    // has someone to report to from its first step.
    glass->collisionDelegate = reports;
    engine.Step(kFrame);
    return glass;
  }

  // Builds a fly with its own bubble object and the recorder as its manager. The bubble must be
  // assigned before the frame below, because the mirror test reads an offset and scale that are
  // already adjusted by then.
  Level1StripedFly* MakeFly(Vector2 at) {
    Level1StripedFly* fly;
    {
      Engine::BuildScope scope(engine);
      auto* o = engine.CreateObject("StripedFly");
      o->transform().SetPosition(Vector3(at));
      o->AddComponent<MeshRenderer>();
      o->AddComponent<SkeletonAnimation>()->SetSkeletonData(test::MeadowSkeleton());
      o->AddComponent<BoxCollider2D>()->size = {80, 80};
      auto* bubbleObject = engine.CreateObject("FlyBubble");
      // A scale other than 1 lets the mirror test tell a changed sign from a scale that was simply
      // reset.
      bubbleObject->transform().SetLocalScale({0.8f, 0.8f, 1});
      auto* bubble = o->AddComponent<TextBubbleHandler>();
      bubble->bubble = bubbleObject;
      fly = o->AddComponent<Level1StripedFly>();
      fly->level1Manager = reports;
    }
    engine.Step(kFrame);
    return fly;
  }
};

// ------------------------------------------------------------------- glass

TEST_F(MeadowActorsTest, GlassTouchedAndLiftedStillReportsStartAndStop) {
  MakeGlass({0, 0});
  Begin({10, 10});
  End({10, 10});
  // The whole list is compared, so a drag report from a finger that did not move would fail here
  // too.
  EXPECT_EQ(reports->calls, (std::vector<std::string>{"start MagGlass", "stop MagGlass"}));
}

TEST_F(MeadowActorsTest, GlassDragMovesItAndReportsTheFinger) {
  auto* glass = MakeGlass({0, 0});
  Begin({10, 10});
  Move({60, 10});
  Move({110, 30});
  End({110, 30});
  EXPECT_EQ(reports->Count("start MagGlass"), 1);
  EXPECT_GE(reports->Count("drag MagGlass"), 2);
  // The reported point is the finger's, not the centre of the glass, which is at (100, 20) by now.
  EXPECT_EQ(reports->lastDragPoint, Vector2(110, 30));
  EXPECT_EQ(reports->calls.back(), "stop MagGlass");
  // The glass keeps its offset from the finger: the finger went from (10, 10) to (110, 30), a
  // shift of (100, 20), and the glass shifts from the origin by just that.
  EXPECT_EQ(glass->transform().position().xy(), Vector2(100, 20));
}

TEST_F(MeadowActorsTest, GlassReportsOverlapsWithTheOtherObject) {
  MakeGlass({0, 0});
  GameObject* lubka;
  {
    Engine::BuildScope scope(engine);
    lubka = engine.CreateObject("Lubka");
    lubka->transform().SetPosition({400, 0, 0});
    // She covers x from 350 to 450. The glass reaches 50 to each side, so at 380 it spans 330 to
    // 430 and overlaps her, while at 50 and at -100 it is well clear.
    lubka->AddComponent<BoxCollider2D>()->size = {100, 300};
  }
  Idle(2);
  Begin({0, 0});
  Move({50, 0});
  Move({380, 0});
  // Checked while the finger is still down: the overlap is reported during the drag, not at the
  // release.
  EXPECT_EQ(reports->Count("enter Lubka"), 1);
  Move({-100, 0});
  End({-100, 0});
  EXPECT_EQ(reports->Count("exit Lubka"), 1);
}

TEST_F(MeadowActorsTest, GlassWithoutItsDelegateDropsEverything) {
  auto* glass = MakeGlass({0, 0});
  // The delegate tests false once its object is gone, so the glass can notice the loss. The
  // fixture's reports is a plain pointer and must not be used after this.
  engine.Destroy(reports->gameObject());
  Idle(1);
  EXPECT_FALSE(glass->collisionDelegate);
  Begin({0, 0});
  Move({50, 0});
  End({50, 0});  // nothing to tell, nothing to crash
}

TEST_F(MeadowActorsTest, GlassPriorityAndSortingChangeOnlyWhenDifferent) {
  auto* glass = MakeGlass({0, 0});
  auto before = TouchDispatcher::subscribers();
  // 50 is the priority the glass already has, so this request must not add a second subscription.
  glass->ChangeTouchPriority(50);
  EXPECT_EQ(TouchDispatcher::subscribers().size(), before.size());
  glass->ChangeTouchPriority(-10);
  EXPECT_EQ(glass->currentTouchPriority(), -10);
  // Looks in the dispatcher itself, since the getter alone would not prove that the recognizer was
  // registered again at -10.
  bool found = false;
  for (auto& h : TouchDispatcher::subscribers())
    found |=
        h.priority == -10 && h.subscriber.get() == glass->GetComponent<DragGestureRecognizer>();
  EXPECT_TRUE(found);
  // Both values differ from the starting 4 and "Default", so the restore calls below have
  // something to undo.
  glass->ChangeSortingOrder(150);
  glass->ChangeSortingLayer("OverAll");
  glass->RestoreOriginalSortingOrder();
  glass->RestoreOriginalSortingLayer();
  glass->RestoreOriginalTouchPriority();
  EXPECT_EQ(glass->GetComponent<Renderer>()->sortingOrder, 4);
  EXPECT_EQ(glass->GetComponent<Renderer>()->sortingLayerName, "Default");
  EXPECT_EQ(glass->currentTouchPriority(), 50);
}

// --------------------------------------------------------------------- fly

TEST_F(MeadowActorsTest, FlyBuzzLinesAlternateAcrossTapsAndCarries) {
  // At 0.2 s each, a line is over well within the Idle(30) that follows each lift, so the next
  // touch finds the fly silent.
  AddAudio({ID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1, ID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_2}, 0.2f);
  auto* fly = MakeFly({0, 0});
  Begin({0, 0});
  Idle(20);  // held still for a third of a second: still a tap
  End({0, 0});
  Idle(30);
  EXPECT_EQ(CountEvents("dialog_start LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1"), 1);
  EXPECT_TRUE(reports->calls.empty());

  Begin({0, 0});
  Move({20, 0});  // a carry: reported, and it buzzes
  EXPECT_TRUE(fly->isBeingCarried());
  Move({120, 50});
  // The first 20 units only turn the touch into a carry and do not move the fly. It then follows
  // the finger from there: 120 - 20 = 100.
  EXPECT_EQ(fly->transform().position().xy(), Vector2(100, 50));
  End({120, 50});
  Idle(30);
  EXPECT_EQ(reports->Count("start StripedFly"), 1);
  EXPECT_EQ(reports->Count("stop StripedFly"), 1);
  EXPECT_EQ(CountEvents("dialog_start LEVEL1_DIALOG_STRIPED_FLY_BZZZ_2"), 1);

  // The fly was left at (100, 50), so the next tap has to land there.
  Begin({100, 50});
  End({100, 50});
  Idle(30);
  EXPECT_EQ(CountEvents("dialog_start LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1"), 2);
  EXPECT_EQ(fly->pressedLineCounter(), 3);
}

TEST_F(MeadowActorsTest, FlyTapWhileTalkingDoesNotBuzzAgain) {
  // Two seconds keep the first line running while the second tap arrives.
  AddAudio({ID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1, ID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_2}, 2);
  auto* fly = MakeFly({0, 0});
  Begin({0, 0});
  End({0, 0});
  Idle(3);
  // Without this the second tap could land on a silent fly, and the unchanged counter would prove
  // nothing.
  ASSERT_TRUE(fly->isBusyTalking());
  Begin({0, 0});
  End({0, 0});
  EXPECT_EQ(fly->pressedLineCounter(), 1);
  fly->StopBuzzing();
  Idle(3);
  EXPECT_FALSE(fly->isBusyTalking());
}

TEST_F(MeadowActorsTest, FlyCarryCutByDisabledTouchesIsNotReportedAsEnded) {
  auto* fly = MakeFly({0, 0});
  Begin({0, 0});
  Move({30, 0});
  // Touches go off in the middle of a carry. The carry has begun at x = 30 but has not moved the
  // fly yet, so the later move to 200 would show up in its position if it were still followed.
  fly->SetTouchesEnabled(false);
  Move({200, 0});
  End({200, 0});
  EXPECT_EQ(reports->Count("start StripedFly"), 1);
  EXPECT_EQ(reports->Count("stop StripedFly"), 0);
  EXPECT_EQ(fly->transform().position().x, 0);  // left where it was
  Begin({0, 0});                                // and no new touch while disabled
  EXPECT_FALSE(TouchDispatcher::isTrackingTouch());
}

TEST_F(MeadowActorsTest, FlyMirrorMovesItsBubble) {
  auto* fly = MakeFly({0, 0});
  auto* bubble = fly->GetComponent<TextBubbleHandler>();
  EXPECT_EQ(bubble->textBubbleOffset, Vector3(350, 140, 0));
  // The bubble is mirrored while the fly is not: its x scale of 0.8 has become -0.8. Flipping the
  // fly negates the x of both offset and scale and leaves y alone.
  EXPECT_FLOAT_EQ(bubble->bubble->transform().localScale().x, -0.8f);
  fly->SetFlipX(true);
  EXPECT_EQ(bubble->textBubbleOffset, Vector3(-350, 140, 0));
  EXPECT_FLOAT_EQ(bubble->bubble->transform().localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(bubble->bubble->transform().localScale().y, 0.8f);
}

// ------------------------------------------------------------------- Lubka

TEST_F(MeadowActorsTest, LubkaMirrorShiftsHerOnceAndMovesTheFlySeat) {
  BuildLubka(test::Chain(2, {0, 0}, {200, 0}));
  EXPECT_EQ(script->flyPosition(), Vector2(-150, 370));
  script->SetFlipX(true);
  // The repeat checks that mirroring depends on the state and not on the number of calls: one
  // shift gives x = 150, two would give 300. The same holds for the way back below.
  script->SetFlipX(true);
  EXPECT_EQ(LubkaAt(), Vector2(150, 0));
  EXPECT_EQ(script->flyPosition(), Vector2(300, 370));
  script->SetFlipX(false);
  script->SetFlipX(false);
  EXPECT_EQ(LubkaAt(), Vector2(0, 0));
}

TEST_F(MeadowActorsTest, LubkaIsUntouchableWhileHerLinePlays) {
  AddAudio({ID::LEVEL1_DIALOG_LUBKA_LINE_1}, 1);
  BuildLubka(test::Chain(2, {0, 0}, {200, 0}));
  // BuildLubka gives the manager to her walking behaviour only, so the script needs it here. It
  // must come after BuildLubka, which creates the recorder.
  script->level1Manager = reports;
  script->PlayAudioClip(ID::LEVEL1_DIALOG_LUBKA_LINE_1);
  Idle(3);
  EXPECT_TRUE(script->isBusy());
  EXPECT_EQ(test::CurrentAnimation(*lubka), "front_hand_up");
  Begin({0, 50});
  End({0, 50});
  EXPECT_EQ(reports->Count("LubkaWasPressed"), 0);
  script->PlayAudioClip(ID::LEVEL1_DIALOG_LUBKA_LINE_1);  // ignored while busy
  // 70 frames outlast the one-second line by several frames, so a second request that had been
  // queued instead of dropped would show up in the event count.
  Idle(70);
  EXPECT_FALSE(script->isBusy());
  EXPECT_EQ(CountEvents("dialog_start LEVEL1_DIALOG_LUBKA_LINE_1"), 1);
  EXPECT_EQ(test::CurrentAnimation(*lubka), "front_hand_down");
  Begin({0, 50});
  End({0, 50});
  EXPECT_EQ(reports->Count("LubkaWasPressed"), 1);
}

TEST_F(MeadowActorsTest, LubkaEndOfAForeignLineStillGivesHerTouchesBack) {
  BuildLubka(test::Chain(2, {0, 0}, {200, 0}));
  script->level1Manager = reports;
  // Touches are switched off by hand first, so the tap below can only get through if the end of
  // the line switches them on again, even though the line is the fly's.
  script->SetTouchesEnabled(false);
  script->StartTalkAnimation(ID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1);
  EXPECT_TRUE(script->isBusy());
  script->StopTalkAnimation(ID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1);
  Begin({0, 50});
  End({0, 50});
  EXPECT_EQ(reports->Count("LubkaWasPressed"), 1);
  // After her glass line she keeps idling with the glass, untouchable.
  script->StartTalkAnimation(ID::LEVEL1_DIALOG_LUBKA_INTERESTING_INSECT);
  script->StopTalkAnimation(ID::LEVEL1_DIALOG_LUBKA_INTERESTING_INSECT);
  EXPECT_EQ(test::CurrentAnimation(*lubka), "side_idlelooking_magnifying");
  Begin({0, 50});
  End({0, 50});
  // The count stays at 1 from the tap before, so this second tap was not reported.
  EXPECT_EQ(reports->Count("LubkaWasPressed"), 1);
}

// ---------------------------------------------------------------- mushroom

struct MushroomCase {
  // Becomes the suffix of the generated test name, so it must be unique and made of letters,
  // digits or underscores.
  const char* name;
  Vector2 moveTo;
  // How long the finger rests at moveTo before lifting; this is what makes the same path a quick
  // or a slow flick.
  int framesBeforeLift;
  bool flies;  // else glides home
};

// Combines the meadow scene with a parameter, so every case starts with a fresh engine.
class MushroomTest : public MeadowActorsTest, public ::testing::WithParamInterface<MushroomCase> {};

TEST_P(MushroomTest, ReleaseFliesOrGlidesHome) {
  const MushroomCase& c = GetParam();
  Level1Mushroom* mushroom;
  {
    Engine::BuildScope scope(engine);
    auto* o = engine.CreateObject("Mushroom");
    o->AddComponent<SpriteRenderer>()->sortingLayerName = "Default";
    o->AddComponent<BoxCollider2D>()->size = {100, 100};
    mushroom = o->AddComponent<Level1Mushroom>();
    mushroom->touchesEnabled = true;
  }
  Idle(1);
  Begin({0, 0});
  // The way is split into two moves, so the finger passes the halfway point before it reaches
  // moveTo.
  Move(c.moveTo * 0.5f);
  Move(c.moveTo);
  Idle(c.framesBeforeLift);
  End(c.moveTo);
  Idle(6);  // 0.1 s
  float y = mushroom->transform().position().y;
  if (c.flies) {
    // A thrown mushroom is still high up after 0.1 s and already back on its own layer, whereas
    // one gliding home keeps the raised layer until it arrives.
    EXPECT_GT(y, 50);
    EXPECT_EQ(mushroom->activeSortingLayer(), "Default");
  } else {
    EXPECT_LT(std::abs(y), 60);
    EXPECT_EQ(mushroom->activeSortingLayer(), "OverAll");  // back only when home
    // A further third of a second completes the glide, after which the position must be exactly
    // the start.
    Idle(20);
    EXPECT_EQ(mushroom->activeSortingLayer(), "Default");
    EXPECT_EQ(mushroom->transform().position(), Vector3(0, 0, 0));
  }
}

// The cases vary one thing at a time. 22 units without a pause is too short to fly, 100 units
// without a pause flies, and the same 100 units after a rest of 12 frames (0.2 s) glides home.
INSTANTIATE_TEST_SUITE_P(
    Cases, MushroomTest,
    ::testing::Values(MushroomCase{"ShortQuickMoveGlidesHome", {0, 22}, 0, false},
                      MushroomCase{"QuickFlickFlies", {0, 100}, 0, true},
                      MushroomCase{"SlowFlickGlidesHome", {0, 100}, 12, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeadowActorsTest, MushroomKeepsItsSortingLayerAgainstOthers) {
  Level1Mushroom* mushroom;
  {
    Engine::BuildScope scope(engine);
    auto* o = engine.CreateObject("Mushroom");
    o->AddComponent<SpriteRenderer>();
    mushroom = o->AddComponent<Level1Mushroom>();
  }
  Idle(1);
  // A layer written straight to the renderer does not last: within a frame the mushroom puts back
  // the one it holds itself.
  mushroom->GetComponent<Renderer>()->sortingLayerName = "OverAll";
  Idle(1);
  EXPECT_EQ(mushroom->GetComponent<Renderer>()->sortingLayerName, "Default");
}

// ------------------------------------------------------- ladybird handler

TEST_F(MeadowActorsTest, LadybirdHandlerTalksOnlyForListedClipsButAlwaysStops) {
  AddAudio({ID::COMMON_SFX_LADYBIRD_PANEL});
  Level1LadybirdAudioHandler* handler;
  {
    Engine::BuildScope scope(engine);
    handler = engine.CreateObject("Ladybird")->AddComponent<Level1LadybirdAudioHandler>();
    // The same clip is listed twice on purpose: when the list becomes a map, the later entry wins,
    // so the text ends up as NONE. The map is read before any frame runs, so it must be filled by
    // the time the scope closes.
    handler->audioAnimationDataList = {
        {ID::LEVEL1_DIALOG_LADYBIRD_HALLO, {TextID::LEVEL1_LADYBIRD_INTRO, true}},
        {ID::LEVEL1_DIALOG_LADYBIRD_HALLO, {TextID::NONE, false}}};
  }
  EXPECT_EQ(handler->audioAnimationData.at(ID::LEVEL1_DIALOG_LADYBIRD_HALLO).textID, TextID::NONE);
  handler->StartTalkAnimation(ID::LEVEL1_DIALOG_LADYBIRD_MEET_LUBKA);
  EXPECT_EQ(CountEvents("sfx COMMON_SFX_LADYBIRD_PANEL"), 0);
  handler->StartTalkAnimation(ID::LEVEL1_DIALOG_LADYBIRD_HALLO);
  EXPECT_EQ(CountEvents("sfx COMMON_SFX_LADYBIRD_PANEL"), 1);
  // Stopping does not look at the list: a clip that could not start the sound still ends it.
  handler->StopTalkAnimation(ID::LEVEL1_DIALOG_LADYBIRD_MEET_LUBKA);
  EXPECT_EQ(CountEvents("sfx_stop COMMON_SFX_LADYBIRD_PANEL"), 1);
}

}  // namespace
}  // namespace pb
