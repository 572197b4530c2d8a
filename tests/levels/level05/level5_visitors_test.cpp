/*
 * Flies the bee, the ufo and the fairy of level 5 in from off screen and checks how they answer
 * touches, drags and requests to speak. A visitor is created at its home with a separate start
 * place, gets a few frames to settle there, and takes touches once EnterScene has brought it home.
 * Spoken lines are read from the shared audio manager's current item, so a test waits for one line
 * to end before it asks for the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "framework/scene/camera_manager.h"
#include "levels/level05/level5_bee.h"
#include "levels/level05/level5_fairy.h"
#include "levels/level05/level5_ufo.h"
#include "tests/levels/level05/level5_actor_fixture.h"

namespace pb {
namespace {

using A = AudioClipID;
using test::level5::Level5ActorScene;
using test::TrackZero;

class Level5VisitorsTest : public Level5ActorScene {
 public:
  // The object is created at home and startPosition is set before a frame runs, so the component
  // can remember the first and move to the second. Callers must run frames before they rely on
  // either.
  template <class T>
  T* Visitor(const char* name, Vector3 home, Vector3 start) {
    GameObject* o = SkeletonObject(name, home);
    o->AddComponent<BoxCollider2D>()->size = {160, 160};
    T* t = o->AddComponent<T>();
    t->startPosition = start;
    return t;
  }
  // Arrived at home, taking touches.
  template <class T>
  T* Arrived(const char* name, Vector3 home) {
    // The two frames let the visitor take up its start place before EnterScene sends it home. A
    // visitor that has not arrived after the run fails the check here, but the test goes on with
    // it.
    T* t = Visitor<T>(name, home, {1400, 0, 0});
    Idle(2);
    t->EnterScene();
    Run(4);
    EXPECT_TRUE(t->isActive());
    return t;
  }
  void Tap(Vector2 at) {
    Begin(at);
    End(at);
  }
  // Runs until the playing line has ended.
  void UntilQuiet() {
    // The limit of 600 frames keeps a line that never ends from hanging the test; the checks that
    // follow then meet the line still playing.
    for (int i = 0; i < 600 && audio->currentAudioItem(); ++i) engine.Step(kFrame);
  }
  std::vector<A> started;
};

TEST_F(Level5VisitorsTest, TheBeeTakesNoTouchWhileFlyingInAndFacesTheWayItFliesHome) {
  auto* bee = Visitor<Level5Bee>("Bee", {300, 200, 0}, {1400, 200, 0});
  Idle(2);
  EXPECT_EQ(bee->transform().position(), (Vector3{1400, 200, 0}));
  bee->EnterScene();
  EXPECT_EQ(TrackZero(*bee->gameObject()), "flying");
  Idle(30);
  // Touches where the bee is at this moment, so the refusal comes from its being in flight and not
  // from a finger that missed it.
  Vector2 midway = bee->transform().position().xy();
  Begin(midway);
  EXPECT_FALSE(TouchDispatcher::isTrackingTouch());
  End(midway);
  Run(2);
  ASSERT_TRUE(bee->isAtHome());
  EXPECT_EQ(TrackZero(*bee->gameObject()), "idle");

  // Dragged to the left of home, it flies back mirrored.
  Begin({300, 200});
  // The two moves carry the finger from x 300 to -100, 400 units left of home. The way back
  // therefore leads to the right, which is the direction the flip stands for; at home the flip is
  // off again.
  Move({250, 200});
  Move({-100, 200});
  End({-100, 200});
  EXPECT_TRUE(bee->GetComponent<SkeletonAnimation>()->flipX());
  EXPECT_EQ(TrackZero(*bee->gameObject()), "flying");
  // Caught on the way, it is dragged at once from where it is.
  Vector2 caught = bee->transform().position().xy();
  Begin(caught);
  // A move of 5 units must already show in the position, so a caught bee may not wait for a longer
  // drag before it follows.
  Move(caught + Vector2{0, -5});
  EXPECT_EQ(bee->transform().position().xy(), (caught + Vector2{0, -5}));
  End(caught + Vector2{0, -5});
  EXPECT_TRUE(reports->calls.empty());
  Run(2);
  EXPECT_TRUE(bee->isAtHome());
  EXPECT_FALSE(bee->GetComponent<SkeletonAnimation>()->flipX());
}

TEST_F(Level5VisitorsTest, BeeCongratulationsRotateAndASkippedOneDoesNotCount) {
  auto* bee = Arrived<Level5Bee>("Bee", {300, 200, 0});
  std::vector<A> heard;
  // Four rounds over three lines, so the last one shows the rotation starting again. The refused
  // call in each round must neither advance the rotation nor count, which leaves the counter at 4
  // and not 8.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(bee->PlayCongratz());
    Idle(2);
    heard.push_back(audio->currentAudioItem()->clipIDs.front());
    EXPECT_FALSE(bee->PlayCongratz());  // busy
    UntilQuiet();
  }
  EXPECT_EQ(heard, (std::vector<A>{A::LEVEL5_DIALOG_BEE_CONGRATZ_1, A::LEVEL5_DIALOG_BEE_CONGRATZ_2,
                                   A::LEVEL5_DIALOG_BEE_CONGRATZ_3, A::LEVEL5_DIALOG_BEE_CONGRATZ_1}));
  EXPECT_EQ(bee->congratzCounter(), 4);

  // Tapped: the first line once it has been heard, the second for good.
  for (A expected : {A::LEVEL5_DIALOG_BEE_LINE_1, A::LEVEL5_DIALOG_BEE_LINE_2,
                     A::LEVEL5_DIALOG_BEE_LINE_2}) {
    Tap({300, 200});
    Idle(2);
    EXPECT_TRUE(Speaking(expected));
    UntilQuiet();
  }
  // Back off screen its tap lines start over; it stays there for the touch.
  bee->Reinitialize();
  EXPECT_EQ(bee->pressedCounter(), 0);
  EXPECT_TRUE(bee->isActive());
}

TEST_F(Level5VisitorsTest, TheUfoSpeaksOnTwoTapsInThreeByTheSeededSource) {
  auto* ufo = Arrived<Level5Ufo>("Ufo", {-300, 200, 0});
  constexpr int kTaps = 12;
  // The same seed is set twice: once to work out which taps will speak, once for the ufo to draw
  // the same numbers. This holds only while a tap draws one number from this range and nothing
  // else draws in between. A draw of 7 leaves 1 and speaks; a draw of 9 leaves 0 and shows the
  // animation.
  Random::InitState(99);
  std::vector<bool> speaks;
  for (int i = 0; i < kTaps; ++i)
    speaks.push_back(Random::Range(0, std::numeric_limits<int>::max()) % 3 != 0);
  Random::InitState(99);
  std::vector<A> firstLine;
  int shows = 0;
  for (int i = 0; i < kTaps; ++i) {
    Tap({-300, 200});
    Idle(2);
    if (speaks[i]) {
      EXPECT_TRUE(audio->currentAudioItem()) << "tap " << i;
      if (audio->currentAudioItem()) firstLine.push_back(audio->currentAudioItem()->clipIDs.front());
      UntilQuiet();
    } else {
      EXPECT_EQ(TrackZero(*ufo->gameObject()), "pressed") << "tap " << i;
      EXPECT_TRUE(ufo->isBusy());
      ++shows;
      Run(2.1);
      EXPECT_FALSE(ufo->isBusy());
      EXPECT_EQ(TrackZero(*ufo->gameObject()), "idle");
    }
  }
  // Makes sure the seed gave both kinds of tap, and at least two spoken ones, so that the loop
  // over the later lines has something to check.
  ASSERT_GT(shows, 0);
  ASSERT_GT(firstLine.size(), 1u);
  EXPECT_EQ(firstLine[0], A::LEVEL5_DIALOG_UFO_LINE_1);
  for (size_t i = 1; i < firstLine.size(); ++i) EXPECT_EQ(firstLine[i], A::LEVEL5_DIALOG_UFO_LINE_2);
}

TEST_F(Level5VisitorsTest, UfoWrongDropCommentsRotateThroughFourAndSkipWhileBusy) {
  auto* ufo = Arrived<Level5Ufo>("Ufo", {-300, 200, 0});
  std::vector<A> heard;
  // One round more than there are lines, so the fifth comment has to be the first one again.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(ufo->PlayWrong());
    Idle(2);
    heard.push_back(audio->currentAudioItem()->clipIDs.front());
    EXPECT_FALSE(ufo->PlayWrong());
    UntilQuiet();
  }
  EXPECT_EQ(heard, (std::vector<A>{A::LEVEL5_DIALOG_UFO_WRONG_1, A::LEVEL5_DIALOG_UFO_WRONG_2,
                                   A::LEVEL5_DIALOG_UFO_WRONG_3, A::LEVEL5_DIALOG_UFO_WRONG_4,
                                   A::LEVEL5_DIALOG_UFO_WRONG_1}));
  EXPECT_EQ(ufo->wrongCounter(), 5);
}

TEST_F(Level5VisitorsTest, OnAWiderScreenBeeAndUfoStretchTheirPointsAndTheFairyDoesNot) {
  // The scene's camera manager, made again for a screen of 1200 half width.
  engine.Destroy(CameraManager::Instance());
  Idle(1);
  platform.screen().widthPixels = 2400;
  camera->gameObject()->AddComponent<CameraManager>();
  auto* bee = Visitor<Level5Bee>("Bee", {512, 200, 0}, {1300, 200, 0});
  auto* ufo = Visitor<Level5Ufo>("Ufo", {-512, 200, 0}, {1300, 0, 0});
  auto* fairy = Visitor<Level5Fairy>("Fairy", {400, 0, 0}, {1300, 300, 0});
  Idle(2);
  // The two points stretch by different rules. The start moves out by the extra half width, 1300 +
  // (1200 - 1024) = 1476, while a home is scaled, 512 * 1200 / 1024 = 600.
  EXPECT_NEAR(bee->transform().position().x, 1476, 0.5f);
  EXPECT_NEAR(bee->home().x, 600, 0.5f);
  EXPECT_NEAR(ufo->home().x, -600, 0.5f);
  EXPECT_EQ(fairy->initialPosition(), (Vector3{400, 0, 0}));
  fairy->Reinitialize();
  EXPECT_EQ(fairy->transform().position(), (Vector3{1300, 300, 0}));
}

TEST_F(Level5VisitorsTest, TheFairyWaitsForHerIntroThenCyclesHerShortLines) {
  auto* fairy = Visitor<Level5Fairy>("Fairy", {0, 0, 0}, {1300, 300, 0});
  Idle(1);
  // fmod keeps the sign of its input, so a full turn is added first: -50 and 310 both come out as
  // 310.
  EXPECT_NEAR(std::fmod(fairy->transform().localEulerAngles().z + 360, 360.f), 310, 0.01f);
  fairy->Reinitialize();
  fairy->EnterScene();
  Idle(30);
  Begin(fairy->transform().position().xy());
  EXPECT_FALSE(TouchDispatcher::isTrackingTouch());  // no touches in flight
  End(fairy->transform().position().xy());
  Run(3.5);
  EXPECT_TRUE(fairy->touchesEnabled);
  EXPECT_EQ(fairy->transform().position(), (Vector3{0, 0, 0}));

  fairy->PlayInitialExplanation();
  Idle(2);
  Tap({0, 0});  // the intro plays: no short line yet
  Idle(2);
  EXPECT_TRUE(Speaking(A::LEVEL5_DIALOG_FAIRY_INTRO));
  UntilQuiet();
  EXPECT_TRUE(fairy->pressEnabled);

  std::vector<A> heard;
  for (int i = 0; i < 5; ++i) {
    Tap({0, 0});
    Idle(2);
    heard.push_back(audio->currentAudioItem()->clipIDs.front());
    Tap({0, 0});  // busy: ignored, the cycle does not advance
    UntilQuiet();
  }
  EXPECT_EQ(heard, (std::vector<A>{A::LEVEL5_DIALOG_FAIRY_WEEE, A::LEVEL5_DIALOG_FAIRY_HEY,
                                   A::LEVEL5_DIALOG_FAIRY_HALLO, A::LEVEL5_DIALOG_FAIRY_MAGIC,
                                   A::LEVEL5_DIALOG_FAIRY_WEEE}));
  EXPECT_EQ(TrackZero(*fairy->gameObject()), "idle");

  // Dragged, she stays where she is let go; deactivated, she is back at her start.
  Begin({0, 0});
  Move({20, 0});
  Move({200, -100});
  End({200, -100});
  EXPECT_EQ(fairy->transform().position(), (Vector3{200, -100, 0}));
  // No frame runs between this call and the checks, so the return to the start and the loss of
  // touches must happen during the deactivation itself.
  fairy->gameObject()->SetActive(false);
  EXPECT_EQ(fairy->transform().position(), (Vector3{1300, 300, 0}));
  EXPECT_FALSE(fairy->touchesEnabled);
}

}  // namespace
}  // namespace pb
