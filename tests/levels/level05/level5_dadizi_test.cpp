/*
 * Tests the two skeleton actors of the clock level, the one called Dadizi and the exploding
 * numbers. Her part covers the tap, which goes to the delegate, and the dialogue, where a line's
 * clip selects both the animation on track zero and the text in her bubble. The bubble follows the
 * audio, while the animation outlives it.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/ui/text.h"
#include "levels/level05/level5_dadizi_script.h"
#include "narration/text/lang_manager.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/levels/level05/level5_actor_fixture.h"

namespace pb {
namespace {

using A = AudioClipID;
using test::level5::Level5ActorScene;
using test::TrackZero;

class Level5DadiziTest : public Level5ActorScene {
 public:
  Level5DadiziTest() {
    GameObject* o = SkeletonObject("Dadizi", {-500, -200, 0});
    o->AddComponent<BoxCollider2D>()->size = {300, 500};
    bubble = o->AddComponent<TextBubbleHandler>();
    GameObject* holder = engine.CreateObject("DadiziBubble");
    // The bubble's holder and text are wired up before the script is added and before the first
    // frame runs.
    bubble->holderBubble = holder;
    bubble->bubbleText = engine.CreateObject("Text", holder)->AddComponent<Text>();
    dadizi = o->AddComponent<Level5DadiziScript>();
    dadizi->eventsDelegate = reports;
    Idle(1);
  }
  Level5DadiziScript* dadizi = nullptr;
  TextBubbleHandler* bubble = nullptr;
};

TEST_F(Level5DadiziTest, HerTapIsReportedAndLeavesHerAnimationAlone) {
  Begin({-500, -200});
  End({-500, -200});
  EXPECT_EQ(reports->last(), "DadiziWasPressed Dadizi");
  // An empty name means that nothing has been played on track zero: the tap is reported but starts
  // no animation by itself.
  EXPECT_EQ(TrackZero(*dadizi->gameObject()), "");
}

TEST_F(Level5DadiziTest, HerLinesPlayTheirAnimationAndTheSubtitleClosesWhileTheLoopGoesOn) {
  struct Line {
    A clip;
    const char* animation;
  };
  // Two different lines run in turn, so the second pass also shows that a new line replaces the
  // loop left by the first.
  for (Line line : {Line{A::LEVEL5_DIALOG_DADIZI_FIRST_LINE_1, "pressed"},
                    Line{A::LEVEL5_DIALOG_DADIZI_SECOND_LINE_2, "looking numbers"}}) {
    audio->PlayDialog(line.clip, 0.5f, nullptr, dadizi, AudioDialogPriority::Low, true);
    Idle(2);
    EXPECT_EQ(TrackZero(*dadizi->gameObject()), line.animation);
    // The cast relies on a line's clip and its text having the same number in the two enums.
    EXPECT_EQ(bubble->bubbleText->text, LangManager::GetTextFor(TextID(int(line.clip))));
    EXPECT_TRUE(bubble->isCurrentlyShowingBubble());
    // Steps until the clip has ended, but at most 600 times, so a clip that never ends makes the
    // next check fail instead of hanging the test.
    for (int i = 0; i < 600 && audio->currentAudioItem(); ++i) engine.Step(kFrame);
    EXPECT_FALSE(bubble->isCurrentlyShowingBubble());
    EXPECT_EQ(TrackZero(*dadizi->gameObject()), line.animation);
  }
  // Another speaker's line leaves her be.
  audio->PlayDialog(A::LEVEL5_DIALOG_BEE_LINE_1, 0.5f, nullptr, dadizi, AudioDialogPriority::Low,
                    true);
  Idle(2);
  // The loop of her second line is still running, since the bee's clip neither replaces nor stops
  // it.
  EXPECT_EQ(TrackZero(*dadizi->gameObject()), "looking numbers");
  EXPECT_FALSE(bubble->isCurrentlyShowingBubble());
}

TEST_F(Level5ActorScene, TheExplodingNumbersRestInTheirIdleLoop) {
  GameObject* o = SkeletonObject("Numbers");
  auto* numbers = o->AddComponent<Level5NumbersScript>();
  Idle(1);
  numbers->PlayExplode();
  EXPECT_EQ(TrackZero(*o), "explode");
  // Two seconds outlast the 0.6 s that the fixture's data gives "explode", so the idle animation
  // must have followed by itself.
  Run(2);
  EXPECT_EQ(TrackZero(*o), "idle");
  EXPECT_TRUE(o->GetComponent<SkeletonAnimation>()->state()->GetCurrent(0)->loop);
}

}  // namespace
}  // namespace pb
