/*
 * Checks the arithmetic of UI layout: where a rect lands from its anchors, pivot, size delta and
 * anchored position, and which world points it covers. The tests change one layout input at a time
 * and read the derived values straight after, without stepping the engine, so those values must be
 * current at once. The last test turns to a graphic and how its opacity combines with its colour.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"

namespace pb {
namespace {

TEST(RectTransformTest, AnchorsPivotAndAnchoredPositionLayOutInTheParent) {
  Engine engine;
  auto* canvas = engine.CreateObject("Canvas");
  auto* parent = canvas->AddComponent<RectTransform>();
  parent->SetSizeDelta({1000, 100});
  // A title pinned to the top centre, as the parental gate lays out its texts.
  auto* title = engine.CreateObject("Title", canvas)->AddComponent<RectTransform>();
  title->SetAnchors({0.5f, 1}, {0.5f, 1});
  title->SetPivot({0.5f, 1});
  title->SetSizeDelta({1000, 100});
  title->SetAnchoredPosition({0, -30});
  EXPECT_EQ(title->anchoredPosition(), (Vector2{0, -30}));
  EXPECT_EQ(title->transform().localPosition(), (Vector3{0, 20, 0}));  // top edge 50 - 30
  // The rect is measured from the pivot: with the pivot on the top edge, the 100 units of height
  // run from -100 up to 0.
  EXPECT_EQ(title->rect().y, -100);

  // Stretched anchors follow the parent's size.
  auto* fill = engine.CreateObject("Fill", canvas)->AddComponent<RectTransform>();
  fill->SetAnchors({0, 0}, {1, 1});
  fill->SetSizeDelta({-20, 0});
  // Between stretched anchors the size delta is added to the parent's size: 1000 - 20 = 980, and
  // later 2000 - 20 = 1980.
  EXPECT_EQ(fill->width(), 980);
  parent->SetSizeDelta({2000, 100});
  EXPECT_EQ(fill->width(), 1980);
  EXPECT_EQ(fill->parentRect(), parent);

  // SetSize takes the final size whatever the anchors are, unlike SetSizeDelta.
  fill->SetSize({500, 50});
  EXPECT_EQ(fill->width(), 500);
  EXPECT_EQ(fill->height(), 50);
}

// Each offset moves its own corner; the other stays where it was.
TEST(RectTransformTest, OffsetsMoveOneCornerEach) {
  Engine engine;
  auto* r = engine.CreateObject("Label")->AddComponent<RectTransform>();
  r->SetSizeDelta({480, 200});
  EXPECT_EQ(r->offsetMin(), (Vector2{-240, -100}));
  r->SetOffsetMin({-180, -45});
  EXPECT_EQ(r->offsetMin(), (Vector2{-180, -45}));
  EXPECT_EQ(r->offsetMax(), (Vector2{240, 100}));
  r->SetOffsetMax({180, 40});
  EXPECT_EQ(r->offsetMin(), (Vector2{-180, -45}));
  EXPECT_EQ(r->offsetMax(), (Vector2{180, 40}));
  EXPECT_EQ(r->sizeDelta(), (Vector2{360, 85}));
  // The centre follows from the corners: (-180 + 180) / 2 = 0 and (-45 + 40) / 2 = -2.5.
  EXPECT_EQ(r->anchoredPosition(), (Vector2{0, -2.5f}));
}

TEST(RectTransformTest, ContainsWorldPointUnderScaleAndRotation) {
  Engine engine;
  auto* o = engine.CreateObject("Panel");
  auto* r = o->AddComponent<RectTransform>();
  r->SetSizeDelta({200, 100});
  o->transform().SetPosition({1000, 0, 5});
  o->transform().SetLocalScale({2, 2, 1});
  // Scale 2 makes the half extents 200 x 100 about x = 1000, so 190 off centre is inside and 210
  // is outside. The panel's z of 5 plays no part.
  EXPECT_TRUE(r->ContainsWorldPoint({1190, 90, 0}));
  EXPECT_FALSE(r->ContainsWorldPoint({1210, 0, 0}));
  o->transform().SetLocalEulerAngles({0, 0, 90});
  // Turned by 90 degrees, the long side runs along y: 190 fits there but exceeds the 100 left
  // along x.
  EXPECT_TRUE(r->ContainsWorldPoint({1000, 190, 0}));
  EXPECT_FALSE(r->ContainsWorldPoint({1190, 0, 0}));
}

TEST(GraphicTest, OpacityIsTheCanvasRenderersAlphaApartFromTheColour) {
  Engine engine;
  auto* image = engine.CreateObject("FadePanel")->AddComponent<Image>();
  image->SetColor({0, 0, 0, 1});
  image->SetOpacity(0.8f);
  EXPECT_EQ(image->color(), (Color{0, 0, 0, 1}));
  EXPECT_FLOAT_EQ(image->canvasRenderer()->GetAlpha(), 0.8f);
  // What is drawn is the colour's alpha times the opacity: 1 * 0.8.
  EXPECT_FLOAT_EQ(image->drawColor().a, 0.8f);
  EXPECT_TRUE(image->GetComponent<RectTransform>());
}

}  // namespace
}  // namespace pb
