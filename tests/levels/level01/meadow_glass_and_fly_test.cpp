// The glass and the fly reporting to the real scene manager.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_path.h"
#include "levels/level01/level1_magnifying_glass_script.h"
#include "levels/level01/level1_manager.h"
#include "levels/level01/level1_striped_fly.h"
#include "tests/levels/level01/meadow_fixture.h"

namespace pb {
namespace {

// Puts the real Level1Manager between the glass, the fly and Lubka, so the tests see its
// decisions: which route the fly takes and what becomes of a released glass. Build must run first,
// because the pointers are null until then.
class MeadowManagerTest : public test::MeadowScene {
 public:
  static constexpr Vector2 kGlassHome{-600, -200};

  static std::vector<Vector3> Route1() {
    // Leads left at height 300, while Route2 leads right at height 500. Direction and height
    // therefore tell which route the fly is on.
    return {{800, 300, 0}, {400, 300, 0}, {0, 300, 0}, {-400, 300, 0}};
  }
  static std::vector<Vector3> Route2() { return {{-800, 500, 0}, {0, 500, 0}, {800, 500, 0}}; }

  void Build(std::vector<Vector3> route1 = Route1(), std::vector<Vector3> route2 = Route2()) {
    // Comes first because the manager below is handed lubka. It opens and closes a scope of its
    // own.
    BuildLubka(test::Chain(2, {400, -300}, {200, 0}));
    {
      Engine::BuildScope scope(engine);
      AddRoute("Route1", std::move(route1));
      AddRoute("Route2", std::move(route2));

      auto* glassObject = engine.CreateObject("MagGlass");
      glassObject->transform().SetPosition(Vector3(kGlassHome));
      glassObject->AddComponent<SpriteRenderer>()->sortingOrder = 4;
      auto* body = glassObject->AddComponent<BoxCollider2D>();
      body->size = {100, 100};
      body->isTrigger = true;
      glass = glassObject->AddComponent<Level1MagnifyingGlassScript>();
      glass->bodyCollider = body;

      auto* flyObject = engine.CreateObject("StripedFly");
      // An order of its own for the fly, so a test can see that it is back after a carry.
      flyObject->AddComponent<MeshRenderer>()->sortingOrder = 20;
      flyObject->AddComponent<BoxCollider2D>()->size = {80, 80};
      fly = flyObject->AddComponent<Level1StripedFly>();

      manager = engine.CreateObject("Level1Manager")->AddComponent<Level1Manager>();
      manager->magGlass = glassObject;
      manager->lubka = lubka;
      manager->stripedFly = flyObject;
      // The fly reports to the real manager here, not to the recorder.
      fly->level1Manager = manager;
    }
    Idle(2);
  }

  // The manager is handed no pointer to a route; the name is set both on the object and as
  // pathName.
  void AddRoute(const char* name, std::vector<Vector3> nodes) {
    auto* route = engine.CreateObject(name)->AddComponent<TweenPath>();
    route->pathName = name;
    route->nodes = std::move(nodes);
  }

  // Counts log lines by part of the message text, so this has to change together with the
  // manager's wording.
  int FlyStops() const {
    return int(std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
      return l.find("has fewer than two nodes as well; the fly stops.") != std::string::npos;
    }));
  }
  Vector2 FlyAt() const { return fly->transform().position().xy(); }
  Vector2 GlassAt() const { return glass->transform().position().xy(); }

  // Picks the fly up where it is and lets it go at `to`.
  void CarryFlyTo(Vector2 to) {
    // The fly keeps moving along its route, so its position is read right before the touch.
    Vector2 at = FlyAt();
    Begin(at);
    // These 20 units start the carry and are not applied to the fly, so it ends up 20 left of the
    // target: a carry to (250, 100) releases it near (230, 100).
    Move(at + Vector2(20, 0));
    Move(to);
    End(to);
  }

  // Whether the manager saw the glass over her just before the release.
  bool DropGlassOnLubka() {
    Begin(kGlassHome);
    Move(kGlassHome + Vector2(30, 0));
    // 100 above her position is still inside her collider, which reaches 150 up and down.
    Move(LubkaAt() + Vector2(0, 100));
    Idle(1);
    // Has to be read before the lift, because the release makes the manager act on the glass. The
    // frame before gives the overlap time to be noticed.
    bool over = manager->_isMagGlassOverlappingLubka;
    End(LubkaAt() + Vector2(0, 100));
    return over;
  }

  // A member, so it is already listening when Build launches the fly and catches messages from
  // that moment.
  test::LogCapture log;
  Level1Manager* manager = nullptr;
  Level1MagnifyingGlassScript* glass = nullptr;
  Level1StripedFly* fly = nullptr;
};

TEST_F(MeadowManagerTest, FlyResumesItsRouteTowardsTheNextNodeFarEnoughAhead) {
  Build();
  Idle(60);
  EXPECT_EQ(manager->currentStripedFlyPathIndex, 0);
  EXPECT_LT(FlyAt().x, 800);  // on its way left along Route1
  EXPECT_FALSE(fly->isFlipped());

  CarryFlyTo({250, 100});
  Vector2 released = FlyAt();
  // The tolerance covers the 20 units used up in starting the carry.
  EXPECT_NEAR(released.x, 250, 30);
  EXPECT_EQ(fly->GetComponent<Renderer>()->sortingOrder, 20);
  Idle(60);
  // Node (400, 300) lies behind it and (0, 300) far enough ahead: it heads there.
  Vector2 p = FlyAt();
  // From about (230, 100), heading for (0, 300) means x falls and y rises; turning back to (400,
  // 300) would make x grow.
  EXPECT_LT(p.x, released.x - 20);
  EXPECT_GT(p.y, released.y + 20);
  EXPECT_EQ(manager->currentStripedFlyPathIndex, 0);
}

TEST_F(MeadowManagerTest, FlyWithNothingAheadTakesTheOtherRouteAtOnce) {
  Build();
  // Released near x = -320, the fly has only 80 units left to the node at -400.
  CarryFlyTo({-300, 100});  // the last node (-400) is not 200 ahead
  Idle(2);
  EXPECT_EQ(manager->currentStripedFlyPathIndex, 1);
  EXPECT_TRUE(fly->isFlipped());  // Route2 flies right
  // Two frames are too few to fly up from y = 100, so the fly was placed on Route2 directly.
  EXPECT_NEAR(FlyAt().y, 500, 5);
  Vector2 start = FlyAt();
  Idle(90);
  EXPECT_GT(FlyAt().x, start.x + 50);
}

TEST_F(MeadowManagerTest, FlyOnRoutesTooShortToFlySwitchesOnceAndStops) {
  // Both routes a single point: launching, and resuming after a carry, each
  // try the other route once and then leave the fly where it is.
  Build({{800, 300, 0}}, {{-800, 500, 0}});
  // Route1 is too short, so the index goes to 1; Route2 is too short as well, which logs one stop
  // and leaves the fly on that route's only point.
  EXPECT_EQ(FlyStops(), 1);
  EXPECT_EQ(manager->currentStripedFlyPathIndex, 1);
  EXPECT_EQ(FlyAt(), Vector2(-800, 500));
  EXPECT_EQ(tween::Count(fly->gameObject()), 0);

  CarryFlyTo({-500, 100});
  Idle(30);
  EXPECT_EQ(FlyStops(), 2);
  // The carry repeats the same steps from index 1: the switch leads back to 0, a second stop is
  // logged and the fly sits at Route1's point.
  EXPECT_EQ(manager->currentStripedFlyPathIndex, 0);
  EXPECT_EQ(FlyAt(), Vector2(800, 300));
}

TEST_F(MeadowManagerTest, FlySkipsASinglePointRouteAndFliesTheOther) {
  Build({{800, 300, 0}}, Route2());
  // One usable route is enough: the switch happens without the message about stopping.
  EXPECT_FALSE(log.Contains("the fly stops"));
  EXPECT_EQ(manager->currentStripedFlyPathIndex, 1);
  Vector2 start = FlyAt();
  Idle(60);
  EXPECT_GT(FlyAt().x, start.x + 50);
}

TEST_F(MeadowManagerTest, FlyHeldStillAndLiftedIsATapNotACarry) {
  Build();
  Idle(60);
  Vector2 at = FlyAt();
  Begin(at);
  End(at);
  // Half a second of flight, in which an undisturbed fly gets clearly further left.
  Idle(30);
  // Its route went on untouched.
  EXPECT_LT(FlyAt().x, at.x - 20);
  EXPECT_EQ(fly->pressedLineCounter(), 1);
  EXPECT_TRUE(std::find(reports->calls.begin(), reports->calls.end(), "start StripedFly") ==
              reports->calls.end());
}

TEST_F(MeadowManagerTest, GlassReleasedDuringTheTutorialFliesHome) {
  Build();
  // The glass was over her, so the refusal below comes from the tutorial and not from a missed
  // overlap.
  EXPECT_TRUE(DropGlassOnLubka());
  EXPECT_FALSE(manager->_wasLubkaGivenMagGlass);
  Idle(40);
  EXPECT_EQ(GlassAt(), kGlassHome);
  // The order it had before the drag is back as well.
  EXPECT_EQ(glass->GetComponent<Renderer>()->sortingOrder, 4);
}

TEST_F(MeadowManagerTest, GlassReleasedAwayFromLubkaFliesHomeAfterTheTutorial) {
  Build();
  manager->_isTutorialDone = true;
  Begin(kGlassHome);
  Move(kGlassHome + Vector2(30, 0));
  // Far from Lubka, who stands at (400, -300), so no overlap is involved in the release.
  Move({0, 200});
  End({0, 200});
  Idle(40);
  EXPECT_FALSE(manager->_wasLubkaGivenMagGlass);
  EXPECT_EQ(GlassAt(), kGlassHome);
}

TEST_F(MeadowManagerTest, GlassDroppedOnLubkaAfterTheTutorialIsGivenToHer) {
  Build();
  manager->_isTutorialDone = true;
  DropGlassOnLubka();
  EXPECT_TRUE(manager->_wasLubkaGivenMagGlass);
  EXPECT_TRUE(manager->_isLubkaCurrentlyLookingThroughMagGlass);
  // The loose glass disappears because she now holds it, and the fly cannot be touched while she
  // looks.
  EXPECT_FALSE(glass->gameObject()->activeSelf());
  EXPECT_FALSE(fly->touchesEnabled());
}

TEST_F(MeadowManagerTest, GlassGivenWhileTheTutorialWaitsIsLeftToTheTutorial) {
  Build();
  manager->_isTutorialDone = true;
  manager->_isGameActivelyWaitingForLubkaToLookThroughMagGlass = true;
  DropGlassOnLubka();
  // Taken right after the release, so even a slow glide home would show up half a second later.
  Vector2 dropped = GlassAt();
  Idle(30);
  EXPECT_TRUE(manager->_wasLubkaGivenMagGlass);
  EXPECT_FALSE(manager->_isLubkaCurrentlyLookingThroughMagGlass);
  EXPECT_EQ(GlassAt(), dropped);  // lies where it was dropped
}

}  // namespace
}  // namespace pb
