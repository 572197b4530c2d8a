/*
 * Plays the loaded Level9 scene through taps and stepped time, checking hints, ignored taps,
 * dragging and the whole course up to the exit. Start loads the scene, finds its actors and gives
 * them animations with known names, so that their progress can be read back from track zero; the
 * logged events supply the order and number of sounds. The star tests add emitters of their own
 * with flat guide paths, where a star's height can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tween_path.h"
#include "levels/level09/level9_broom.h"
#include "levels/level09/level9_dadizi.h"
#include "levels/level09/level9_magic.h"
#include "levels/level09/level9_manager.h"
#include "levels/level09/star_particle.h"
#include "narration/audio/audio_manager.h"
#include "tests/levels/loaded_scene_fixture.h"
#include "tests/levels/track_zero.h"

namespace pb {
namespace {

using test::TrackZero;

using A = AudioClipID;

SkeletonDataAsset Skeleton(const char* json) { return ParseSkeletonData(json, "level9-test"); }

class Level9Test : public test::LoadedSceneTest {
 public:
  Level9Test() { Start(); }

  // ASSERT_TRUE returns from the function it stands in, so it needs a void function and cannot sit
  // in the constructor. A failure during construction still keeps GoogleTest from running the test
  // body; when a body calls this, a failure ends only this function.
  void Start() {
    Load("Level9");
    m = engine.FindObjectOfType<Level9Manager>();
    dadizi = engine.FindObjectOfType<Level9Dadizi>();
    broom = engine.FindObjectOfType<Level9Broom>();
    ASSERT_TRUE(m && dadizi && broom);
    // Animations by name, so that what each actor plays can be read back.
    broom->GetComponent<SkeletonAnimation>()->SetSkeletonData(Skeleton(R"({"animations": {
      "idle": {"duration": 2}, "seat_appears": {"duration": 1}, "hindsight_appears": {"duration": 1},
      "joystick_appears": {"duration": 1}, "idle_2": {"duration": 2}, "idle_3": {"duration": 2},
      "idle_complete": {"duration": 2}}})"));
    // A start, one magic and an end add up to 0.5 + 2.5 + 0.5 = 3.5 seconds, so a check made a
    // second after a tap still falls inside the enchantment.
    dadizi->GetComponent<SkeletonAnimation>()->SetSkeletonData(Skeleton(R"({"animations": {
      "idle": {"duration": 2}, "magic_start": {"duration": 0.5}, "magic_1": {"duration": 2.5},
      "magic_2": {"duration": 2.5}, "magic_3": {"duration": 2.5}, "magic_end": {"duration": 0.5}}})"));
  }

  double Now() const { return engine.time().time; }
  // The level waits for the enchantment's tap.
  bool WaitsForTap() {
    // Only a timer set after this call counts, so one left from an earlier wait is ignored. It
    // must also have stood for over 0.1 seconds: called at 10 with the timer at 4, this waits on;
    // if the timer is set to 12.5, it succeeds just past 12.6.
    const double from = Now();
    return RunUntil(
        [&] { return m->_playerIdleTimer >= from && Now() - m->_playerIdleTimer > 0.1; }, 40);
  }
  // Runs until the clip starts; the game time it started at.
  double StartOf(std::string_view clip, double timeout) {
    // Counting from the present total keeps earlier plays from ending the wait. The space after
    // the name stops a clip whose name merely begins the same way from matching. On a timeout the
    // failure is recorded and the current time is still returned.
    const int before = Count("dialog_start clip=" + std::string(clip) + " ");
    EXPECT_TRUE(RunUntil(
        [&] { return Count("dialog_start clip=" + std::string(clip) + " ") > before; }, timeout))
        << clip;
    return Now();
  }
  std::vector<std::string> DadiziLinesStarted() const {
    std::vector<std::string> lines;
    // The name lies between the equals sign and the next space. In "dialog_start
    // clip=LEVEL9_DIALOG_DADIZI_LINE_1 " the sign is at 17; the search from 13 skips the space at
    // 12 and finds the one at 45, so 45 - 17 - 1 = 27 characters are taken.
    for (const auto& e : events)
      if (e.rfind("dialog_start clip=LEVEL9_DIALOG_DADIZI_LINE_", 0) == 0)
        lines.push_back(e.substr(e.find('=') + 1, e.find(' ', 13) - e.find('=') - 1));
    return lines;
  }

  // Found anew by each Start, so pointers copied before a second Start must not be used after it.
  Level9Manager* m = nullptr;
  Level9Dadizi* dadizi = nullptr;
  Level9Broom* broom = nullptr;
};

// ------------------------------------------------------------------ hints

TEST_F(Level9Test, HintsComeOnTheFirstPollPastSixSecondsThenEverySix) {
  ASSERT_TRUE(WaitsForTap());
  // The moment the wait began, against which the first hint is measured.
  const double idleSince = m->_playerIdleTimer;
  const double first = StartOf("LEVEL9_DIALOG_LADYBIRD_TAP_HINTS", 8);
  EXPECT_GT(first - idleSince, 6);
  // The idle time is looked at only once per poll, so the hint may come up to one poll late; two
  // frames allow for stepping.
  EXPECT_LT(first - idleSince, 6 + Level9Manager::kPollSeconds + 2 * kFrame);
  // Asking for a hint restarts the timer, so the second hint is measured from here and not from
  // the start of the wait.
  const double hintAsked = m->_playerIdleTimer;
  const double second = StartOf("LEVEL9_DIALOG_LADYBIRD_TAP_HINTS", 8);
  EXPECT_GT(second - hintAsked, 6);
  EXPECT_LT(second - hintAsked, 6 + Level9Manager::kPollSeconds + 2 * kFrame);
  EXPECT_FALSE(Started("LEVEL9_DIALOG_LADYBIRD_TAP_AGAIN"));

  // After the first enchantment the hint asks to tap again.
  Tap(At("Broom"));
  ASSERT_TRUE(RunUntil([&] { return m->_enchantment == 1; }, 8));
  StartOf("LEVEL9_DIALOG_LADYBIRD_TAP_AGAIN", 8);
  // Still the two from before the tap: the new hint replaces the old one rather than joining it.
  EXPECT_EQ(Count("dialog_start clip=LEVEL9_DIALOG_LADYBIRD_TAP_HINTS "), 2);
}

TEST_F(Level9Test, TapsOutsideTheWaitStartNothing) {
  ASSERT_TRUE(WaitsForTap());
  Tap(At("Ladybird"));  // the narrator's tap does nothing here
  Seconds(0.5);
  EXPECT_FALSE(m->isPanelWaiting());
  EXPECT_TRUE(DadiziLinesStarted().empty());

  Tap(At("Dadizi"));
  Seconds(1);
  // Mid-enchantment: the broom reports but nothing counts; Dadizi only lifts.
  Tap(At("Broom"));
  Tap(At("Dadizi"));
  ASSERT_TRUE(RunUntil([&] { return m->_enchantment == 1; }, 8));
  // A tap in the 0.3 s between the two cues is forgotten as well.
  m->Level9BroomWasPressed();
  // Long enough to pass the 0.3 second gap, so a tap that had been kept would show up as a second
  // line.
  Seconds(1.5);
  EXPECT_EQ(DadiziLinesStarted().size(), 1u);
}

TEST_F(Level9Test, DadiziTouchedMidEnchantmentSpringsBackFromWhereSheStands) {
  ASSERT_TRUE(WaitsForTap());
  Tap(At("Dadizi"));
  Seconds(0.5);
  auto* renderer = dadizi->GetComponent<Renderer>();
  // Read before the touch raises it, for the comparison after she is back.
  const int resting = renderer->sortingOrder;
  const Vector2 at = At("Dadizi");
  // Fed as a separate begin and end rather than with Tap, so that the finger stays down while she
  // is moved.
  engine.input().FeedTouchBegan(1, Pixel(at));
  engine.Step(kFrame);
  EXPECT_EQ(renderer->sortingOrder, Level9Dadizi::kSortingOrderWhenDragged);
  // She is moved by hand while the finger stays where it was, so the way back must start from her
  // own position and not from the finger's.
  dadizi->transform().SetPosition(dadizi->originalPosition() + Vector3{155, 0, 0});
  engine.input().FeedTouchEnded(1, Pixel(at));
  Seconds(0.05);
  // After 0.05 seconds she is still over 50 of the 155 units away, which rules out a snap. By 0.15
  // seconds she is home.
  EXPECT_GT(dadizi->transform().position().x, dadizi->originalPosition().x + 50);
  Seconds(0.1);
  EXPECT_NEAR(Vector3::Distance(dadizi->transform().position(), dadizi->originalPosition()), 0, 0.5);
  EXPECT_EQ(renderer->sortingOrder, resting);
  // Still the line of the first tap alone; touching her did not start another enchantment.
  EXPECT_EQ(DadiziLinesStarted().size(), 1u);
}

// -------------------------------------------------------- the whole level

class Level9RoadTest : public Level9Test, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(Level9RoadTest, ThreeEnchantmentsEachWithALineOfItsPairThenThePanelAndTheExit) {
  // The constructor has already loaded the level once from an unseeded source, so the seed must be
  // set before the second load and not after it.
  Random::InitState(GetParam());
  Start();  // the level's lines come from the seeded source
  std::vector<std::string> broomParts, magics;
  for (int i = 0; i < Level9Manager::kNumberOfEnchantments; ++i) {
    ASSERT_TRUE(WaitsForTap()) << i;
    // The middle round starts from the broom and the others from Dadizi, so both ways of starting
    // are covered.
    Tap(At(i == 1 ? "Broom" : "Dadizi"));
    ASSERT_TRUE(RunUntil([&] { return int(DadiziLinesStarted().size()) > i; }, 1)) << i;
    // Read as soon as the line starts, while the half-second magic_start is still on the track;
    // later it would have given way to the next animation.
    magics.push_back(TrackZero(dadizi->gameObject()) == "magic_start" ? "start" : "none");
    // The sound marks the moment the part appears, so the broom's track is read while it names
    // that part.
    ASSERT_TRUE(RunUntil([&] { return Count("sfx clip=LEVEL9_SFX_BROOM_PART_APPEARS") > i; }, 6));
    broomParts.push_back(TrackZero(broom->gameObject()));
  }
  EXPECT_EQ(broomParts, (std::vector<std::string>{"seat_appears", "hindsight_appears",
                                                  "joystick_appears"}));
  EXPECT_EQ(magics, std::vector<std::string>(3, "start"));

  std::vector<std::string> magicSounds;
  // "sfx clip=" takes 9 characters and a name such as LEVEL9_SFX_MAGIC_1 takes 18, hence the two
  // numbers.
  for (const auto& e : events)
    if (e.rfind("sfx clip=LEVEL9_SFX_MAGIC_", 0) == 0) magicSounds.push_back(e.substr(9, 18));
  EXPECT_EQ(magicSounds, (std::vector<std::string>{"LEVEL9_SFX_MAGIC_1", "LEVEL9_SFX_MAGIC_2",
                                                   "LEVEL9_SFX_MAGIC_1"}));

  const auto lines = DadiziLinesStarted();
  ASSERT_EQ(lines.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const std::string a = "LEVEL9_DIALOG_DADIZI_LINE_" + std::to_string(2 * i + 1);
    const std::string b = "LEVEL9_DIALOG_DADIZI_LINE_" + std::to_string(2 * i + 2);
    EXPECT_TRUE(lines[size_t(i)] == a || lines[size_t(i)] == b) << i << ": " << lines[size_t(i)];
  }

  StartOf("LEVEL9_DIALOG_LADYBIRD_CONGRATS", 6);
  EXPECT_EQ(Count("sfx clip=LEVEL9_SFX_FIREWORKS_1"), 1);
  EXPECT_TRUE(m->broomFireworks->gameObject()->activeInHierarchy());
  Seconds(1);
  TapScreen();
  // The panel stays up while the scene leaves (Level10 may not be there yet).
  ASSERT_TRUE(RunUntil([&] { return m->isExiting() || LogCount("Level10") > 0; }, 3));
  EXPECT_TRUE(engine.FindPath("Panel", true)->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level9RoadTest, ::testing::Values(1u, 1234u),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

// -------------------------------------------------------------- the stars

struct StarPlace {
  int paths;
  // The share of the whole spread of paths, so y = 100 * t * (paths - 1). Three paths at 0.75 give
  // 150, halfway between the second and the third.
  float t;
  float y;  // guide path k lies at y = 100 k
};

// GoogleTest prints a failing parameter through this; without it the struct would show as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const StarPlace& p) {
  return os << p.paths << "paths_t" << p.t;
}

class StarStreamTest : public Level9Test {
 public:
  // An emitter of its own, with flat guide paths at y = 0, 100, 200 ...
  Level9Magic* Emitter(int paths, int nodes = 3) {
    GameObject* o = engine.CreateObject("TestMagic");
    for (int k = 0; k < paths; ++k) {
      auto* p = o->AddComponent<TweenPath>();
      for (int n = 0; n < nodes; ++n) p->nodes.push_back({float(n) * 300, float(k) * 100, 0});
    }
    // Added once the paths have their nodes, and given a holder of its own, so that Stars lists
    // only what this emitter launched.
    auto* magic = o->AddComponent<Level9Magic>();
    magic->starsHolder = engine.CreateObject("TestStars");
    return magic;
  }
  std::vector<GameObject*> Stars(Level9Magic* magic) {
    std::vector<GameObject*> stars;
    for (const auto& c : magic->starsHolder->transform().children())
      stars.push_back(c->gameObject());
    return stars;
  }
};

class StarPlaceTest : public StarStreamTest, public ::testing::WithParamInterface<StarPlace> {};

TEST_P(StarPlaceTest, FliesBetweenItsPairAtItsShare) {
  const StarPlace p = GetParam();
  Level9Magic* magic = Emitter(p.paths);
  magic->LaunchStar(p.t);
  auto stars = Stars(magic);
  ASSERT_EQ(stars.size(), 1u);
  const auto& path = stars[0]->GetComponent<StarParticle>()->path;
  ASSERT_EQ(path.size(), 3u);
  // With flat guide paths each node of the blend has the same height, so one expected y serves for
  // the whole path.
  for (const Vector3& node : path) EXPECT_NEAR(node.y, p.y, 1e-3);
  // No time has been stepped since the launch, so the star still stands at its first node.
  EXPECT_NEAR(stars[0]->transform().position().x, 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Places, StarPlaceTest,
                         ::testing::Values(StarPlace{2, 0, 0}, StarPlace{2, 0.25f, 25},
                                           StarPlace{2, 0.999f, 99.9f}, StarPlace{3, 0.25f, 50},
                                           StarPlace{3, 0.49f, 98}, StarPlace{3, 0.5f, 100},
                                           StarPlace{3, 0.75f, 150}),
                         [](const auto& info) {
                           // Test names may not contain a dot, so t is written in thousandths:
                           // 0.25 becomes t250.
                           std::string n = std::to_string(info.param.paths) + "paths_t" +
                                           std::to_string(int(info.param.t * 1000));
                           return n;
                         });

TEST_F(StarStreamTest, ARelaunchedStarStartsOpaqueAtItsNewFirstNodeWithAnEmptyTrail) {
  Level9Magic* magic = Emitter(2);
  // Launched at y = 90 here and at y = 10 later, so a star that kept its old path would be
  // noticed.
  magic->LaunchStar(0.9f);
  Seconds(2);
  ASSERT_EQ(magic->starsPool.size(), 1u);
  // Held as a plain pointer, because the pool gives up its entry when the star is launched again.
  GameObject* star = magic->starsPool.front().get();
  auto* trail = star->GetComponent<StarParticle>()->trailRenderer();
  EXPECT_NEAR(star->GetComponent<Renderer>()->opacity(), 0, 1e-3);
  EXPECT_GT(trail->positionCount(), 0);

  magic->LaunchStar(0.1f);
  EXPECT_TRUE(magic->starsPool.empty());
  // Still one: the pooled star was used again instead of a new one being made.
  EXPECT_EQ(magic->starsCreated(), 1);
  EXPECT_NEAR(star->GetComponent<Renderer>()->opacity(), 1, 1e-6);
  EXPECT_NEAR(trail->opacity(), 1, 1e-6);
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_NEAR(star->transform().position().y, 10, 1e-3);
  EXPECT_NEAR(star->transform().position().x, 0, 1e-3);

  // A fade by hand reaches the star's own picture only, clamped, its
  // colour kept.
  auto* body = star->GetComponent<Renderer>();
  // Red, green and blue all differ, so a fade that touched anything but the alpha would show. The
  // values 3 and -1 must come out as alpha 1 and 0.
  body->material().SetColor({0.2f, 0.4f, 0.6f, 1});
  magic->FadeTo(star, 3);
  EXPECT_EQ(body->material().color(), (Color{0.2f, 0.4f, 0.6f, 1}));
  magic->FadeTo(star, -1);
  EXPECT_EQ(body->material().color(), (Color{0.2f, 0.4f, 0.6f, 0}));
  EXPECT_NEAR(trail->opacity(), 1, 1e-6);
}

TEST_F(StarStreamTest, AfterStopEveryStarIsBackInThePoolWithinItsFlight) {
  Level9Magic* magic = Emitter(3);
  magic->StartMagic();
  Seconds(0.5);
  magic->StopMagic();
  const int made = magic->starsCreated();
  // Seven a round, however many frames a round takes.
  EXPECT_GE(made, 7 * 10);
  EXPECT_EQ(made % 7, 0);
  // A star launched just before the stop still has its whole flight ahead, so the wait is one
  // flight and two frames.
  Seconds(Level9Magic::kFlightSeconds + 2 * kFrame);
  EXPECT_EQ(int(magic->starsPool.size()), made);
  Seconds(0.5);
  // A further half second without a new star shows that the emitter has really stopped.
  EXPECT_EQ(magic->starsCreated(), made);
}

TEST_F(StarStreamTest, MissingGuidePathsAreLoggedAndFlyNoStars) {
  Level9Magic* one = Emitter(1);
  one->StartMagic();
  Seconds(0.2);
  EXPECT_EQ(one->starsCreated(), 0);
  // Exactly one message for the whole 0.2 seconds, not one for each round.
  EXPECT_EQ(LogCount("guide paths, two are needed"), 1);

  // Unequal node counts: the stars take the smaller.
  GameObject* o = engine.CreateObject("Uneven");
  o->AddComponent<TweenPath>()->nodes = {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}};
  o->AddComponent<TweenPath>()->nodes = {{0, 100, 0}, {100, 100, 0}};
  auto* uneven = o->AddComponent<Level9Magic>();
  uneven->starsHolder = engine.CreateObject("UnevenStars");
  uneven->LaunchStar(0.5f);
  EXPECT_EQ(uneven->starsPool.size() + 1, 1u);
  EXPECT_EQ(LogCount("unequal node counts"), 1);
  // The first path had three nodes and the second two, so the first is cut to two.
  EXPECT_EQ(uneven->paths().front().size(), 2u);
}

}  // namespace
}  // namespace pb
