/*
 * Tests the level 7 actors one at a time: Dadizi, the UFO, the bee and the panel with the moving
 * symbol. Each scene class builds its actor in the constructor, under a build scope, so that
 * delegates, subtitles and positions are set before the actor wakes. The tests then speak, drag or
 * fly the actor and look at its animation track, position and sound at chosen times. Those times
 * depend on the skeleton durations in the fixture and on the actors' own speeds, so changing
 * either means checking the waits again.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "levels/level07/level7_bee.h"
#include "levels/level07/level7_dadizi.h"
#include "levels/level07/level7_panel_with_ogi.h"
#include "levels/level07/level7_ufo.h"
#include "narration/text/lang_manager.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/levels/level07/level7_actor_fixture.h"

namespace pb::test::level7 {
namespace {

using A = AudioClipID;

constexpr Vector2 kDadiziAt{-600, -100};

class DadiziScene : public Level7ActorScene {
 public:
  DadiziScene() {
    Engine::BuildScope scope(engine);
    GameObject* o = Actor("Dadizi", kDadiziAt, {200, 300}, &Level7Skeleton());
    // An order other than the dragged one, 70, so that its return after the flight can be seen.
    o->GetComponent<MeshRenderer>()->sortingOrder = 5;
    bubble = AddSubtitles(*o);
    dadizi = o->AddComponent<Level7Dadizi>();
    dadizi->eventsDelegate = reports;
  }
  // The line now playing, stopped so the next one starts at once.
  void Restart() {
    // Stopping the line is what hides the bubble; the frame after it lets that take effect before
    // the next line is asked for.
    audio->StopCurrentDialog();
    Idle(1);
  }
  MeshRenderer* renderer() const { return dadizi->GetComponent<MeshRenderer>(); }

  Level7Dadizi* dadizi = nullptr;
  TextBubbleHandler* bubble = nullptr;
};

TEST_F(DadiziScene, SaysHerShortLinesInTurnWithSubtitleAndAnimation) {
  // Three lines in rotation: the fourth request must bring back the first.
  const A expected[] = {A::LEVEL7_DIALOG_DADIZI_RANDOM_1, A::LEVEL7_DIALOG_DADIZI_RANDOM_2,
                        A::LEVEL7_DIALOG_DADIZI_RANDOM_3, A::LEVEL7_DIALOG_DADIZI_RANDOM_1};
  for (A line : expected) {
    dadizi->PlayRandom();
    Idle(1);
    ASSERT_TRUE(Speaking(line)) << ToString(line);
    EXPECT_EQ(TrackZero(*dadizi->gameObject()), "idle");
    EXPECT_TRUE(bubble->isCurrentlyShowingBubble());
    Restart();
    EXPECT_FALSE(bubble->isCurrentlyShowingBubble());
  }
  dadizi->PlayExclamation();
  Idle(1);
  EXPECT_TRUE(Speaking(A::LEVEL7_DIALOG_DADIZI_EXCLAMATION));
  EXPECT_EQ(bubble->bubbleText->text,
            LangManager::GetTextFor(TextID::LEVEL7_DADIZI_EXCLAMATION));
}

TEST_F(DadiziScene, KeepsLookingAtTheUfoAfterNotUnderstandingIt) {
  // No sound is needed: the end of a line is reported by hand, and the line's id decides the
  // animation. Not understanding keeps "look_ufo", the traffic line goes back to "idle".
  dadizi->PlayLookUfo();
  dadizi->StopTalkAnimation(A::LEVEL7_DIALOG_DADIZI_DONT_UNDERSTAND);
  EXPECT_EQ(TrackZero(*dadizi->gameObject()), "look_ufo");
  dadizi->StopTalkAnimation(A::LEVEL7_DIALOG_DADIZI_TRAFFIC);
  EXPECT_EQ(TrackZero(*dadizi->gameObject()), "idle");
}

TEST_F(DadiziScene, TapIsReportedAndADragSpringsBackToHerPlace) {
  Tap(kDadiziAt);
  EXPECT_EQ(reports->last(), "DadiziPressed Dadizi");

  // Cleared so that the empty list after the release proves a drag reports nothing, not even a
  // press.
  reports->calls.clear();
  Begin(kDadiziAt);
  for (int i = 1; i <= 5; ++i) Move(kDadiziAt + Vector2{100.0f * i, 60.0f * i});
  EXPECT_EQ(dadizi->transform().position(), Vector3(kDadiziAt + Vector2{500, 300}));
  EXPECT_EQ(renderer()->sortingLayerName, "OverAll");
  EXPECT_EQ(renderer()->sortingOrder, 70);
  End(kDadiziAt + Vector2{500, 300});
  EXPECT_TRUE(reports->calls.empty());
  // The way home is the root of 500² + 300², about 583 units, or 0.28 s of flight; half a second
  // leaves room to land.
  Run(0.5);  // 583 units at 2100 a second
  EXPECT_EQ(dadizi->transform().position(), Vector3(kDadiziAt));
  EXPECT_EQ(renderer()->sortingLayerName, "Default");
  EXPECT_EQ(renderer()->sortingOrder, 5);
}

constexpr Vector2 kUfoAt{300, 300};

class UfoScene : public Level7ActorScene {
 public:
  UfoScene() {
    Engine::BuildScope scope(engine);
    GameObject* o = Actor("Ufo", kUfoAt, {300, 200}, &Level7Skeleton());
    o->GetComponent<MeshRenderer>()->sortingOrder = 8;
    ufo = o->AddComponent<Level7Ufo>();
    ufo->eventsDelegate = reports;
    ufo->textBubble = engine.CreateObject("Symbols");
    // Far enough from the starting place to tell which of the two the UFO flies back to.
    ufo->positionWithMicroscope = {600, 100, 0};
  }
  Level7Ufo* ufo = nullptr;
};

TEST_F(UfoScene, DraggedAwayFliesBackToItsLastPlace) {
  Idle(1);
  EXPECT_FALSE(ufo->textBubble->activeSelf());
  // Moving here also makes this the place a drag returns to, so the flight below must end at (600,
  // 100) and not at the starting place.
  ufo->RelocateToPositionWithMicroscope();
  Begin({600, 100});
  for (int i = 1; i <= 5; ++i) Move({600.0f - 100 * i, 100});
  EXPECT_EQ(ufo->GetComponent<MeshRenderer>()->sortingOrder, 55);
  End({100, 100});
  // 500 units take about 0.32 s.
  Run(0.4);  // 500 units at 1550 a second
  EXPECT_EQ(ufo->transform().localPosition(), Vector3(600, 100, 0));
  EXPECT_EQ(ufo->GetComponent<MeshRenderer>()->sortingOrder, 8);
  ufo->RelocateToInitialPosition();
  EXPECT_EQ(ufo->originalPosition(), Vector3(kUfoAt));
  Tap(kUfoAt);
  EXPECT_EQ(reports->last(), "UfoPressed Ufo");
}

TEST_F(UfoScene, SpeaksWithItsHumAndThrow) {
  // The UFO is passed as the speaker, and that alone must start its hum, the chest sound and the
  // throwing animation.
  audio->PlayDialog(A::LEVEL7_DIALOG_UFO_LINE, 0.5f, nullptr, ufo, AudioDialogPriority::Medium,
                    false);
  Idle(1);
  EXPECT_TRUE(audio->IsSoundEffectPlaying(A::LEVEL7_SFX_UFO));
  EXPECT_TRUE(audio->IsSoundEffectPlaying(A::LEVEL7_SFX_CHEST));
  EXPECT_EQ(TrackZero(*ufo->gameObject()), "throwing");
  // Just past the 0.8 s of "throwing", so the next animation must have taken over.
  Run(0.9);
  EXPECT_EQ(TrackZero(*ufo->gameObject()), "throwing_speaks");
  audio->StopCurrentDialog();
  // No frame runs after the stop, so the change to "throwing_idle" has to happen within it.
  EXPECT_EQ(TrackZero(*ufo->gameObject()), "throwing_idle");
}

class BeeScene : public Level7ActorScene {
 public:
  BeeScene() {
    Engine::BuildScope scope(engine);
    GameObject* o = Actor("Bee", Level7Bee::kOffScreenStart, {100, 100}, &Level7Skeleton());
    AddSubtitles(*o);
    bee = o->AddComponent<Level7Bee>();
  }
  Vector3 At() const { return bee->transform().position(); }
  Level7Bee* bee = nullptr;
};

TEST_F(BeeScene, FliesAcrossAndSaysWhatTheLatestAnswerAsked) {
  bee->SayCorrect();
  Run(0.5);
  // A second request in mid-flight must replace the line without starting the flight again.
  bee->SayWrong();  // during the flight: only what it will say changes
  EXPECT_EQ(bee->dialogToSay(), A::LEVEL7_DIALOG_BEE_WRONG_1);
  // 1.4 s into the flight, when the bee is within 20 units of its speaking point and has begun its
  // line.
  Run(0.9);  // at the speaking point, on its way out again
  EXPECT_LT(Vector3::Distance(At(), Level7Bee::kSpeakingPoint), 20);
  EXPECT_TRUE(Speaking(A::LEVEL7_DIALOG_BEE_WRONG_1));
  EXPECT_EQ(TrackZero(*bee->gameObject()), "talk");
  bee->SayCorrect();  // spoken already: this flight says no more
  // 3.8 s after the start the flight is over. The last request came after the line was spoken, so
  // it must neither be heard nor start another flight.
  Run(2.4);
  EXPECT_LT(Vector3::Distance(At(), Level7Bee::kOffScreenEnd), 1);
  EXPECT_FALSE(bee->isFlying());
  EXPECT_FALSE(Speaking(A::LEVEL5_DIALOG_BEE_CONGRATZ_1));
  Run(1);
  EXPECT_LT(Vector3::Distance(At(), Level7Bee::kOffScreenEnd), 1);  // no flight of its own
}

TEST_F(BeeScene, WrongLinesFollowEachOtherInTurn) {
  // Four lines in rotation, then the first again.
  const A expected[] = {A::LEVEL7_DIALOG_BEE_WRONG_1, A::LEVEL7_DIALOG_BEE_WRONG_2,
                        A::LEVEL7_DIALOG_BEE_WRONG_3, A::LEVEL7_DIALOG_BEE_WRONG_4,
                        A::LEVEL7_DIALOG_BEE_WRONG_1};
  for (A line : expected) {
    bee->SayWrong();
    EXPECT_EQ(bee->dialogToSay(), line);
    // Longer than a whole flight. If the bee were still flying, the next request would only change
    // the line of the current flight.
    Run(3.7);
    EXPECT_FALSE(bee->isFlying());
  }
}

TEST_F(Level7ActorScene, OgiPanelShowsTheDragOverAndOver) {
  GameObject* panel = engine.CreateObject("PanelWithOgi");
  auto* ogi = panel->AddComponent<Level7PanelWithOgi>();
  ogi->ogiSymbol = engine.CreateObject("OgiSymbol", panel)->AddComponent<Image>();
  ogi->ogiSymbolInitialPosition = {-200, 0, 0};
  ogi->ogiSymbolTargetPosition = {200, 0, 0};
  Transform& symbol = ogi->ogiSymbol->transform();
  // Place and opacity are both set wrong on purpose, so the checks below show that relocating
  // resets each of them.
  symbol.SetLocalPosition({50, 50, 0});
  ogi->ogiSymbol->SetOpacity(0.2f);

  ogi->RelocateToInitialPosition();
  EXPECT_EQ(symbol.localPosition(), Vector3(-200, 0, 0));
  EXPECT_FLOAT_EQ(ogi->ogiSymbol->opacity(), 1);
  ogi->StartAnimating();
  for (int round = 0; round < 2; ++round) {
    // One second in, the symbol is halfway between -200 and 200, so near 0.
    Run(1);
    EXPECT_NEAR(symbol.localPosition().x, 0, 8) << "round " << round;
    Run(1.1);
    EXPECT_LT(ogi->ogiSymbol->opacity(), 1);
    Run(0.3);  // 2.4 s in: back and invisible
    EXPECT_EQ(symbol.localPosition(), Vector3(-200, 0, 0));
    EXPECT_NEAR(ogi->ogiSymbol->opacity(), 0, 0.01f);
    // The four waits add up to 3.2 s, the length of one round, so the second pass meets the symbol
    // at the same points.
    Run(0.8);  // 3.2 s: shown again, the next round begins
    EXPECT_NEAR(ogi->ogiSymbol->opacity(), 1, 0.01f);
  }
  Run(1);
  ogi->StopAnimating();
  // Stopped 1 s into a round, the symbol is looked at 4 s in. Had another round begun at 3.2 s, it
  // would be 0.8 s under way and no longer at -200.
  Run(3);  // the round under way ends; none follows
  EXPECT_EQ(symbol.localPosition(), Vector3(-200, 0, 0));
  EXPECT_NEAR(ogi->ogiSymbol->opacity(), 1, 0.01f);
}

}  // namespace
}  // namespace pb::test::level7
