/*
 * Drives the room of "Level3" with simulated touches and direct calls, and checks how the
 * grandmother, Lubka and the toys answer. Each test starts from a freshly loaded scene, acts,
 * steps the engine for a set time, then reads the event list, the scripts' flags or the objects'
 * positions. Sounds and lines are counted over the whole test, so an expected count includes what
 * earlier steps played. Two parameterized suites repeat one gesture test over several toys or
 * distances.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "levels/level03/level3_carried_toys.h"
#include "levels/level03/level3_grandma_script.h"
#include "levels/level03/level3_lubka_script.h"
#include "narration/audio/audio_manager.h"
#include "tests/levels/level03/level3_scene_fixture.h"

namespace pb {
namespace {

using test::Level3SceneTest;
using ID = AudioClipID;

class Level3RoomTest : public Level3SceneTest {
 public:
  // The base constructor has already loaded the scene and set m, so both routines can be stopped
  // before a test body runs.
  Level3RoomTest() {
    // The reading's own lines stay out of the way.
    m->StopRoutine("Game");
    m->StopRoutine("ScheduleLadybirdHelpIfInactive");
  }
  // The trailing space ends the clip name, so a longer name that begins the same way is not
  // counted.
  int Sfx(const char* clip) const { return Count(std::string("sfx clip=") + clip + " "); }
  void OpenLubka() { m->lubkaScript->isInteractable = true; }
  Vector2 Feet() { return At("Lubka"); }
};

TEST_F(Level3RoomTest, TheGrandmothersAsidesGoInTurnAndARefusedOneIsSkipped) {
  Level3GrandmaScript* grandma = m->grandmaScript.get();
  // Three asides go round and the fourth entry is the first again, so at i = 3 that clip has
  // started twice.
  const char* order[] = {"LEVEL3_DIALOG_GRANDMA_MMM_YES", "LEVEL3_DIALOG_GRANDMA_MHM",
                         "LEVEL3_DIALOG_GRANDMA_DEAR_LUBKA", "LEVEL3_DIALOG_GRANDMA_MMM_YES"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    grandma->PlayRandomDialog();
    Run(0.1);
    EXPECT_EQ(StartTimes(order[i]).size(), i == 3 ? 2u : 1u);
    // This call must not use up a turn: if it did at i = 0, the next pass would hear the third
    // aside where it expects the second.
    grandma->PlayRandomDialog();  // while she talks: nothing
    ASSERT_TRUE(RunUntil([&] { return !grandma->isBusy(); }, 4));
  }
  // The narrator speaks (Medium): her Low aside is refused, and its turn passes.
  m->StartRoutine("ShowLadybirdHelp");
  Run(0.1);
  // Four asides have played, so the second is due. It is refused, its count stays at the 1 from
  // the loop, and the next call plays the third.
  grandma->PlayRandomDialog();
  AudioManager::Instance()->StopCurrentDialog();
  Run(0.1);
  grandma->PlayRandomDialog();
  EXPECT_TRUE(RunUntilStarted("LEVEL3_DIALOG_GRANDMA_DEAR_LUBKA", 0.5));
  EXPECT_EQ(StartTimes("LEVEL3_DIALOG_GRANDMA_MHM").size(), 1u);
}

TEST_F(Level3RoomTest, LubkaIsShutUntilOpenedThenHerTapsAlternateAndCutWhatPlays) {
  // The same tap and the same kind of rub do work once isInteractable is set, so the silence here
  // comes from that flag.
  TapAt("Lubka/LubkaUpperBody");
  Drag(Feet(), Feet() + Vector2{120, 20}, 0.4);
  Run(0.2);
  EXPECT_FALSE(Started("LEVEL3_DIALOG_LUBKA_WOW"));
  EXPECT_FALSE(Started("LEVEL3_DIALOG_LUBKA_HIHI"));

  OpenLubka();
  m->StartRoutine("ShowLadybirdHelp");  // a line her tap will cut
  Run(0.2);
  TapAt("Lubka/LubkaUpperBody");
  EXPECT_TRUE(RunUntilStarted("LEVEL3_DIALOG_LUBKA_WOW", 0.2));
  // Only ends marked stopped=true are counted, which shows that her tap cut the ladybird's line
  // instead of waiting for it.
  EXPECT_EQ(Stopped("LEVEL3_DIALOG_LADYBIRD_PRESS_GRANDMA"), 1);
  Run(0.2);
  TapAt("Lubka/LubkaUpperBody");
  EXPECT_TRUE(RunUntilStarted("LEVEL3_DIALOG_LUBKA_WOW2", 0.2));
  TapAt("Lubka/LubkaUpperBody");
  Run(0.1);
  EXPECT_EQ(StartTimes("LEVEL3_DIALOG_LUBKA_WOW").size(), 2u);
}

TEST_F(Level3RoomTest, RubbingHerFeetGigglesOnceUntilTheGiggleEnds) {
  OpenLubka();
  Drag(Feet(), Feet() + Vector2{120, 20}, 0.5);
  Run(0.1);
  EXPECT_EQ(StartTimes("LEVEL3_DIALOG_LUBKA_HIHI").size(), 1u);
  EXPECT_TRUE(m->lubkaScript->isLaughing());
  // A rub the other way during the giggle adds no start; the third rub waits until isLaughing has
  // cleared.
  Drag(Feet(), Feet() + Vector2{-100, 0}, 0.3);
  EXPECT_EQ(StartTimes("LEVEL3_DIALOG_LUBKA_HIHI").size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return !m->lubkaScript->isLaughing(); }, 4));
  Drag(Feet(), Feet() + Vector2{100, 0}, 0.3);
  Run(0.1);
  EXPECT_EQ(StartTimes("LEVEL3_DIALOG_LUBKA_HIHI").size(), 2u);
}

// A second gesture within the busy time does nothing; after it, it plays.
struct BusyCase {
  const char* name;
  const char* toy;
  const char* sound;
  float firstSwipe, secondSwipe;  // 0: a tap
  // Seconds from the first gesture during which the toy ignores another one.
  double busy;
};
// GoogleTest finds this by the type's namespace and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.name; }

class Level3BusyToyTest : public Level3RoomTest, public ::testing::WithParamInterface<BusyCase> {
 public:
  // Looks up the toy's position on each call, so the gesture lands where the toy is now.
  void Gesture(float swipe) {
    const Vector2 at = At(GetParam().toy);
    if (swipe == 0)
      Tap(at);
    else
      Drag(at, at + Vector2{swipe, 0}, 0.1);
  }
};

TEST_P(Level3BusyToyTest, IgnoresGesturesWhileBusy) {
  const BusyCase& c = GetParam();
  Gesture(c.firstSwipe);
  EXPECT_EQ(Sfx(c.sound), 1);
  // Tries again 0.3 s before the busy time ends and once more 0.4 s later. For the clock's
  // 0.833333 s that is about 0.53 s and 0.93 s, one on each side of the end. An ignored gesture
  // must not extend the busy time, or the last one would fail too.
  Run(c.busy - 0.3);
  Gesture(c.secondSwipe);
  EXPECT_EQ(Sfx(c.sound), 1);
  Run(0.4);
  Gesture(c.secondSwipe);
  EXPECT_EQ(Sfx(c.sound), 2);
}

// The book's two cases mix a tap and a swipe, so each kind must also block the other. Its busy
// time follows the first gesture: 1 s after a tap, 0.666667 s after a swipe.
INSTANTIATE_TEST_SUITE_P(
    Toys, Level3BusyToyTest,
    ::testing::Values(
        BusyCase{"Clock", "Decoration/Clock", "LEVEL3_SFX_CLOCK", 0, 0, 0.833333},
        BusyCase{"Notebook", "Decoration/Notebook", "LEVEL3_SFX_PEN_AND_NOTEBOOK", 0, 0, 1.5},
        BusyCase{"BookTapThenSwipe", "Decoration/Book", "LEVEL3_SFX_BOOK", 0, 120, 1},
        BusyCase{"BookSwipeThenTap", "Decoration/Book", "LEVEL3_SFX_BOOK", 120, 0, 0.666667}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level3RoomTest, TheMonsterRestartsWithItsSoundOnEveryTap) {
  auto* monster = engine.FindPath("Decoration/Monster")->GetComponent<Animator>();
  auto data = std::make_shared<AnimatorData>();
  data->defaultState = "Idle";
  data->states = {{"Idle", 1, true, "", {}}, {"MonsterTouch", 1, false, "Idle", {}}};
  monster->SetData(data);
  TapAt("Decoration/Monster");
  Run(0.2);
  TapAt("Decoration/Monster");
  EXPECT_EQ(Sfx("LEVEL2_SFX_MONSTER_EAT"), 2);
  EXPECT_GE(Count("sfx_stop clip=LEVEL2_SFX_MONSTER_EAT"), 1);
  EXPECT_EQ(monster->currentState(), "MonsterTouch");
  // The first tap was over 0.2 s ago, so a state time below 0.1 s means the second tap started the
  // state afresh.
  EXPECT_LT(monster->stateTime(), 0.1f);
}

TEST_F(Level3RoomTest, ACarriedToyFollowsTheFingerInFrontAndSpringsBack) {
  GameObject* doll = engine.FindPath("Decoration/Doll");
  auto* carried = doll->GetComponent<Level3CarriedToy>();
  auto* renderer = doll->GetComponent<Renderer>();
  // Read before the touch, because carrying replaces the order and the end of the test expects
  // this one back.
  const int order = renderer->sortingOrder;
  const Vector3 home = carried->originalPosition();
  const Vector2 from = At("Decoration/Doll");
  engine.input().FeedTouchBegan(1, Pixel(from));
  // One frame between touch events lets the engine handle the beginning before the move arrives.
  Run(1.0 / 60);
  engine.input().FeedTouchMoved(1, Pixel(from + Vector2{150, 100}));
  Run(1.0 / 60);
  EXPECT_EQ(Sfx("LEVEL3_SFX_DOLL_MOUSE"), 1);
  EXPECT_EQ(renderer->sortingOrder, Level3CarriedToy::kCarriedSortingOrder);
  EXPECT_NEAR(Vector3::Distance(doll->transform().position(), home + Vector3{150, 100, 0}), 0, 1e-3);
  engine.input().FeedTouchEnded(1, Pixel(from + Vector2{150, 100}));
  Run(0.1);
  // Grabbed again while springing back: placed from its rest position.
  const Vector2 midway = doll->GetComponent<Collider2D>()->bounds().center.xy();
  engine.input().FeedTouchBegan(1, Pixel(midway));
  Run(1.0 / 60);
  engine.input().FeedTouchMoved(1, Pixel(midway + Vector2{10, 0}));
  Run(1.0 / 60);
  // The 10 units of finger travel are added to the rest position. Adding them to the point where
  // the toy was caught would leave it further out.
  EXPECT_NEAR(doll->transform().position().x, home.x + 10, 20);
  engine.input().FeedTouchEnded(1, Pixel(midway + Vector2{10, 0}));
  Run(0.5);
  EXPECT_NEAR(Vector3::Distance(doll->transform().position(), home), 0, 1e-2);
  EXPECT_EQ(renderer->sortingOrder, order);
}

struct UmbrellaCase {
  const char* name;
  float dx;
  bool hop;
};
void PrintTo(const UmbrellaCase& c, std::ostream* os) { *os << c.name; }

class Level3UmbrellaTest : public Level3RoomTest,
                           public ::testing::WithParamInterface<UmbrellaCase> {};

TEST_P(Level3UmbrellaTest, ATouchWithinTenUnitsHopsWithItsSoundALongerOneCarriesIt) {
  const UmbrellaCase& c = GetParam();
  GameObject* umbrella = engine.FindPath("Decoration/Umbrella");
  // The umbrella stands at the far end of the room.
  Camera::main(engine)->transform().SetPosition({800, 0, -10});
  Run(1.0 / 60);
  const Vector3 home = umbrella->transform().position();
  const Vector2 from = At("Decoration/Umbrella");
  Drag(from, from + Vector2{c.dx, 0}, 0.2);
  // Short enough to catch a hopping umbrella still in the air; the 0.6 s below then covers its
  // landing or its return after being carried.
  Run(0.15);
  EXPECT_EQ(Sfx("LEVEL3_SFX_UMBRELLA"), c.hop ? 1 : 0);
  if (c.hop) {
    EXPECT_GT(umbrella->transform().position().y, home.y + 100);  // on its way up
  }
  Run(0.6);
  EXPECT_NEAR(Vector3::Distance(umbrella->transform().position(), home), 0, 1e-2);
}

// Ten units still count as a touch and eleven do not, so the limit itself belongs to the hop.
INSTANTIATE_TEST_SUITE_P(ByTravel, Level3UmbrellaTest,
                         ::testing::Values(UmbrellaCase{"TenUnits", 10, true},
                                           UmbrellaCase{"ElevenUnits", 11, false},
                                           UmbrellaCase{"FarAway", 300, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pb
