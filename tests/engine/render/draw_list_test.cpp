/*
 * Checks the order and contents of the list of things to draw by building small scenes and
 * comparing object names. Most tests go through Names(), which collects from the engine's DrawList
 * service on the spot; one steps the engine and reads what the frame left in items(). The layer
 * order is shared by all engines, so teardown puts it back for the next test.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

class DrawListTest : public ::testing::Test {
 protected:
  void TearDown() override { SortingLayers::ResetToDefaults(); }

  // Each call creates a new object, so the order of calls is the creation order that settles ties.
  SpriteRenderer* Sprite(const char* name, const char* layer, int order) {
    auto* r = engine.CreateObject(name)->AddComponent<SpriteRenderer>();
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
  }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (Drawable* d : engine.Service<DrawList>().Collect()) out.push_back(d->gameObject()->name);
    return out;
  }

  Engine engine;
};

TEST_F(DrawListTest, SortsByLayerOrderThenSortingOrderThenCreation) {
  Sprite("overall", "OverAll", -5);
  Sprite("sky10", "Sky", 10);
  Sprite("default3", "Default", 3);
  Sprite("sky2a", "Sky", 2);
  Sprite("space", "Space", 0);
  Sprite("sky2b", "Sky", 2);
  engine.CreateObject("mesh")->AddComponent<MeshRenderer>()->sortingOrder = -1;
  // The layer outweighs the order: "overall" comes last despite its -5. The mesh sets no layer and
  // sorts with Default, its -1 ahead of 3. The two Sky sprites at 2 tie and keep their creation
  // order.
  EXPECT_EQ(Names(), (std::vector<std::string>{"mesh", "default3", "sky2a", "sky2b", "sky10",
                                               "space", "overall"}));
}

TEST_F(DrawListTest, LeavesOutDisabledAndInactiveAndFollowsTheGamesLayerOrder) {
  Sprite("a", "Sky", 0);
  Sprite("b", "Default", 0)->SetEnabled(false);
  auto* parent = engine.CreateObject("parent");
  auto* child = Sprite("c", "Space", 0)->gameObject();
  child->transform().SetParent(&parent->transform());
  // "c" is still active itself and drops out only through its parent.
  parent->SetActive(false);
  Sprite("d", "Default", 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"d", "a"}));

  parent->SetActive(true);
  SortingLayers::SetOrder({"Space", "Default", "Sky"});
  EXPECT_EQ(Names(), (std::vector<std::string>{"c", "d", "a"}));
}

TEST_F(DrawListTest, UnknownLayerIsDrawnAfterTheKnownOnesAndWarnedOnce) {
  test::LogCapture log;
  Sprite("custom", "Foreground", 0);
  Sprite("top", "OverAll", 100);
  // Even order 100 on the last known layer stays ahead of order 0 on an unknown one.
  EXPECT_EQ(Names(), (std::vector<std::string>{"top", "custom"}));
  // Collects a second time, which must not repeat the warning.
  Names();
  int warnings = 0;
  for (auto& l : log.lines) warnings += l.find("Foreground") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(DrawListTest, RenderPhaseListReadsEmptyForDestroyedRenderers) {
  engine.Service<DrawList>();  // backends create it before the first frame
  auto* a = Sprite("a", "Default", 0);
  Sprite("b", "Default", 1);
  engine.Step(Engine::kFixedStep);
  auto& items = engine.Service<DrawList>().items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].get(), a);
  engine.Destroy(a->gameObject());
  engine.Step(Engine::kFixedStep);
  ASSERT_EQ(engine.Service<DrawList>().items().size(), 1u);
  EXPECT_EQ(engine.Service<DrawList>().items()[0]->gameObject()->name, "b");
}

TEST_F(DrawListTest, CopyIsCreatedAfterItsOriginal) {
  auto* a = Sprite("a", "Default", 0);
  auto* copy = engine.Instantiate(a->gameObject());
  // All three share a layer and an order, so only creation order can put the copy between them.
  Sprite("b", "Default", 0);
  ASSERT_TRUE(copy);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "a(Clone)", "b"}));
}

}  // namespace
}  // namespace pb
