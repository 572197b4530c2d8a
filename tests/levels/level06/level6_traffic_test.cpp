/*
 * Puts single level 6 actors under a simulated finger and checks what a drag, a release or a tap
 * does to them. Each test builds the renderer, collider and gesture recognizer before adding the
 * actor that works with them. Releases are followed in time, so the expected places and durations
 * come from speeds in units per second. The cases cover flying home, being sent off through a
 * target rect, and a letter whose first tap differs from later touches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "levels/level06/level6_dadizi.h"
#include "levels/level06/level6_envelope_octopus.h"
#include "levels/level06/level6_envelope_random.h"
#include "levels/level06/level6_low_flying_target_area.h"
#include "levels/level06/level6_ufo.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb::test {
namespace {

// Differs from both dragged orders, 3 and 30, so raising the actor and putting it back are both
// visible.
constexpr int kRestOrder = 10;

// A draggable actor of the scene at the origin, ready for the finger.
struct DragBackCase {
  const char* name;
  // Adds the actor and brings it to the state in which it accepts drags; the parts it works with
  // are already on the object.
  std::function<void(GameObject&)> make;
  float speed;
  int draggedOrder;
};

class Level6DragBackTest : public TouchScene, public ::testing::WithParamInterface<DragBackCase> {};

TEST_P(Level6DragBackTest, FollowsTheFingerAboveTheSceneAndFliesHomeAtItsSpeed) {
  const DragBackCase& c = GetParam();
  GameObject* o = engine.CreateObject(c.name);
  o->AddComponent<MeshRenderer>()->sortingOrder = kRestOrder;
  o->AddComponent<BoxCollider2D>()->size = {200, 200};
  // With presses off, a touch has no tap to be told apart from, so movement drags from the start.
  o->AddComponent<DragAndPressGestureRecognizer>()->pressEnabled = false;
  c.make(*o);
  Idle(2);
  auto* renderer = o->GetComponent<MeshRenderer>();

  Begin({0, 0});
  // Ten moves of 31 units bring the finger to x = 310.
  for (int i = 1; i <= 10; ++i) Move({31.0f * float(i), 0});
  EXPECT_NEAR(o->transform().position().x, 310, 1e-3f);
  EXPECT_EQ(renderer->sortingOrder, c.draggedOrder);
  End({310, 0});
  // The flight is timed from here until x is back at 0. At 1550 units a second, 310 units take 0.2
  // s; at 550 they take about 0.56 s. The 2 s limit ends the loop if the actor never comes home.
  const double letGo = Time::time();
  while (o->transform().position().x > 1e-3f && Time::time() - letGo < 2) Idle(1);
  EXPECT_NEAR(Time::time() - letGo, 310 / c.speed, 2.5 * kFrame);
  // Gives the actor one more frame after landing to restore its order.
  Idle(1);
  EXPECT_EQ(renderer->sortingOrder, kRestOrder);
}

INSTANTIATE_TEST_SUITE_P(
    Level6, Level6DragBackTest,
    ::testing::Values(DragBackCase{"Dadizi",
                                   [](GameObject& o) {
                                     o.AddComponent<Level6Dadizi>()->DisablePresses();
                                   },
                                   1550, 3},
                      DragBackCase{"Ufo",
                                   [](GameObject& o) {
                                     o.AddComponent<Level6Ufo>()->DidAppearOnScreen();
                                   },
                                   550, 30},
                      DragBackCase{"SecondLetter",
                                   [](GameObject& o) {
                                     o.AddComponent<Level6EnvelopeRandom>()->DidAppearOnScreen();
                                   },
                                   1950, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// The UFO at its place (0, 0) with one send-off rect.
struct SendOffCase {
  const char* name;
  Rect rect;
  // When false, the same drop inside the rect must still end in a flight home.
  bool ready;
  Vector2 letGo;
  bool sentAway;
  Vector3 after1s;  // where it is a second after it was let go
};

class Level6SendOffTest : public TouchScene, public ::testing::WithParamInterface<SendOffCase> {};

TEST_P(Level6SendOffTest, LetGoInsideItsAreaItLeavesAlongTheDrag) {
  const SendOffCase& c = GetParam();
  Level6Ufo* ufo = nullptr;
  {
    Engine::BuildScope scope(engine);
    GameObject* o = engine.CreateObject("Ufo");
    o->AddComponent<MeshRenderer>();
    o->AddComponent<BoxCollider2D>()->size = {200, 200};
    o->AddComponent<DragAndPressGestureRecognizer>()->pressEnabled = false;
    // The rect {50, -50, 200, 100} spans x 50 to 250 and y -50 to 50: a drop at (100, 0) is
    // inside, one at (100, 200) is above it.
    o->AddComponent<Level6LowFlyingTargetArea>()->rects = {c.rect};
    ufo = o->AddComponent<Level6Ufo>();
  }
  Idle(2);
  ufo->DidAppearOnScreen();
  if (c.ready) ufo->MarkReadyToBeMovedAlong();

  Begin({0, 0});
  Move(c.letGo);
  End(c.letGo);
  // Sixty frames are one second: a UFO sent off from x = 100 at 750 units a second is then near
  // 850. One flying home from (100, 200) has about 224 units to cover at 550 a second, so it has
  // already landed.
  Idle(60);
  EXPECT_EQ(ufo->movedAway(), c.sentAway);
  // The tolerance of 15 allows for a frame of flight, 12.5 units at 750 a second.
  EXPECT_NEAR(Vector3::Distance(ufo->transform().position(), c.after1s), 0, 15);
  // Sent off, it takes no more touches; flown back, it can be tried again.
  const Vector2 here = ufo->transform().position().xy();
  Begin(here);
  Move(here + Vector2{0, 50});
  // Only y is compared, because a UFO that was sent off can still be flying along x.
  EXPECT_NEAR(ufo->transform().position().y, here.y + (c.sentAway ? 0 : 50), 13);
  End(here + Vector2{0, 50});
}

INSTANTIATE_TEST_SUITE_P(
    Level6, Level6SendOffTest,
    ::testing::Values(
        // 100 units right: towards a point 10,000 units further, at 750 units/s.
        SendOffCase{"HundredToTheRight", {50, -50, 200, 100}, true, {100, 0}, true, {850, 0, 0}},
        // Let go at its place: gone, without moving.
        SendOffCase{"AtItsPlace", {-50, -50, 200, 100}, true, {0, 0}, true, {0, 0, 0}},
        SendOffCase{"OutsideTheRect", {50, -50, 200, 100}, true, {100, 200}, false, {0, 0, 0}},
        SendOffCase{"BeforeTheRoadMustBeCleared", {50, -50, 200, 100}, false, {100, 0}, false,
                    {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class Level6OctopusTest : public TouchScene {};

TEST_F(Level6OctopusTest, TheOctopusComesOutOnTheFirstTapOnlyThenEveryTouchDrags) {
  GameObject* o = engine.CreateObject("EnvelopeOctopus");
  o->AddComponent<MeshRenderer>();
  o->AddComponent<BoxCollider2D>()->size = {150, 100};
  o->AddComponent<DragAndPressGestureRecognizer>();
  auto* letter = o->AddComponent<Level6EnvelopeOctopus>();
  letter->AppearOnScreen(0);  // to its place at (-878, -346)
  Idle(3);
  const Vector2 at = o->transform().position().xy();
  Begin(at);
  // While presses are enabled, 5 units are too few to count as a drag, so the letter must not
  // move.
  Move(at + Vector2{5, 0});
  EXPECT_EQ(o->transform().position().xy(), at) << "a tap, not yet a drag";
  End(at + Vector2{5, 0});
  EXPECT_TRUE(letter->isOctopusOut());
  // The first tap switches presses off, which is why the same 5 unit move drags the letter in the
  // second touch.
  EXPECT_FALSE(letter->recognizer()->pressEnabled);
  Begin(at);
  Move(at + Vector2{5, 0});
  EXPECT_NEAR(o->transform().position().x, at.x + 5, 1e-3f);
  End(at + Vector2{5, 0});
  EXPECT_TRUE(letter->isOctopusOut());
}

}  // namespace
}  // namespace pb::test
