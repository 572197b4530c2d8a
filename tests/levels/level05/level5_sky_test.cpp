/*
 * Builds the level 5 star field from a fixed random seed, runs one frame and checks the stars the
 * script has hung under its own object. Each star is measured against its later siblings for
 * spacing and against the script's constants for its place. Its colour alpha is the number to
 * watch, since the same value must also be its scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/templates/star_templates.h"
#include "engine/anim/frame_animation.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/ui/star_press_handler.h"
#include "levels/level05/level5_sky.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb {
namespace {

class Level5SkyTest : public test::TouchScene {};

TEST_F(Level5SkyTest, StarsKeepTheirDistanceInTheFixedRectangleAndFainterOnesAreSmaller) {
  RegisterStarTemplates();
  // Seeded before the script gets its first frame, so the limits below are tried on one repeatable
  // field.
  Random::InitState(11);
  GameObject* sky = engine.CreateObject("Sky");
  sky->AddComponent<Level5StarsScript>();
  Idle(1);

  std::vector<GameObject*> stars;
  for (Transform* child : sky->transform().children()) stars.push_back(child->gameObject());
  ASSERT_GT(stars.size(), 30u);
  int faint = 0;
  for (size_t i = 0; i < stars.size(); ++i) {
    GameObject& star = *stars[i];
    Vector3 p = star.transform().position();
    EXPECT_LE(std::abs(p.x), Level5StarsScript::kHalfWidth);
    EXPECT_LE(std::abs(p.y), Level5StarsScript::kHalfHeight);
    // Starting at i + 1 measures each pair once and keeps a star from being compared with itself.
    for (size_t j = i + 1; j < stars.size(); ++j)
      EXPECT_GE(Vector3::Distance(p, stars[j]->transform().position()),
                Level5StarsScript::kMinDistance);

    auto* sprite = star.GetComponent<SpriteRenderer>();
    const float f = sprite->color().a;
    EXPECT_GE(f, 0.3f);
    EXPECT_LE(f, 0.8f);
    faint += f <= 0.6f;
    EXPECT_FLOAT_EQ(star.transform().localScale().x, f);
    EXPECT_FLOAT_EQ(star.transform().localScale().y, f);
    EXPECT_EQ(sprite->sortingLayerName, "Default");
    EXPECT_EQ(sprite->sortingOrder, 1);
    EXPECT_NE(sprite->spritePath().find("Common/Images/star"), std::string::npos);
    auto* press = star.GetComponent<StarPressHandler>();
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->sortingLayerName, "Default");
    EXPECT_EQ(press->sortingOrder, 1);
    GameObject* blink = star.transform().GetChild(0)->gameObject();
    EXPECT_EQ(blink->GetComponent<SpriteRenderer>()->sortingOrder, 1);
  }
  // About seven in ten are faint.
  const float share = float(faint) / float(stars.size());
  // With 31 stars these limits let 16 to 27 be faint: 16 / 31 is 0.52, while 28 / 31 would be
  // 0.903.
  EXPECT_GT(share, 0.5f);
  EXPECT_LT(share, 0.9f);
}

}  // namespace
}  // namespace pb
