/*
 * Checks the room's small touch and drop behaviours one at a time, on objects built by hand
 * instead of the loaded scene. Each test gives an object its renderer, animator or skeleton, adds
 * the behaviour, runs a frame and then calls the handler that a tap, a drop or an animation event
 * would reach. Results are read from sprite alpha, the animator's state, the skeleton's first
 * track and whether objects and renderers are on. Objects usually begin in the opposite of the
 * expected state, so a handler that did nothing would be noticed.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/dragdrop/drop_target.h"
#include "levels/level02/level2_animation_reset.h"
#include "levels/level02/level2_ceil_lamp_on_touch.h"
#include "levels/level02/level2_lampa_on_touch_behaviour.h"
#include "levels/level02/level2_monster_on_touch_behaviour.h"
#include "levels/level02/level2_monster_target_behaviour.h"
#include "levels/level02/level2_player_behaviour.h"
#include "tests/levels/level02/room_fixture.h"

namespace pb::test::level2 {
namespace {

using Draggable::DropTarget;

// The first name becomes the default state, so callers list the idle one first.
Animator* AddAnimator(GameObject* o, std::initializer_list<const char*> states) {
  Engine::BuildScope scope(o->engine());  // the data is in place before it wakes
  auto* animator = o->AddComponent<Animator>();
  animator->SetData(States(states));
  return animator;
}

// The object must have a SpriteRenderer, as the lookup is not checked for null.
float Alpha(GameObject* o) { return o->GetComponent<SpriteRenderer>()->color().a; }

struct LampCase {
  const char* off;
  // This list and the next are read with the same index, so they need one entry per tap each.
  std::vector<std::string> statesAfterEachTap;
  std::vector<bool> restarted;  // whether each tap played a state from its start
};

TEST_F(Level2RoomScene, LampAlternatesOnAndOffEvenWithoutAnOffState) {
  const LampCase cases[] = {
      {"LampOff", {"LampOn", "LampOff", "LampOn"}, {true, true, true}},
      // Every second tap only clicks: the on state keeps running.
      {"", {"LampOn", "LampOn", "LampOn"}, {true, false, true}},
  };
  for (const LampCase& c : cases) {
    SCOPED_TRACE(c.off);
    GameObject* o = engine.CreateObject("Lampa");
    Animator* animator = AddAnimator(o, {"LampIdle", "LampOn", "LampOff"});
    auto* lamp = o->AddComponent<LampaOnTouchBehaviour>();
    lamp->activateAnimationOnTouch = "LampOn";
    lamp->activeAnimatonOnTouchOff = c.off;
    engine.Step(kFrame);
    for (size_t i = 0; i < c.statesAfterEachTap.size(); ++i) {
      // Half a second between taps lets the state's time grow well past 0.1 s. A time below 0.1 s
      // after the tap therefore means the state was started again. In the second case the second
      // tap finds LampOn at about 0.5 s and leaves it running, which gives false.
      Run(0.5);
      lamp->OnTouch({});
      engine.Step(kFrame);
      EXPECT_EQ(animator->currentState(), c.statesAfterEachTap[i]) << "tap " << i;
      EXPECT_EQ(animator->stateTime() < 0.1f, c.restarted[i]) << "tap " << i;
      // The switch flips on every tap, even one that changes no animation: on after taps 0 and 2,
      // off after tap 1.
      EXPECT_EQ(lamp->isOn, i % 2 == 0);
    }
  }
}

TEST_F(Level2RoomScene, CeilingLampSwingsOnTap) {
  GameObject* o = engine.CreateObject("CeilLamp");
  Animator* animator = AddAnimator(o, {"Idle", "CeilLampTouch"});
  auto* lamp = o->AddComponent<CeilLampOnTouch>();
  engine.Step(kFrame);
  lamp->OnTouch({});
  EXPECT_EQ(animator->currentState(), "CeilLampTouch");
}

class Level2MonsterTest : public Level2RoomScene {
 public:
  // Builds a monster with both its tap and its drop behaviour. It starts at alpha 0, so a test can
  // see it being shown.
  GameObject* Monster(const std::string& name, const char* tapState) {
    GameObject* o = engine.CreateObject(name);
    o->AddComponent<SpriteRenderer>()->SetColor({1, 1, 1, 0});
    AddAnimator(o, {"Idle", "Jump"});
    o->AddComponent<MonsterOnTouchBehaviour>()->activateAnimationOnTouch = tapState;
    o->AddComponent<MonsterTargetBehaviour>();
    return o;
  }
  GameObject* Element(const std::string& name) {
    GameObject* o = engine.CreateObject(name);
    o->AddComponent<SpriteRenderer>();
    return o;
  }
};

TEST_F(Level2MonsterTest, DropShowsTheMonsterAndHidesItsOtherLooks) {
  GameObject* monster = Monster("Monster", "Jump");
  GameObject* a = Element("LookA");
  GameObject* b = Element("LookB");
  auto* target = monster->GetComponent<MonsterTargetBehaviour>();
  // The list ends up with a live look, a destroyed one and a null. The last two must be passed
  // over without keeping the first from being hidden.
  target->hideElements = {a, b, nullptr};
  engine.Destroy(b);  // a look gone from the scene is skipped
  engine.Step(kFrame);
  target->OnDropped();
  EXPECT_EQ(Alpha(a), 0);
  EXPECT_EQ(Alpha(monster), 1);
}

TEST_F(Level2MonsterTest, TapWithoutAnAnimationStaysSilentAndStill) {
  AddAudio({});
  GameObject* monster = Monster("Monster", "");
  monster->GetComponent<MonsterOnTouchBehaviour>()->audioOnTouch = "growl";
  engine.Step(kFrame);
  monster->GetComponent<MonsterOnTouchBehaviour>()->OnTouch({});
  EXPECT_EQ(monster->GetComponent<Animator>()->currentState(), "Idle");
}

// The tap animation runs on the changed monster, and its end hands over to the original: that one
// is shown, the changed one is hidden, and the original plays its own tap animation.
TEST_F(Level2MonsterTest, EndOfTheTapAnimationShowsAndPlaysTheOriginalMonster) {
  GameObject* changed = Monster("ChangedMonster", "Jump");
  GameObject* original = Monster("OriginalMonster", "Jump");
  // The two point at each other: the original lists the changed one among the looks to hide, and
  // the changed one names the original to bring back.
  original->GetComponent<MonsterTargetBehaviour>()->hideElements = {changed};
  changed->GetComponent<MonsterTargetBehaviour>()->originalMonster = original;
  // Made opaque, because at its starting alpha of 0 the later hiding could not be seen.
  changed->GetComponent<SpriteRenderer>()->SetColor({1, 1, 1, 1});
  engine.Step(kFrame);

  changed->GetComponent<MonsterOnTouchBehaviour>()->OnTouch({});
  EXPECT_EQ(changed->GetComponent<Animator>()->currentState(), "Jump");
  // The animation's end event calls it by name.
  changed->SendMessage("OnAnimationFinished", {});
  EXPECT_EQ(Alpha(original), 1);
  EXPECT_EQ(Alpha(changed), 0);
  EXPECT_EQ(original->GetComponent<Animator>()->currentState(), "Jump");

  // Without an original monster nothing breaks.
  engine.Destroy(original);
  engine.Step(kFrame);
  // No expectation follows; the call itself has to get through with the original destroyed.
  changed->SendMessage("OnAnimationFinished", {});
}

// One reset component serves three kinds of object: a sprite to hide, a sprite to show and a
// skeleton. Each starts the wrong way round, down to the drawer, whose renderer is off while
// another animation loops.
TEST_F(Level2RoomScene, ResetHidesOrShowsSpritesAndFreezesSkeletonsInTheirFirstPose) {
  GameObject* hidden = engine.CreateObject("Sock");
  hidden->AddComponent<SpriteRenderer>()->SetColor({1, 1, 1, 1});
  Animator* animator = AddAnimator(hidden, {"Idle", "Fallen"});
  auto* hiddenReset = hidden->AddComponent<Level2AnimationReset>();
  hiddenReset->hideSprite = true;
  hiddenReset->defaultAnimationName = "Fallen";

  GameObject* shown = engine.CreateObject("Teddy");
  shown->AddComponent<SpriteRenderer>()->SetColor({1, 1, 1, 0});
  // Left at its defaults, the component shows the sprite, so hiding has to be asked for as it is
  // for the sock.
  shown->AddComponent<Level2AnimationReset>();

  GameObject* drawer = SkeletonObject("Drawer");
  drawer->GetComponent<MeshRenderer>()->SetEnabled(false);
  drawer->GetComponent<SkeletonAnimation>()->state()->SetAnimation(0, "removing", true);
  auto* drawerReset = drawer->AddComponent<Level2AnimationReset>();
  drawerReset->defaultAnimationName = "closed";
  engine.Step(kFrame);

  // The manager calls it by name on every item and target.
  for (GameObject* o : {hidden, shown, drawer}) o->SendMessage("SetDefaultState", {});
  EXPECT_EQ(Alpha(hidden), 0);
  EXPECT_EQ(animator->currentState(), "Fallen");
  EXPECT_EQ(Alpha(shown), 1);
  EXPECT_TRUE(drawer->GetComponent<MeshRenderer>()->enabled());
  EXPECT_EQ(TrackZero(*drawer), "closed");
  // The closed animation lasts one second, so without the freeze its time would be near 0.5 by now
  // instead of 0.
  Run(0.5);
  auto* skeleton = drawer->GetComponent<SkeletonAnimation>();
  EXPECT_EQ(skeleton->timeScale, 0);
  EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationTime(), 0);
}

// The player object, a drawer that can receive it and the picture of that drawer. The drawer's
// mesh starts off and the picture on, the state to which both must return after the drop.
class Level2PlayerTest : public Level2RoomScene {
 public:
  void SetUp() override {
    player = engine.CreateObject("mp3playerSkeleton");
    player->AddComponent<SpriteRenderer>();
    box = player->AddComponent<BoxCollider2D>();
    // Offset and size differ from the carried shape in every number, so the checks can tell a
    // restored box from one left tall.
    box->offset = {5, 6};
    box->size = {100, 120};
    behaviour = player->AddComponent<PlayerBehaviour>();
    otherDrawer = engine.CreateObject("DrawerPicture");
    behaviour->otherDrawer = otherDrawer;
    drawer = SkeletonObject("Drawer1");
    drawer->GetComponent<MeshRenderer>()->SetEnabled(false);
    drawerTarget = drawer->AddComponent<DropTarget>();
    engine.Step(kFrame);
  }
  GameObject* player = nullptr;
  BoxCollider2D* box = nullptr;
  PlayerBehaviour* behaviour = nullptr;
  GameObject* otherDrawer = nullptr;
  GameObject* drawer = nullptr;
  DropTarget* drawerTarget = nullptr;
};

TEST_F(Level2PlayerTest, CarriedTallThenPutInTheDrawerAndGoneAfterThreeSeconds) {
  behaviour->OnDragStart();
  EXPECT_EQ(box->offset, (Vector2{85, 75}));
  EXPECT_EQ(box->size, (Vector2{245, 755}));
  // Ending the drag gives the box back its first shape, whatever the drop does with the object
  // afterwards.
  behaviour->OnDragEndCompatible(*drawerTarget);
  EXPECT_EQ(box->offset, (Vector2{5, 6}));
  EXPECT_EQ(box->size, (Vector2{100, 120}));
  // Only the sprite is switched off at first. The object itself stays active until the drawer has
  // had its three seconds.
  EXPECT_FALSE(player->GetComponent<SpriteRenderer>()->enabled());
  EXPECT_TRUE(drawer->GetComponent<MeshRenderer>()->enabled());
  EXPECT_EQ(TrackZero(*drawer), "removing");
  // The still picture gives way to the moving drawer, so the two are not drawn over each other.
  EXPECT_FALSE(otherDrawer->activeSelf());
  EXPECT_EQ(behaviour->playerForDrawer.get(), drawerTarget);

  // The two runs fall on either side of the limit: at 2.9 s the player is still active, at 3.1 s
  // it is gone and the drawers have changed back.
  Run(2.9);
  EXPECT_TRUE(player->activeSelf());
  Run(0.2);
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(drawer->GetComponent<MeshRenderer>()->enabled());
  EXPECT_TRUE(otherDrawer->activeSelf());
}

// The same carried shape is ended in two other ways. Off target the player stays in the room; on
// Lubka it disappears at once, with no drawer animation and no wait.
TEST_F(Level2PlayerTest, GivenToLubkaItHidesAndDropsOffTargetRestoreTheShape) {
  behaviour->OnDragStart();
  behaviour->OnDragEndedNotOnTarget();
  EXPECT_EQ(box->size, (Vector2{100, 120}));
  EXPECT_TRUE(player->activeSelf());

  GameObject* lubka = engine.CreateObject("Liubka");
  auto* lubkaTarget = lubka->AddComponent<DropTarget>();
  engine.Step(kFrame);
  behaviour->OnDragStart();
  behaviour->OnDragEndCompatible(*lubkaTarget);
  EXPECT_EQ(box->offset, (Vector2{5, 6}));
  EXPECT_FALSE(player->activeSelf());
  EXPECT_TRUE(otherDrawer->activeSelf());
  // Here the whole object is switched off and its sprite renderer left enabled, the reverse of the
  // drop into the drawer.
  EXPECT_TRUE(player->GetComponent<SpriteRenderer>()->enabled());
}

}  // namespace
}  // namespace pb::test::level2
