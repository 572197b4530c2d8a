/*
 * Plays single actors of the level through touches and simulated time: a figure that flies home
 * after a drag, a bird that crosses the screen with its lines, and a thing that stays where it is
 * dropped. The builders put the parts an actor works with on its object before adding the actor
 * itself, and each test idles briefly before using it. Results are read from positions, sorting
 * orders, the audio item being played and the name of the animation on track zero.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "levels/level08/level8_bird.h"
#include "levels/level08/level8_dadizi.h"
#include "levels/level08/level8_dadizi_bag_object.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/levels/level08/square_fixture.h"

namespace pb::test::level8 {
namespace {

class Level8ActorsTest : public SquareScene {
 public:
  Level8Dadizi* Dadizi(Vector3 at) {
    Engine::BuildScope scope(engine);
    GameObject* o = Actor("Dadizi");
    o->transform().SetPosition(at);
    // The order to which she has to return after a drag has raised her to 150.
    o->GetComponent<Renderer>()->sortingOrder = 20;
    o->AddComponent<DragAndPressGestureRecognizer>();
    return o->AddComponent<Level8Dadizi>();
  }

  Level8Bird* Bird() {
    Engine::BuildScope scope(engine);
    GameObject* o = Actor("Bird");
    auto* bubble = o->AddComponent<TextBubbleHandler>();
    bubble->holderBubble = engine.CreateObject("BirdBubble");
    bubble->bubble = engine.CreateObject("BirdBubblePicture", bubble->holderBubble.get());
    return o->AddComponent<Level8Bird>();
  }
};

TEST_F(Level8ActorsTest, DadiziFliesBackAtHerSpeedAndSitsBackOnlyWhenHome) {
  Level8Dadizi* dadizi = Dadizi({-400, 0, 0});
  Idle(2);
  dadizi->EnableDragging();
  Begin({-400, 0});
  Move({-380, 0});
  // She ends exactly under the finger, so the first 20 units, moved to get the drag going, are not
  // lost.
  Move({-245, 0});  // dragged 155 units
  EXPECT_EQ(dadizi->GetComponent<Renderer>()->sortingOrder, 150);
  EXPECT_NEAR(dadizi->transform().position().x, -245, 1e-3);
  End({-245, 0});
  Run(0.08);  // 155 units at 1550/s take 0.1 s
  EXPECT_GT(dadizi->transform().position().x, -400);
  EXPECT_EQ(dadizi->GetComponent<Renderer>()->sortingOrder, 150);
  // After 0.13 s in all she is home, and only now does her sorting order drop back.
  Run(0.05);
  EXPECT_EQ(dadizi->transform().position(), Vector3(-400, 0, 0));
  EXPECT_EQ(dadizi->GetComponent<Renderer>()->sortingOrder, 20);
}

TEST_F(Level8ActorsTest, DadiziCaughtWhileFlyingOffGoesBackToWhereDraggingWasSwitchedOn) {
  Level8Dadizi* dadizi = Dadizi({-300, 100, 0});
  Idle(2);
  dadizi->EnableDragging();
  tween::moveTo(dadizi->gameObject(), {-1600, 540, 0}).time(2.5f).ease(Ease::Linear).start();
  // A fifth of the flight is done, so she is caught near (−560, 188).
  Run(0.5);
  const Vector3 caught = dadizi->transform().position();
  Begin(caught.xy());
  Move(caught.xy() + Vector2{20, 0});
  Move(caught.xy() + Vector2{100, -100});
  // A flight still running would carry her about 156 units further left in this time.
  Run(0.3);
  EXPECT_NEAR(dadizi->transform().position().x, caught.x + 100, 1e-2);  // the flight stopped
  End(caught.xy() + Vector2{100, -100});
  Run(1.5);
  // Home is where she stood when dragging was enabled, not where she was caught.
  EXPECT_EQ(dadizi->transform().position(), Vector3(-300, 100, 0));
}

TEST_F(Level8ActorsTest, DadizisLinesEndInIdleOrHoldingHerBag) {
  Level8Dadizi* dadizi = Dadizi({0, 0, 0});
  Idle(1);
  dadizi->PlayPressed();
  dadizi->StopTalkAnimation(AudioClipID::LEVEL8_DIALOG_DADIZI_BUT_HOW_3);
  EXPECT_EQ(TrackZero(*dadizi->gameObject()), "idle");
  dadizi->StopTalkAnimation(AudioClipID::LEVEL8_DIALOG_DADIZI_BAG_PRESS_1);
  EXPECT_EQ(TrackZero(*dadizi->gameObject()), "idle_bag");
  // The first pull brings out the necklace, and the second uses the animation for other objects.
  dadizi->PullOutNextObject();
  EXPECT_EQ(TrackZero(*dadizi->gameObject()), "necklace_out");
  dadizi->PullOutNextObject();
  EXPECT_EQ(TrackZero(*dadizi->gameObject()), "object_out");
  EXPECT_EQ(dadizi->numberOfPulledOutObjects, 2);
}

TEST_F(Level8ActorsTest, TheBirdCrossesSidesWithItsTwoWrongLinesAndTalksOnDuringAFlight) {
  AddAudio({AudioClipID::LEVEL8_DIALOG_BIRD_WRONG_1, AudioClipID::LEVEL8_DIALOG_BIRD_WRONG_2});
  Level8Bird* bird = Bird();
  Idle(2);
  EXPECT_EQ(bird->transform().position(), Vector3(1450, 500, 0));
  bird->SayWrong();
  Run(0.4);
  ASSERT_NE(audio->currentAudioItem(), nullptr);
  EXPECT_EQ(audio->currentAudioItem()->clipIDs.front(), AudioClipID::LEVEL8_DIALOG_BIRD_WRONG_1);
  EXPECT_EQ(TrackZero(*bird->gameObject()), "talk_wrong");
  EXPECT_EQ(bird->transform().localScale().x, 1);
  const float y = bird->transform().position().y;
  // The height of the crossing is checked only as a range, since no single value is expected.
  EXPECT_GE(y, -400);
  EXPECT_LT(y, 400);
  Run(2.7);
  EXPECT_NEAR(bird->transform().position().x, -1450, 1e-2);
  EXPECT_FALSE(bird->isFlying());

  bird->SayWrong();  // back to the right, mirrored
  Run(0.1);
  EXPECT_EQ(bird->transform().localScale().x, -1);
  EXPECT_EQ(bird->GetComponent<TextBubbleHandler>()->textBubbleOffset, Vector3(-196, 192, 0));
  // The bird is mirrored with a scale of −1, but the picture of its bubble keeps a positive one.
  EXPECT_EQ(bird->GetComponent<TextBubbleHandler>()->bubble->transform().localScale().x, 1.2f);
  // The two lines take turns, so the third call is back at the first line. It changes only the
  // speech; the bird still lands on the right.
  bird->SayWrong();  // during the flight: the next line at once
  Idle(2);
  ASSERT_NE(audio->currentAudioItem(), nullptr);
  EXPECT_EQ(audio->currentAudioItem()->clipIDs.front(), AudioClipID::LEVEL8_DIALOG_BIRD_WRONG_1);
  Run(3);
  EXPECT_NEAR(bird->transform().position().x, 1450, 1e-2);
}

TEST_F(Level8ActorsTest, ABagThingIsFrozenHiddenUntilShownAndStaysWhereDropped) {
  Level8DadiziBagObject* glasses;
  {
    Engine::BuildScope scope(engine);
    glasses = Actor("glasses")->AddComponent<Level8DadiziBagObject>();
  }
  Idle(1);
  glasses->gameObject()->SetActive(false);
  // Init sets the first animation but must leave a hidden object hidden.
  glasses->Init();
  EXPECT_FALSE(glasses->gameObject()->activeSelf());
  EXPECT_EQ(TrackZero(*glasses->gameObject()), "coming_out");
  glasses->gameObject()->SetActive(true);
  Begin({0, 0});  // its drag takes no touches yet
  Move({150, 0});
  End({150, 0});
  EXPECT_EQ(glasses->transform().position(), Vector3(0, 0, 0));
  glasses->PlayComingOut();
  // Touches have to be switched on separately, as the ignored drag above shows.
  glasses->recognizer()->touchesEnabled = true;
  Begin({0, 0});
  Move({20, 0});
  Move({150, 40});
  End({150, 40});
  // Long enough for a flight home to show, so the unchanged position proves there is none.
  Run(1);
  EXPECT_NEAR(glasses->transform().position().x, 150, 1e-2);
  EXPECT_NEAR(glasses->transform().position().y, 40, 1e-2);
}

}  // namespace
}  // namespace pb::test::level8
