#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"

namespace pb {
namespace {

class PassThrough : public Component, public RaycastFilter {
  PB_COMPONENT(PassThrough, Component)
 public:
  bool IsRaycastLocationValid(Vector2, const Camera*) const override { return false; }
};

class UiRaycastTest : public test::UiFixture {
 protected:
  std::vector<std::string> HitsAt(Vector2 world) {
    std::vector<std::string> out;
    for (Graphic* g : engine.Service<UIEventSystem>().RaycastAll(Screen(world)))
      out.push_back(g->gameObject()->name);
    return out;
  }
};

TEST_F(UiRaycastTest, TopmostIsTheLaterElementOfTheLaterCanvas) {
  // Created first but sorted above: the draw order decides, not creation.
  Canvas* front = MakeCanvas("Front", 10);
  Canvas* back = MakeCanvas("Back", 0);
  MakeImage("BackPanel", back->gameObject(), {0, 0}, {2048, 1536});
  auto* a = MakeImage("A", back->gameObject(), {0, 0}, {400, 400});
  MakeImage("AChild", a->gameObject(), {0, 0}, {100, 100});
  MakeImage("B", back->gameObject(), {150, 0}, {400, 400});
  MakeImage("FrontButton", front->gameObject(), {500, 500}, {200, 200});

  EXPECT_EQ(HitsAt({0, 0}), (std::vector<std::string>{"B", "AChild", "A", "BackPanel"}));
  EXPECT_EQ(HitsAt({500, 500}), (std::vector<std::string>{"FrontButton", "BackPanel"}));
  EXPECT_EQ(HitsAt({-150, 0}), (std::vector<std::string>{"A", "BackPanel"}));
  EXPECT_TRUE(HitsAt({1100, 0}).empty());  // off the panel
}

TEST_F(UiRaycastTest, SkipsGraphicsThatAreNotTargetsDisabledOrFiltered) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("Under", canvas->gameObject(), {0, 0}, {600, 600});
  MakeImage("NotTarget", canvas->gameObject(), {0, 0}, {600, 600})->raycastTarget = false;
  MakeImage("Disabled", canvas->gameObject(), {0, 0}, {600, 600})->SetEnabled(false);
  auto* filtered = MakeImage("Filtered", canvas->gameObject(), {0, 0}, {600, 600});
  filtered->gameObject()->AddComponent<PassThrough>();
  // A filter on a parent keeps touches off its children too.
  auto* group = MakeImage("Group", canvas->gameObject(), {0, 0}, {10, 10});
  group->raycastTarget = false;
  group->gameObject()->AddComponent<PassThrough>();
  MakeImage("InGroup", group->gameObject(), {0, 0}, {600, 600});
  EXPECT_EQ(HitsAt({0, 0}), (std::vector<std::string>{"Under"}));

  // A filter that is switched off filters nothing.
  filtered->GetComponent<PassThrough>()->SetEnabled(false);
  EXPECT_EQ(HitsAt({0, 0}), (std::vector<std::string>{"Filtered", "Under"}));
}

TEST_F(UiRaycastTest, NestedCanvasSortsWithItsParentUnlessItOverrides) {
  Canvas* root = MakeCanvas("Root", 0);
  auto* nested = engine.CreateObject("Nested", root->gameObject());
  nested->AddComponent<RectTransform>()->SetSizeDelta({2048, 1536});
  auto* nestedCanvas = nested->AddComponent<Canvas>();
  nestedCanvas->sortingOrder = -100;  // ignored without override
  MakeImage("InNested", nested, {0, 0}, {200, 200});
  MakeImage("Later", root->gameObject(), {0, 0}, {200, 200});
  EXPECT_EQ(HitsAt({0, 0}), (std::vector<std::string>{"Later", "InNested"}));

  nestedCanvas->overrideSorting = true;
  nestedCanvas->sortingOrder = 5;
  EXPECT_EQ(HitsAt({0, 0}), (std::vector<std::string>{"InNested", "Later"}));
}

TEST_F(UiRaycastTest, HitsFollowTheCameraOnAWideScreen) {
  platform.screen().widthPixels = 2532;
  platform.screen().heightPixels = 1168;
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("Edge", canvas->gameObject(), {1500, 0}, {200, 200});  // beyond 4:3
  // The right edge of the wide screen, vertically centred.
  auto hits = engine.Service<UIEventSystem>().RaycastAll({2532 - 1, 584});
  ASSERT_EQ(hits.size(), 0u);
  hits = engine.Service<UIEventSystem>().RaycastAll(Screen({1550, 0}));
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_GT(Screen({1550, 0}).x, 2048);
}

}  // namespace
}  // namespace pb
