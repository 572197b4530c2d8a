/*
 * Drags a toy with DragBack, lets it fly home, and checks its place, its sorting orders and the
 * completion call along the way. Time moves only through engine.Step, in frames of 1/60 second, so
 * the distance flown follows from the number of steps. The first test flies home after a plain
 * drag; the second catches the toy in mid-flight and drags it again.
 */
#include "levels/common/drag_back.h"

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"

namespace pb {
namespace {

constexpr double kFrame = 1.0 / 60;

class DraggedToy : public Component {
  PB_COMPONENT(DraggedToy, Component)
 public:
  static void Describe(ClassBuilder<DraggedToy>& c) {
    // This name must equal the completionMethod given to DragBack, since the end of the flight is
    // reported by name.
    c.method("OnMovedBack", &DraggedToy::OnMovedBack);
  }
  DragBack dragBack;
  int movedBack = 0;
  void OnMovedBack() {
    ++movedBack;
    dragBack.RestoreSorting();
  }
};

TEST(DragBackTest, FollowsTheFingerAndFliesHomeAtItsSpeed) {
  ScopedHeadlessPlatform platform;
  Engine engine;
  GameObject* toy = engine.CreateObject("Toy");
  toy->transform().SetPosition({100, 50, 0});
  auto* sprite = toy->AddComponent<SpriteRenderer>();
  sprite->sortingOrder = 5;
  GameObject* shadow = engine.CreateObject("Shadow", toy);
  auto* shadowSprite = shadow->AddComponent<SpriteRenderer>();
  shadowSprite->sortingOrder = 4;
  auto* actor = toy->AddComponent<DraggedToy>();
  actor->dragBack =
      DragBack(*toy, {.speed = 600, .draggedSortingOrder = 90, .completionMethod = "OnMovedBack"},
               {shadowSprite});

  actor->dragBack.FingerDown();
  actor->dragBack.DragStarted();
  actor->dragBack.DragStarted();  // a second start keeps the resting orders
  EXPECT_EQ(sprite->sortingOrder, 90);
  EXPECT_EQ(shadowSprite->sortingOrder, 90);
  actor->dragBack.Follow({300, 0});
  EXPECT_EQ(toy->transform().position(), Vector3(400, 50, 0));

  actor->dragBack.FlyBack();
  // 27 frames make 0.45 s, just short of arrival; the 6 after them make 0.55 s, just past it.
  for (int i = 0; i < 27; ++i) engine.Step(kFrame);  // 300 units at 600/s: 0.5 s
  EXPECT_EQ(actor->movedBack, 0);
  for (int i = 0; i < 6; ++i) engine.Step(kFrame);
  EXPECT_EQ(actor->movedBack, 1);
  EXPECT_EQ(toy->transform().position(), Vector3(100, 50, 0));
  EXPECT_EQ(sprite->sortingOrder, 5);
  EXPECT_EQ(shadowSprite->sortingOrder, 4);
}

TEST(DragBackTest, APinnedHomeStaysWhenTheActorIsCaughtMidFlight) {
  ScopedHeadlessPlatform platform;
  Engine engine;
  GameObject* toy = engine.CreateObject("Toy");
  toy->transform().SetPosition({100, 50, 0});
  DragBack dragBack(*toy, {.speed = 600});
  dragBack.SetHome({0, 0, 0});
  dragBack.FlyBack();
  // Six frames at 600/s cover about 60 of the 112 units home, so the toy is caught on its way.
  for (int i = 0; i < 6; ++i) engine.Step(kFrame);
  Vector3 caught = toy->transform().position();
  ASSERT_GT(caught.x, 10);
  dragBack.FingerDown();
  dragBack.DragStarted();
  // The offset counts from where the toy was caught, not from its home.
  dragBack.Follow({0, 100});
  EXPECT_EQ(toy->transform().position(), caught + Vector3(0, 100, 0));
  dragBack.FlyBack();
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  EXPECT_EQ(toy->transform().position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace pb
