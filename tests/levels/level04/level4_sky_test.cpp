/*
 * Checks the night sky that follows the room: the launches of the flying objects, the witch's
 * song, loop and lalala, and the drifting clouds and stars. The fixture goes through the whole
 * transition first, so a test body begins about 3.1 s after the sky's own routine, with the teapot
 * already in flight. Expected times and positions are worked out from that moment. Some tests send
 * touches, others stop a tween and call the script or manager directly to reach a state without
 * waiting for it. The witch answers her first touch with the song, so tests of her other gestures
 * let her sing it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/frame_animation.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "framework/scene/settings_manager.h"
#include "levels/level04/level4_clouds.h"
#include "levels/level04/level4_dadizi_script.h"
#include "levels/level04/level4_random_object.h"
#include "levels/level04/level4_stars.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/lang_manager.h"
#include "tests/levels/level03/level3_scene_fixture.h"

namespace pb {
namespace {

using test::Level3SceneTest;
using ID = AudioClipID;
constexpr const char* kLalala = "LEVEL4_DIALOG_DADIZI_LALALA";

class Level4SkyTest : public Level3SceneTest {
 public:
  // The transition takes 8.1 s of simulated time, so a test body never sees the start of the sky.
  Level4SkyTest() {
    GoToTheSky();
    witch = m->dadizi->GetComponent<Level4DadiziScript>();
  }
  Vector2 WitchAt() { return At("Dadizi"); }
  GameObject* Object(const char* name) { return engine.FindPath(std::string("Space/RandomObjects/") + name); }
  // The name must be an object under Space/RandomObjects that still exists, as the result is used
  // without a check.
  Level4RandomObject* Flying(const char* name) { return Object(name)->GetComponent<Level4RandomObject>(); }
  // Ends its flight and puts it in view, waiting for its turn.
  Level4RandomObject* InView(const char* name, Vector2 at) {
    GameObject* o = Object(name);
    tween::Stop(o);
    o->transform().SetPosition(at);
    auto* flying = o->GetComponent<Level4RandomObject>();
    // Set by hand so that the object counts as waiting, whatever the stopped flight left in the
    // flag.
    flying->isBusy = false;
    return flying;
  }
  // Uses up the first touch, which sings whatever the gesture is. After it, taps, swipes and drags
  // can be told apart.
  void SingTheSong() {
    TapAt("Dadizi");
    ASSERT_TRUE(RunUntil([&] { return Count("dialog_end clip=LEVEL4_DIALOG_DADIZI_SONG") > 0; }, 8));
  }
  // A touch on the witch moved by `dx` over `seconds`.
  void Stroke(float dx, double seconds) {
    Vector2 from = WitchAt();
    Drag(from, from + Vector2{dx, 0}, seconds);
  }
  Level4DadiziScript* witch = nullptr;
};

// ------------------------------------------------------------- launches

TEST_F(Level4SkyTest, EachObjectGetsATurnEveryTenSecondsTimesTheirNumber) {
  // The sky's routine began at 5 s of the transition; the teapot left 2 s
  // later, before the transition's end.
  const double skyStart = Now() - 3.1;
  std::vector<std::vector<double>> launches(3);
  // The teapot is already in the air. Starting it as false would record a launch on the first
  // frame.
  std::vector<bool> wasBusy = {true, false, false};
  EXPECT_TRUE(Flying("Teapot")->isBusy);
  for (int i = 0; i < 45 * 60; ++i) {
    Run(1.0 / 60);
    for (size_t k = 0; k < 3; ++k) {
      bool busy = m->randomObjects[k]->GetComponent<Level4RandomObject>()->isBusy;
      // Only the change from waiting to busy is a launch; a flight lasts many frames.
      if (busy && !wasBusy[k]) launches[k].push_back(Now() - skyStart);
      wasBusy[k] = busy;
    }
  }
  // Turns come every 10 s from 2 s on, and three objects give each one a turn every 30 s. The
  // first has 2 and 32, the second 12 and 42, the third 22. The loop watches from 3.1 s to 48.1 s,
  // so the launch at 2 s and the turn at 52 s fall outside it.
  const std::vector<std::vector<double>> expected = {{32}, {12, 42}, {22}};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(m->randomObjects[k]->name);
    ASSERT_EQ(launches[k].size(), expected[k].size());
    for (size_t j = 0; j < expected[k].size(); ++j) EXPECT_NEAR(launches[k][j], expected[k][j], 0.1);
  }
}

TEST_F(Level4SkyTest, AFlightRunsFromBeyondTheRightEdgeToBeyondTheLeft) {
  // The launch was at 2 s and the body starts at 3.1 s, so this tenth makes the 1.2 s used below.
  Run(0.1);
  GameObject* teapot = Object("Teapot");
  const float half = Camera::main(engine)->halfWidth();
  // Launched 1.2 s ago at 250 units a second.
  EXPECT_NEAR(teapot->transform().position().x, half + 400 - 250 * 1.2f, 10);
  EXPECT_NEAR(teapot->transform().position().y, 430, 1e-3);
  // With a half width of 1024 the flight goes from 1424 to -1464, 2888 units or about 11.6 s at
  // 250 a second, so 13 s leaves room.
  ASSERT_TRUE(RunUntil([&] { return !Flying("Teapot")->isBusy; }, 13));
  EXPECT_NEAR(teapot->transform().position().x, -440 - half, 1);
}

TEST_F(Level4SkyTest, AnObjectHeldAtItsTurnMissesItAndFliesOnFromWhereItWasLetGo) {
  // The bird is grabbed before its first turn, at 12 s of the sky.
  Level4RandomObject* bird = Flying("Bird");
  m->RandomObjectDraggingDidStart(*bird);
  // Holding marks the object busy, which is what makes the launch routine pass it over.
  EXPECT_TRUE(bird->isBusy);
  // From 3.1 s this reaches 12.6 s, just after the bird's turn at 12 s. It must still stand at its
  // waiting place, x = 1500.
  Run(9.5);  // past its turn
  EXPECT_NEAR(bird->transform().position().x, 1500, 1e-3);
  bird->transform().SetPosition({200, -100, 0});
  m->RandomObjectDraggingDidFinish(*bird);
  Run(0.5);
  // Half a second at 250 units a second is 125 units, counted from the point of release and at the
  // height of release.
  EXPECT_NEAR(bird->transform().position().x, 200 - 125, 5);
  EXPECT_NEAR(bird->transform().position().y, -100, 1e-3);
  // Still flying at its next turn (30 s later): not pulled back.
  EXPECT_TRUE(bird->isBusy);
}

TEST_F(Level4SkyTest, AnEmptyListIsLoggedOnceAndNothingFlies) {
  m->StopRoutine("LaunchRandomObjects");
  // The copy keeps the objects within reach after the list is cleared, for the check at the end.
  auto kept = m->randomObjects;
  m->randomObjects.clear();
  m->StartRoutine("LaunchRandomObjects");
  // Long enough for several turns, so a message repeated on each would be counted, and for the
  // teapot to finish the flight it had begun.
  Run(25);
  EXPECT_EQ(LogCount("randomObjects is empty"), 1);
  for (auto& o : kept) EXPECT_FALSE(o->GetComponent<Level4RandomObject>()->isBusy);
}

TEST_F(Level4SkyTest, AMissingObjectIsSkippedOnItsTurn) {
  engine.Destroy(Object("Teapot"));
  Run(13);
  EXPECT_TRUE(Flying("Bird")->isBusy);
}

// ---------------------------------------------------------------- Dadizi

TEST_F(Level4SkyTest, HerFirstTouchSingsAndTapsDuringTheSongDoNothing) {
  TapAt("Dadizi");
  EXPECT_TRUE(RunUntilStarted("LEVEL4_DIALOG_DADIZI_SONG", 0.5));
  Run(1);
  TapAt("Dadizi");
  Run(1);
  // Neither the tap that started the song nor the one during it reaches the log; the tap after the
  // song is the first that does.
  EXPECT_EQ(LogCount("level 4 dadizi pressed"), 0);
  ASSERT_TRUE(RunUntil([&] { return Count("dialog_end clip=LEVEL4_DIALOG_DADIZI_SONG") > 0; }, 6));
  TapAt("Dadizi");
  EXPECT_TRUE(RunUntilStarted(kLalala, 0.5));
  EXPECT_EQ(LogCount("level 4 dadizi pressed"), 1);
}

TEST_F(Level4SkyTest, AFirstDragAlsoSingsAndSheSingsEvenBeforeHerDelegate) {
  // The song must not depend on the delegate, while everything after it does.
  witch->gesturesDelegate = nullptr;
  Stroke(120, 0.6);
  EXPECT_TRUE(RunUntilStarted("LEVEL4_DIALOG_DADIZI_SONG", 0.5));
  ASSERT_TRUE(RunUntil([&] { return Count("dialog_end clip=LEVEL4_DIALOG_DADIZI_SONG") > 0; }, 7));
  TapAt("Dadizi");
  Run(1);
  EXPECT_FALSE(Started(kLalala));  // no delegate: nothing after the song
}

// How far and how fast a touch travels decides what it is.
struct StrokeCase {
  const char* name;
  float dx;
  double seconds;
  // At most one is true; with both false the stroke is a drag.
  bool tap, swipe;
};
void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class Level4DadiziStrokeTest : public Level4SkyTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(Level4DadiziStrokeTest, TapSwipeOrDrag) {
  const StrokeCase& c = GetParam();
  SingTheSong();
  // Read after the song and before the stroke, as both the return from a loop and the length of a
  // drag are measured from here.
  const Vector3 before = m->dadizi->transform().position();
  Stroke(c.dx, c.seconds);
  Run(0.05);
  EXPECT_EQ(LogCount("level 4 dadizi pressed") > 0, c.tap);
  EXPECT_EQ(m->_isDadiziLooping, c.swipe);
  if (c.swipe) {
    // Longer than the loop, which must have ended and brought her back to within a unit of where
    // she was.
    Run(1.6);
    EXPECT_FALSE(m->_isDadiziLooping);
    EXPECT_NEAR(Vector3::Distance(m->dadizi->transform().position(), before), 0, 1);
  } else if (!c.tap) {
    // Only half the travel is asked for, because the move that turns a touch into a drag does not
    // carry her.
    EXPECT_GT(m->dadizi->transform().position().x, before.x + c.dx / 2);  // dragged
  }
}

// A swipe needs both length and speed. In 0.1 s, 200 units are enough and 140 are not; the same
// 200 units spread over 0.4 s make a drag.
INSTANTIATE_TEST_SUITE_P(
    ByTravel, Level4DadiziStrokeTest,
    ::testing::Values(StrokeCase{"StillWithinTenUnits", 9, 0.1, true, false},
                      StrokeCase{"BeyondTenUnitsIsADrag", 40, 0.6, false, false},
                      StrokeCase{"QuickAndLongIsASwipe", 200, 0.1, false, true},
                      StrokeCase{"QuickButShortIsADrag", 140, 0.1, false, false},
                      StrokeCase{"LongButSlowIsADrag", 200, 0.4, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level4SkyTest, ASwipeDuringTheLoopDoesNothingAndSheComesBackToWhereItBegan) {
  SingTheSong();
  const Vector3 home = m->dadizi->transform().position();
  Stroke(200, 0.1);
  ASSERT_TRUE(m->_isDadiziLooping);
  // Puts the second stroke in the middle of the loop. If it began a loop of its own, her return
  // point would be taken from mid-air.
  Run(0.3);
  Stroke(200, 0.1);
  Run(1.5);
  EXPECT_FALSE(m->_isDadiziLooping);
  EXPECT_NEAR(Vector3::Distance(m->dadizi->transform().position(), home), 0, 1);
}

TEST_F(Level4SkyTest, TheLalalaWaitsForItsLineButAStaleFlagDoesNotHoldItBack) {
  SingTheSong();
  m->StartRoutine("LetLalalaFly");
  Run(0.1);
  m->StartRoutine("LetLalalaFly");  // its line plays: nothing
  Run(0.1);
  EXPECT_EQ(StartTimes(kLalala).size(), 1u);
  // The flag clears by itself when the line has ended, so setting it again below stands for a flag
  // with no line behind it.
  ASSERT_TRUE(RunUntil([&] { return !m->_isLalalaFlying; }, 3));
  // A flag left by a line that was dropped.
  m->_isLalalaFlying = true;
  // The flag alone does not hold the lalala back; its line must be playing too. This start is
  // therefore the second.
  m->StartRoutine("LetLalalaFly");
  Run(0.2);
  EXPECT_EQ(StartTimes(kLalala).size(), 2u);
}

TEST_F(Level4SkyTest, ARefusedLalalaClearsItsFlag) {
  SingTheSong();
  auto* audio = AudioManager::Instance();
  // A High line holds the voice, so the lalala's own line is refused. The assertion makes sure the
  // High line was itself accepted.
  ASSERT_TRUE(audio->PlayDialog(ID::COMMON_DIALOG_NAVIGATION_GO_FORWARD_QUESTION, 0.5f, nullptr,
                                nullptr, AudioDialogPriority::High, true));
  Run(0.1);
  m->StartRoutine("LetLalalaFly");
  EXPECT_FALSE(m->_isLalalaFlying);
  audio->StopCurrentDialog();
  Run(0.1);
  // With the High line gone the same routine plays, so the refusal left nothing behind that blocks
  // it.
  m->StartRoutine("LetLalalaFly");
  EXPECT_TRUE(RunUntilStarted(kLalala, 0.5));
}

TEST_F(Level4SkyTest, TheLalalaFloatsFromAboveHerAndFades) {
  SingTheSong();
  // Taken before the launch, since the drift to the left is measured from this point.
  const Vector3 start = m->dadizi->transform().position() + witch->lalalaOffset();
  m->StartRoutine("LetLalalaFly");
  Run(0.5);
  auto* text = m->lalala->GetComponent<TextMesh>();
  EXPECT_NEAR(text->color.a, 1, 0.01);
  // Makes 1.7 s in all: the text was still opaque at 0.5 s and is now faded out, 387.5 units left
  // of its start, with no tween left on it.
  Run(1.2);
  EXPECT_NEAR(text->color.a, 0, 0.05);
  EXPECT_NEAR(m->lalala->transform().position().x, start.x - 387.5f, 10);
  EXPECT_EQ(tween::Count(m->lalala.get()), 0);
}

TEST_F(Level4SkyTest, TheLalalaFollowsALanguageChange) {
  auto* text = m->lalala->GetComponent<TextMesh>();
  EXPECT_EQ(text->text(), LangManager::GetTextFor(TextID::LEVEL4_DADIZI_LALALA, "en"));
  SettingsManager::Instance()->ToggleLanguage(1);
  // No frame runs between the toggle and this check, so the text must change at once.
  EXPECT_EQ(text->text(), LangManager::GetTextFor(TextID::LEVEL4_DADIZI_LALALA, "bg"));
}

// ------------------------------------------------------- flying objects

struct TouchCase {
  const char* name;
  float dx;
  // Run rounds to whole frames, so 0.02 s is one frame and 0.15 s is nine.
  double moveAfter;  // seconds held still before the move
  bool tap;
};
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class Level4FlyingTouchTest : public Level4SkyTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(Level4FlyingTouchTest, TapOrDrag) {
  const TouchCase& c = GetParam();
  Level4RandomObject* teapot = InView("Teapot", {300, 430});
  const Vector2 from = At("Space/RandomObjects/Teapot");
  engine.input().FeedTouchBegan(1, Pixel(from));
  Run(c.moveAfter);
  engine.input().FeedTouchMoved(1, Pixel(from + Vector2{c.dx, 0}));
  Run(1.0 / 60);
  // A talking object speaks when a drag starts too.
  EXPECT_EQ(Started("LEVEL4_DIALOG_TEAPOT"), !c.tap);
  engine.input().FeedTouchEnded(1, Pixel(from + Vector2{c.dx, 0}));
  Run(0.1);
  EXPECT_TRUE(Started("LEVEL4_DIALOG_TEAPOT"));
  // A drag let go flies on from there; a tap leaves it where it was.
  EXPECT_EQ(teapot->isBusy, !c.tap);
  if (c.tap) {
    EXPECT_NEAR(teapot->transform().position().x, 300, 1e-3);
  }
}

// Two limits meet here. More than ten units is a drag at once, and after a tenth of a second even
// 3 units are. A finger that never moves still taps after a whole second.
INSTANTIATE_TEST_SUITE_P(
    ByTravelAndTime, Level4FlyingTouchTest,
    ::testing::Values(TouchCase{"TenUnitsAtOnce", 10, 0.02, true},
                      TouchCase{"ElevenUnitsAtOnce", 11, 0.02, false},
                      TouchCase{"HeldStillOneSecond", 0, 1.0, true},
                      TouchCase{"SmallMoveAfterATenth", 3, 0.15, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level4SkyTest, ATalkingObjectDoesNotSpeakAgainWhileItsLinePlays) {
  InView("Teapot", {300, 430});
  TapAt("Space/RandomObjects/Teapot");
  Run(0.5);
  TapAt("Space/RandomObjects/Teapot");
  Run(0.5);
  EXPECT_EQ(StartTimes("LEVEL4_DIALOG_TEAPOT").size(), 1u);
}

TEST_F(Level4SkyTest, AnObjectThatCannotTalkKeepsPressedOnTheChildThatHasIt) {
  InView("FlyingBook", {200, 260});
  // The two children differ on purpose: Pages has a "pressed" animation and Ribbon has only
  // "idle".
  auto* pages =
      engine.FindPath("Space/RandomObjects/FlyingBook/Pages")->GetComponent<SkeletonAnimation>();
  auto* ribbon =
      engine.FindPath("Space/RandomObjects/FlyingBook/Ribbon")->GetComponent<SkeletonAnimation>();
  pages->SetSkeletonData(ParseSkeletonData(
      R"({"animations": {"idle": {"duration": 1}, "pressed": {"duration": 0.8}}})", "pages"));
  ribbon->SetSkeletonData(ParseSkeletonData(R"({"animations": {"idle": {"duration": 1}}})", "ribbon"));
  // Gives the ribbon a current animation, so the last check can show that the tap left it alone.
  PlaySequence(ribbon, {"idle"}, true);
  TapAt("Space/RandomObjects/FlyingBook");
  // Well past the 0.8 s of "pressed", so the pages must stay in it and not fall back to "idle".
  Run(3);
  EXPECT_EQ(CurrentAnimation(pages), "pressed");
  EXPECT_EQ(CurrentAnimation(ribbon), "idle");
}

TEST_F(Level4SkyTest, WithoutADelegateADraggedObjectStaysWhereLetGo) {
  Level4RandomObject* bird = InView("Bird", {0, -300});
  bird->eventsDelegate = nullptr;
  Drag(At("Space/RandomObjects/Bird"), {200, -300}, 0.3);
  const float letGo = bird->transform().position().x;
  EXPECT_GT(letGo, 150);  // carried (the move that made it a drag does not count)
  Run(1);
  // In flight it would have moved 250 units in this second, so equality shows that no flight
  // began.
  EXPECT_FLOAT_EQ(bird->transform().position().x, letGo);
}

// ---------------------------------------------------------------- clouds

TEST_F(Level4SkyTest, CloudsDriftBySizeWhicheverWayTheyFaceAndWrap) {
  auto* holder = engine.FindPath("Space/Clouds")->GetComponent<Level4CloudsScript>();
  struct Case {
    float scale, perSecond;
  };
  // The drift is 55 units a second times the size: 0.7 gives 38.5. A mirrored cloud has a negative
  // x scale and must still go left at the same speed, and a size of zero stands still without a
  // log about its tween's speed.
  for (const Case& c : {Case{0.7f, 38.5f}, Case{-0.7f, 38.5f}, Case{0, 0}}) {
    SCOPED_TRACE(c.scale);
    GameObject* cloud = engine.FindPath("Space/Clouds/Cloud2");
    tween::Stop(cloud);
    cloud->transform().SetPosition({0, 380, 0});
    cloud->transform().SetLocalScale({c.scale, std::abs(c.scale), 1});
    holder->MoveCloud(cloud);
    Run(1);
    EXPECT_NEAR(cloud->transform().position().x, -c.perSecond, 1);
    EXPECT_EQ(LogCount("Tween speed"), 0);
  }
  GameObject* cloud = engine.FindPath("Space/Clouds/Cloud1");
  tween::Stop(cloud);
  // Close to the left end of the drift, so the cloud passes it within half a second and must then
  // be on the far right.
  cloud->transform().SetPosition({-1445, 560, 0});
  holder->MoveCloud(cloud);
  Run(0.5);
  EXPECT_GT(cloud->transform().position().x, 1400);
}

TEST_F(Level4SkyTest, ADraggedCloudIsOnTopOnlyWhileHeldAndDriftsOnFromThere) {
  GameObject* cloud = engine.FindPath("Space/Clouds/Cloud2");
  auto* renderer = cloud->GetComponent<Renderer>();
  const Vector2 from = At("Space/Clouds/Cloud2");
  engine.input().FeedTouchBegan(1, Pixel(from));
  Run(1.0 / 60);
  // The touch alone raises the cloud, before any movement.
  EXPECT_EQ(renderer->sortingOrder, 3);
  engine.input().FeedTouchMoved(1, Pixel({0, -200}));
  Run(0.5);  // held where the finger is: it does not drift
  const float held = cloud->transform().position().x;
  EXPECT_NEAR(held, 0, 1);
  engine.input().FeedTouchEnded(1, Pixel({0, -200}));
  Run(1.0 / 60);
  EXPECT_EQ(renderer->sortingOrder, 2);
  Run(1);
  // Drifting starts again from where the finger left the cloud, not from where it was picked up.
  EXPECT_LT(cloud->transform().position().x, held - 30);
}

// ------------------------------------------------------------------ stars

TEST_F(Level4SkyTest, AStarLeavingOnTheLeftComesBackOnTheRight) {
  auto* field = engine.FindPath("Space/Stars")->GetComponent<Level4StarsScript>();
  GameObject* star = engine.FindPath("Space/Stars/Star1");
  tween::Stop(star);  // as at the end of its crossing
  // Called directly in place of waiting for a whole crossing; it puts the star at the right and
  // sets it moving again.
  field->StarMovementDidFinish(star);
  const float half = Camera::main(engine)->halfWidth();
  EXPECT_NEAR(star->transform().position().x, 1.2f * half, 1e-3);
  Run(1);
  EXPECT_NEAR(star->transform().position().x, 1.2f * half - field->starsSpeed, 0.5);
}

}  // namespace
}  // namespace pb
