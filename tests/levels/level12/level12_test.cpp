/*
 * Plays the loaded Level12 scene frame by frame with simulated fingers and checks what follows.
 * The fixture loads the scene and finds its manager, Dadizi, the bird and the fireworks; the tests
 * then touch places on the screen, let time pass, and read the objects' state or count entries in
 * the recorded events. They cover the rockets' directions, the telling apart of taps, swipes and
 * drags, the actors' lines, the bird's loop, the closing hints and the pace of the firework
 * sounds. Many waits are tied to the scene's own timing, so a change of a duration there can call
 * for a change here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level12/level12_bird.h"
#include "levels/level12/level12_dadizi.h"
#include "levels/level12/level12_fireworks.h"
#include "levels/level12/level12_manager.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

class Level12Test : public test::LoadedSceneTest {
 public:
  Level12Test() {
    Load("Level12");
    m = engine.FindObjectOfType<Level12Manager>();
    dadizi = engine.FindObjectOfType<Level12Dadizi>();
    bird = engine.FindObjectOfType<Level12Bird>();
    fireworks = engine.FindObjectOfType<Level12Fireworks>();
    // EXPECT and not ASSERT, because the fatal form returns from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(m && dadizi && bird && fireworks);
    Frames(2);  // the bird's place for the screen
  }

  // A finger down at `from`, moved to `to` in `moves` frames, then lifted.
  void Stroke(Vector2 from, Vector2 to, int moves) {
    engine.input().FeedTouchBegan(1, Pixel(from));
    engine.Step(kFrame);
    // The last move lands exactly on `to`, as i / moves reaches 1. The whole stroke takes moves +
    // 2 frames.
    for (int i = 1; i <= moves; ++i) {
      engine.input().FeedTouchMoved(1, Pixel(Vector2::Lerp(from, to, float(i) / float(moves))));
      engine.Step(kFrame);
    }
    engine.input().FeedTouchEnded(1, Pixel(to));
    engine.Step(kFrame);
  }

  Level12Manager* m = nullptr;
  Level12Dadizi* dadizi = nullptr;
  Level12Bird* bird = nullptr;
  Level12Fireworks* fireworks = nullptr;
};

// The fan runs from -85 to 85 degrees in five sections of 34. Each step goes 68 degrees on and
// wraps round by 170, so the section centres are 0, 68, -34, 34, -68 and then 0 again.
TEST_F(Level12Test, RocketsVisitTheFanSectionsInTurnPointingAlongTheirFlight) {
  const std::pair<float, float> expected[] = {{-17, 17},  {51, 85},  {-51, -17},
                                              {17, 51},   {-85, -51}, {-17, 17}};
  for (int step = 0; step < 6; ++step) {
    auto [from, to] = fireworks->SectionRange(step);
    EXPECT_NEAR(from, expected[step].first, 1e-3) << step;
    EXPECT_NEAR(to, expected[step].second, 1e-3) << step;
  }
  EXPECT_NEAR(fireworks->TargetFor(0).x, 0, 1e-3);
  EXPECT_NEAR(fireworks->TargetFor(0).y, 2400, 1e-3);
  // A positive angle leans to the left. At 85 degrees the 2500 units of flight give 2500 * cos 85,
  // about 218, upwards and about 2490 towards negative x.
  const Vector3 far = fireworks->TargetFor(85);
  EXPECT_NEAR(Vector3::Distance(far, fireworks->_startPosition), 2500, 0.5);
  EXPECT_NEAR(far.y - fireworks->_startPosition.y, 218, 1);
  EXPECT_LT(far.x, -2400);

  // Each flying copy leans by its section's angle less its template's own.
  Seconds(0.5);
  int checked = 0;
  for (const auto& o : engine.objects()) {
    const std::string& n = o->name;
    if (n.rfind("Rocket", 0) != 0 || n.find("(Clone)") == std::string::npos) continue;
    if (!o->activeInHierarchy() || o->destroyPending()) continue;
    // The character after "Rocket" is a digit counted from 1, so "Rocket1" uses the inherent angle
    // at index 0.
    const int index = n[6] - '1';
    const Vector3 d = o->transform().position() - fireworks->_startPosition;
    // Too near the start the offset is too short to give a reliable direction.
    if (d.magnitude() < 50) continue;
    // Measured from straight up and growing anticlockwise, like the z rotation it is compared
    // with: an offset of (-100, 100) gives 45.
    const float a = std::atan2(-d.x, d.y) * 180 / 3.14159265f;
    float z = o->transform().eulerAngles().z;
    float want = a - Level12Fireworks::kInherentAngles[size_t(index)];
    // Adding 720 keeps the remainder positive. Equal angles may come out near 0 or near 360: z =
    // 350 and want = -10 give 1080, which leaves 0.
    float diff = std::fmod(z - want + 720.f, 360.f);
    EXPECT_TRUE(diff < 0.5f || diff > 359.5f) << n << " z=" << z << " want=" << want;
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

struct TouchCase {
  const char* name;
  float distance;
  int moves;  // frames of travel
  int restFrames;
  const char* kind;  // "tap", "swipe" or "drag"
};
// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class Level12TouchTest : public Level12Test, public ::testing::WithParamInterface<TouchCase> {};

// The cases sit on both sides of the limits. 150 units in 9 frames is a swipe, but 149 in 9 frames
// or 150 in 15 is a drag, and a finger resting 120 frames without moving is still a tap.
TEST_P(Level12TouchTest, TellsTapSwipeAndDragApartAndFliesHomeAsEachActorDoes) {
  const TouchCase& c = GetParam();
  Seconds(0.6);  // the intro's line holds the actors' Low lines back
  const Vector3 dadiziHome = dadizi->homePosition();
  const Vector2 from = At("Dadizi");
  engine.input().FeedTouchBegan(1, Pixel(from));
  // The extra frame lets the engine see the finger go down before it moves, even when there is no
  // rest.
  Frames(c.restFrames + 1);
  const Vector2 to = from + Vector2{c.distance, 0};
  for (int i = 1; i <= c.moves; ++i) {
    engine.input().FeedTouchMoved(1, Pixel(Vector2::Lerp(from, to, float(i) / float(c.moves))));
    engine.Step(kFrame);
  }
  engine.input().FeedTouchEnded(1, Pixel(to));
  engine.Step(kFrame);
  const std::string kind = c.kind;
  EXPECT_EQ(Count("sfx clip=LEVEL12_SFX_BOWL_THROW") > 0, kind == "tap");
  // She flies home after every touch.
  ASSERT_TRUE(RunUntil([&] { return Vector3::Distance(dadizi->transform().position(), dadiziHome) < 1; }, 1));

  // The bird: after a swipe the manager's loop takes it back, not a flight.
  const Vector2 birdFrom = At("Bird");
  engine.input().FeedTouchBegan(1, Pixel(birdFrom));
  Frames(c.restFrames + 1);
  const Vector2 birdTo = birdFrom + Vector2{-c.distance, 0};
  for (int i = 1; i <= c.moves; ++i) {
    engine.input().FeedTouchMoved(1, Pixel(Vector2::Lerp(birdFrom, birdTo, float(i) / float(c.moves))));
    engine.Step(kFrame);
  }
  engine.input().FeedTouchEnded(1, Pixel(birdTo));
  engine.Step(kFrame);
  EXPECT_EQ(m->_isBirdLooping, kind == "swipe");
  // Only the drag is followed home here: a tap has not moved the finger, and a swipe leaves the
  // bird to the loop.
  if (kind == "drag") {
    EXPECT_TRUE(RunUntil(
        [&] { return Vector3::Distance(bird->transform().position(), bird->homePosition()) < 1; },
        1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Touches, Level12TouchTest,
    ::testing::Values(TouchCase{"LongRestIsATap", 0, 0, 120, "tap"},
                      TouchCase{"QuickFlickIsASwipe", 150, 9, 0, "swipe"},
                      TouchCase{"ShortFlickIsADrag", 149, 9, 0, "drag"},
                      TouchCase{"SlowFlickIsADrag", 150, 15, 0, "drag"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level12Test, ABusyActorTakesNoLine) {
  m->_didUserDrawWithFireworks = true;  // no hint to cut the lines
  ASSERT_TRUE(RunUntil([&] { return Count("dialog_end clip=LEVEL12_DIALOG_LADYBIRD_INTRO") > 0; }, 20));
  Tap(At("Dadizi"));
  ASSERT_TRUE(RunUntil([&] { return dadizi->isBusy(); }, 1));
  // Counted after the first throw, so the second tap must add nothing.
  const int throws = Count("sfx clip=LEVEL12_SFX_BOWL_THROW");
  Tap(At("Dadizi"));
  EXPECT_EQ(Count("sfx clip=LEVEL12_SFX_BOWL_THROW"), throws);
  EXPECT_EQ(m->_dadiziDialogCounter, 1);

  // The bird's turn waits until Dadizi is done, so that its first tap does not meet a line of
  // hers.
  ASSERT_TRUE(RunUntil([&] { return !dadizi->isBusy(); }, 10));
  Tap(At("Bird"));
  ASSERT_TRUE(RunUntil([&] { return bird->isBusy(); }, 1));
  Tap(At("Bird"));
  EXPECT_EQ(m->_birdDialogCounter, 1);
}

TEST_F(Level12Test, OneBirdLoopAtATimeEndingWhereItBeganUpright) {
  Seconds(0.6);
  const Vector3 home = bird->transform().position();
  const Vector2 from = At("Bird");
  Stroke(from, from + Vector2{-200, 0}, 6);
  ASSERT_TRUE(m->_isBirdLooping);
  Seconds(0.3);
  // A second flick in mid-air starts nothing and changes nothing of the way back.
  const Vector2 air = At("Bird");
  Stroke(air, air + Vector2{200, 0}, 6);
  Seconds(1.6);
  EXPECT_FALSE(m->_isBirdLooping);
  EXPECT_LT(Vector3::Distance(bird->transform().position(), home), 1.0f);
  const float z = bird->transform().eulerAngles().z;
  // Upright may read as slightly above 0 or slightly below 360, so both ends are accepted.
  EXPECT_TRUE(z < 0.5f || z > 359.5f) << z;

  // Caught during a loop, the bird flies home and still ends upright.
  Stroke(At("Bird"), At("Bird") + Vector2{-200, 0}, 6);
  Seconds(0.2);
  Tap(At("Bird"));
  Seconds(1.6);
  const float z2 = bird->transform().eulerAngles().z;
  EXPECT_TRUE(z2 < 0.5f || z2 > 359.5f) << z2;
  EXPECT_LT(Vector3::Distance(bird->transform().position(), bird->homePosition()), 1.0f);
}

// Rockets come from the first five templates, the ones the leaning angles
// are for; with none there is nothing to launch, told once.
struct TemplatesCase {
  const char* name;
  bool extra;  // a sixth template, else none at all
};
void PrintTo(const TemplatesCase& c, std::ostream* os) { *os << c.name; }
class Level12TemplatesTest : public Level12Test,
                             public ::testing::WithParamInterface<TemplatesCase> {};

TEST_P(Level12TemplatesTest, OnlyTheFirstFiveLaunch) {
  // Counts renderers by the start of their object's name, so a rocket with several pictures counts
  // more than once. Only zero or non-zero matters below.
  auto flying = [&](std::string_view prefix) {
    int n = 0;
    for (auto* r : engine.FindObjectsOfType<Renderer>()) n += r->gameObject()->name.starts_with(prefix);
    return n;
  };
  if (GetParam().extra) {
    GameObject* sixth = engine.Instantiate(fireworks->fireworksTemplates[0].get());
    // The template stays inactive so that it does not count as flying itself. Its pictures are
    // renamed too, because the count looks at the objects that hold the renderers; `true` includes
    // the inactive ones.
    sixth->SetActive(false);
    sixth->name = "Extra";
    for (auto* r : sixth->GetComponentsInChildren<Renderer>(true)) r->gameObject()->name = "ExtraPicture";
    fireworks->fireworksTemplates.emplace_back(sixth);
  } else {
    fireworks->fireworksTemplates.clear();
  }
  // Longer than a flight: the rockets launched before are gone.
  Seconds(3);
  EXPECT_EQ(flying("Extra"), 0);
  EXPECT_EQ(flying("Rocket") > 0, GetParam().extra);
  EXPECT_EQ(LogCount("no rocket templates"), GetParam().extra ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Templates, Level12TemplatesTest,
                         ::testing::Values(TemplatesCase{"MoreThanFive", true},
                                           TemplatesCase{"None", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HintCase {
  const char* name;
  bool drag;
  bool hint;
};
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }
class Level12HintTest : public Level12Test, public ::testing::WithParamInterface<HintCase> {};

// A stroke across the sky counts as drawing and a tap does not. The hint depends on that, while
// the line to continue and the arrow's glow must come in both cases.
TEST_P(Level12HintTest, TheDrawingHintOnlyForAChildWhoHasNotDrawn) {
  Seconds(1);
  const Vector2 sky{200, 500};
  if (GetParam().drag)
    Stroke(sky, sky + Vector2{300, -100}, 20);
  else
    Tap(sky);
  auto* nav = engine.FindObjectOfType<InterActivitiesNavigationHandler>();
  ASSERT_TRUE(RunUntil([&] { return nav->isActivityComplete; }, 15));
  // The hint's moment: 7.3 s after the cues.
  Seconds(7.2);
  EXPECT_EQ(Started("LEVEL12_DIALOG_LADYBIRD_DRAW_FIREWORKS"), GetParam().hint);
  // Together with the wait before, this is 21.8 s after completion, when the line to continue must
  // not have begun. By 22.4 s it must have.
  Seconds(14.6);
  EXPECT_FALSE(Started("COMMON_DIALOG_LADYBIRD_CONTINUE"));
  Seconds(0.6);
  EXPECT_TRUE(Started("COMMON_DIALOG_LADYBIRD_CONTINUE"));
  EXPECT_TRUE(nav->nextArrowGlow && nav->nextArrowGlow->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Hints, Level12HintTest,
                         ::testing::Values(HintCase{"AfterATap", false, true},
                                           HintCase{"NotAfterADrag", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level12Test, AFireworkSoundEveryThreeToFiveSeconds) {
  Seconds(30);
  // The clip name is cut after the underscore, so every numbered variant is counted.
  const int n = Count("sfx clip=LEVEL12_SFX_FIREWORKS_");
  // At 5 s apart, 30 s hold 6 sounds; at 3 s apart they hold 10, and one more is allowed for a
  // sound right at the start.
  EXPECT_GE(n, 6);
  EXPECT_LE(n, 11);
}

}  // namespace
}  // namespace pb
