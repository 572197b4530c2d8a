/*
 * Checks where the touches drawn by StormPlanner and the children picked by NextTappableChild
 * land, in a small scene built by hand. The fixture builds that scene afresh for each test, so a
 * test may hide or add objects freely. Touch ends are compared with the screen's width and height,
 * while objects are placed in canvas or world units, and IsOnObject bridges the two. The bounds on
 * the counts hold for a fixed seed and 400 draws.
 */
#include <gtest/gtest.h>

#include "app/runner/storm.h"
#include "app/runner/targeting.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/platform/platform.h"
#include "tests/support/main_camera.h"

namespace pb::runner {
namespace {

// Two arrows in the lower corners, a box in the middle and a spared button
// beside it: what a storm may and may not touch.
class StormTest : public ::testing::Test {
 protected:
  StormTest() {
    test::AddMainCamera(engine);
    auto* ui = engine.CreateObject("UI");
    ui->AddComponent<RectTransform>()->SetSizeDelta({2048, 1536});
    ui->AddComponent<Canvas>();
    for (auto [name, x] : {std::pair{"NextArrow", 880.f}, std::pair{"PrevArrow", -880.f}}) {
      auto* arrow = engine.CreateObject(name, ui);
      // On the 2048 by 1536 canvas the right arrow spans x 790 to 970 and y -730 to -550, just
      // inside the edges at 1024 and -768.
      arrow->transform().SetLocalPosition({x, -640, 0});
      arrow->AddComponent<Image>()->rectTransform()->SetSize({180, 180});
      arrow->AddComponent<Button>();
    }
    box = engine.CreateObject("Box");
    box->AddComponent<BoxCollider2D>()->size = {300, 300};
    auto* spared = engine.CreateObject("Spared");
    spared->transform().SetPosition({500, 0, 0});
    spared->AddComponent<BoxCollider2D>()->size = {200, 200};
  }
  bool OnScreen(Vector2 p) const {
    auto& screen = *Platform::Get().screen;
    return p.x >= 0 && p.y >= 0 && p.x <= float(screen.width()) && p.y <= float(screen.height());
  }

  ScopedHeadlessPlatform platform;
  Engine engine;
  GameObject* box = nullptr;
};

TEST_F(StormTest, TouchesCollidersAndOffScreenButNeverArrowsOrSparedObjects) {
  StormPlanner planner(7, {"Spared"});
  int onBox = 0, offScreen = 0, taps = 0;
  for (int i = 0; i < 400; ++i) {
    auto touch = planner.Next(engine);
    ASSERT_TRUE(touch);
    for (Vector2 p : {touch->from, touch->to}) {
      if (!OnScreen(p)) continue;
      for (const char* kept : {"NextArrow", "PrevArrow", "Spared"})
        EXPECT_FALSE(IsOnObject(engine, *engine.FindPath(kept), p)) << kept << " at " << p.x << "," << p.y;
    }
    // Only the start of a touch counts here, so over a quarter of the 400 must begin on the box.
    onBox += IsOnObject(engine, *box, touch->from) ? 1 : 0;
    offScreen += OnScreen(touch->to) ? 0 : 1;
    taps += touch->moveFrames == 0 ? 1 : 0;
  }
  // Every kind shows up: taps, drags, drags ending off-screen, and the box's share.
  EXPECT_GT(onBox, 100);
  EXPECT_GT(offScreen, 50);
  EXPECT_GT(taps, 100);
  EXPECT_LT(taps, 300);
}

TEST_F(StormTest, TheSameSeedDrawsTheSameStorm) {
  // The planners take turns on one engine, so a and b agree only if a draw from one leaves the
  // other's sequence alone.
  StormPlanner a(3, {}), b(3, {}), c(4, {});
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    auto ta = a.Next(engine), tb = b.Next(engine), tc = c.Next(engine);
    EXPECT_EQ(ta->from.x, tb->from.x);
    EXPECT_EQ(ta->to.y, tb->to.y);
    EXPECT_EQ(ta->moveFrames, tb->moveFrames);
    differs = differs || ta->from.x != tc->from.x;
  }
  EXPECT_TRUE(differs);
}

TEST_F(StormTest, TapEachGoesRoundTheChildrenAndPassesOverOneUnderAnArrow) {
  auto* holder = engine.CreateObject("Stones");
  auto addStone = [&](const char* name, Vector2 at) {
    auto* stone = engine.CreateObject(name, holder);
    stone->transform().SetPosition({at.x, at.y, 0});
    stone->AddComponent<BoxCollider2D>()->size = {100, 100};
    stone->AddComponent<SpriteRenderer>();
    return stone;
  };
  // Shares its centre with NextArrow, whose 180 unit square covers this 100 unit one.
  GameObject* underArrow = addStone("Stone1", {880, -640});
  GameObject* left = addStone("Stone2", {-300, 400});
  engine.CreateObject("Other", holder)->AddComponent<BoxCollider2D>();
  GameObject* right = addStone("Stone3", {300, 400});
  // Carried from call to call, it is what makes the third call come round to the left stone again.
  int cursor = 0;
  EXPECT_EQ(NextTappableChild(engine, "Stones/Stone*", 50, cursor), left);
  EXPECT_EQ(NextTappableChild(engine, "Stones/Stone*", 50, cursor), right);
  EXPECT_EQ(NextTappableChild(engine, "Stones/Stone*", 50, cursor), left);
  left->SetActive(false);
  right->SetActive(false);
  EXPECT_EQ(NextTappableChild(engine, "Stones/Stone*", 50, cursor), nullptr);
  // Cover is judged at each call, so hiding the arrow frees the stone beneath it.
  engine.FindPath("NextArrow")->SetActive(false);
  EXPECT_EQ(NextTappableChild(engine, "Stones/Stone*", 50, cursor), underArrow);
}

}  // namespace
}  // namespace pb::runner
