/*
 * Checks the star field on its own, without loading a level, from small templates registered by
 * the fixture. Adding the script to an object lays out the stars at once as its children, drawing
 * on the shared random generator. That is why the generator is seeded, and the templates
 * registered, before the script is added. The tests then read the children's looks and positions,
 * or let frames pass and follow one star. The template registry is shared as well, so the fixture
 * puts the real star templates back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/templates/star_templates.h"
#include "engine/anim/frame_animation.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/ui/star_press_handler.h"
#include "levels/common/sky_star.h"
#include "levels/level04/level4_stars.h"
#include "tests/engine/core/test_support.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb {
namespace {

// A star field made from a star template whose blink has its clips, on the
// reference screen (view half width 1024).
class Level4StarFieldTest : public test::TouchScene {
 public:
  // The blink must be the star's first child, since the tests reach it with GetChild(0), and its
  // clip must carry the name in kStarBlinkClip.
  Level4StarFieldTest() {
    SceneRegistry::RegisterTemplate(StarPressHandler::kShineTemplate, [](Engine& e) {
      auto* shine = e.CreateObject("Shine");
      auto* p = shine->AddComponent<ParticleSystem>();
      p->loop = false;
      p->playOnAwake = false;
      return shine;
    });
    SceneRegistry::RegisterTemplate(Level4StarsScript::kStarTemplate, [](Engine& e) {
      GameObject* star = e.CreateObject("star");
      star->AddComponent<SpriteRenderer>();
      star->AddComponent<BoxCollider2D>();
      star->AddComponent<StarPressHandler>();
      GameObject* blink = e.CreateObject("blink", star);
      blink->AddComponent<SpriteRenderer>();
      blink->AddComponent<FrameAnimation>()->SetData(ParseFrameAnimationData(
          R"({"default": "StarBlinkAnimationb",
              "clips": {"StarBlinkAnimationb": {"duration": 1.2, "loop": true, "frames": 8}}})",
          "blink"));
      return star;
    });
  }
  ~Level4StarFieldTest() override { RegisterStarTemplates(); }

  // Seeds first, because the layout is drawn while the component is being added. The returned
  // field already has its stars.
  Level4StarsScript* Field(uint64_t seed) {
    Random::InitState(seed);
    return engine.CreateObject("Stars")->AddComponent<Level4StarsScript>();
  }
  // Keeps the order of the children, so two skies are equal only if their stars were also made in
  // the same order.
  static std::vector<Vector3> Positions(Level4StarsScript* field) {
    std::vector<Vector3> at;
    for (Transform* t : field->transform().children()) at.push_back(t->position());
    return at;
  }
};

TEST_F(Level4StarFieldTest, StarsAreSpreadFaintOnesAreSmallAndEachBlinksAtItsOwnPace) {
  Level4StarsScript* field = Field(3);
  std::vector<Vector3> at = Positions(field);
  // Enough stars for the spread and the share of bright ones to mean something.
  ASSERT_GT(at.size(), 15u);
  int bright = 0;
  for (Transform* t : field->transform().children()) {
    GameObject& star = *t->gameObject();
    SCOPED_TRACE(star.name);
    auto* sprite = star.GetComponent<SpriteRenderer>();
    const float a = sprite->color().a;
    EXPECT_GE(a, 0.3f);
    EXPECT_LE(a, 0.8f);
    bright += a > 0.6f;
    // Opacity doubles as size: a star with alpha 0.45 is drawn at 0.45 of its scale on both axes.
    EXPECT_FLOAT_EQ(star.transform().localScale().x, a);
    EXPECT_FLOAT_EQ(star.transform().localScale().y, a);
    EXPECT_EQ(sprite->sortingLayerName, "Space");
    EXPECT_EQ(sprite->sortingOrder, 1);
    EXPECT_EQ(star.GetComponent<StarPressHandler>()->sortingLayerName, "Space");
    GameObject* blink = t->GetChild(0)->gameObject();
    EXPECT_EQ(blink->GetComponent<SpriteRenderer>()->sortingLayerName, "Space");
    const float speed = (*blink->GetComponent<FrameAnimation>())[kStarBlinkClip]->speed;
    EXPECT_GE(speed, 0.3f);
    EXPECT_LE(speed, 0.9f);
    const std::string& image = sprite->spritePath();
    EXPECT_TRUE(image == "Common/Images/star1" || image == "Common/Images/star2" ||
                image == "Common/Images/star3")
        << image;
  }
  // About three in ten are the brighter kind.
  EXPECT_GT(bright, 0);
  EXPECT_LT(bright, int(at.size()));
  // Stars may lie a little past the view's sides: 1024 * 1.16 is 1187.84.
  const float half = 1024 * 1.16f;
  for (size_t i = 0; i < at.size(); ++i) {
    EXPECT_LE(std::abs(at[i].x), half + 1e-3);
    EXPECT_LE(std::abs(at[i].y), 768 + 1e-3);
    // Compares each pair once; the small allowance covers float rounding.
    for (size_t j = i + 1; j < at.size(); ++j)
      EXPECT_GE(Vector3::Distance(at[i], at[j]), Level4StarsScript::kMinStarDistance - 1e-3);
  }
}

TEST_F(Level4StarFieldTest, TheSameSeedLaysTheSameSky) {
  // Each Field call seeds and builds in one go, so neither an earlier field nor the order in which
  // the two arguments are evaluated changes the result.
  EXPECT_EQ(Positions(Field(7)), Positions(Field(7)));
  EXPECT_NE(Positions(Field(7)), Positions(Field(8)));
}

TEST_F(Level4StarFieldTest, StarsDriftLeftAndComeBackOnTheRight) {
  Level4StarsScript* field = Field(5);
  GameObject* star = field->transform().GetChild(0)->gameObject();
  const float x = star->transform().position().x;
  // Sixty frames are one second, so the star has moved by starsSpeed itself.
  Idle(60);
  EXPECT_NEAR(star->transform().position().x, x - field->starsSpeed, 0.5);
  tween::Stop(star);  // as at the end of its crossing
  field->StarMovementDidFinish(star);
  // It returns at 1228.8, beyond the 1187.84 limit of the first layout and so out of view.
  EXPECT_NEAR(star->transform().position().x, 1.2f * 1024, 1e-3);
  Idle(60);
  EXPECT_NEAR(star->transform().position().x, 1.2f * 1024 - field->starsSpeed, 0.5);
}

TEST_F(Level4StarFieldTest, WithoutTheTemplateTheSkyHasNoStarsAndSaysSoOnce) {
  // Replaces the constructor's template with one that yields no star, before the field is made.
  SceneRegistry::RegisterTemplate(Level4StarsScript::kStarTemplate,
                                  [](Engine&) -> GameObject* { return nullptr; });
  // Has to exist before the field, as the message is logged while the field is being built.
  test::LogCapture log;
  Level4StarsScript* field = Field(1);
  EXPECT_EQ(field->transform().childCount(), 0);
  int said = 0;
  for (auto& l : log.lines) said += l.find("the sky has no stars") != std::string::npos;
  // One message for the whole sky, not one for each star that could not be made.
  EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace pb
