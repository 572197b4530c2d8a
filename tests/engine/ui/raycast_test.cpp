/*
 * Checks which graphics UIEventSystem::RaycastAll returns for a screen point, topmost first. The
 * first tests build small canvases and look at order, filters, nested sorting and a wide screen.
 * The last one puts a set of canvases through a chain of changes and, after each, compares the
 * result with a slower walk of the draw list, which serves as the reference. Points are mostly
 * written in world units and converted by Screen before the cast.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/scene_registry.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/ui/ui_test_support.h"

namespace pb {
namespace {

// Rejects every point, so whether a graphic is hit depends only on whether this filter is
// consulted for it.
class PassThrough : public Component, public RaycastFilter {
  PB_COMPONENT(PassThrough, Component)
 public:
  bool IsRaycastLocationValid(Vector2, const Camera*) const override { return false; }
};

class UiRaycastTest : public test::UiFixture {
 protected:
  // Names of the graphics hit, topmost first; empty when there are none.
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

  // B spans x from -50 to 350 and AChild from -50 to 50, so the origin hits both, and at -150 only
  // A is left above the panel. B is a later sibling of A, which puts it above A's child as well.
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
  // InGroup is drawn after both and would come first, but the filter on its parent is still on.
  EXPECT_EQ(HitsAt({0, 0}), (std::vector<std::string>{"Filtered", "Under"}));
}

TEST_F(UiRaycastTest, NestedCanvasSortsWithItsParentUnlessItOverrides) {
  Canvas* root = MakeCanvas("Root", 0);
  auto* nested = engine.CreateObject("Nested", root->gameObject());
  nested->AddComponent<RectTransform>()->SetSizeDelta({2048, 1536});
  auto* nestedCanvas = nested->AddComponent<Canvas>();
  nestedCanvas->sortingOrder = -100;  // ignored without override
  MakeImage("InNested", nested, {0, 0}, {200, 200});
  // Made after the nested object under the same root, so it is drawn above it for as long as
  // hierarchy order decides.
  MakeImage("Later", root->gameObject(), {0, 0}, {200, 200});
  EXPECT_EQ(HitsAt({0, 0}), (std::vector<std::string>{"Later", "InNested"}));

  // Now the nested canvas is sorted by its own number: 5 against the root's 0 brings it to the
  // top.
  nestedCanvas->overrideSorting = true;
  nestedCanvas->sortingOrder = 5;
  EXPECT_EQ(HitsAt({0, 0}), (std::vector<std::string>{"InNested", "Later"}));
}

TEST_F(UiRaycastTest, HitsFollowTheCameraOnAWideScreen) {
  platform.screen().widthPixels = 2532;
  platform.screen().heightPixels = 1168;
  Canvas* canvas = MakeCanvas("Canvas");
  // Spans x from 1400 to 1600, wholly past 1024, where a view 2048 units wide would end.
  MakeImage("Edge", canvas->gameObject(), {1500, 0}, {200, 200});  // beyond 4:3
  // The right edge of the wide screen, vertically centred.
  auto hits = engine.Service<UIEventSystem>().RaycastAll({2532 - 1, 584});
  ASSERT_EQ(hits.size(), 0u);
  hits = engine.Service<UIEventSystem>().RaycastAll(Screen({1550, 0}));
  ASSERT_EQ(hits.size(), 1u);
  // The point that was hit has a pixel x past 2048, so the conversion does follow the wider
  // screen.
  EXPECT_GT(Screen({1550, 0}).x, 2048);
}

// The look-up of canvases the event system keeps must find what a walk of
// the whole draw list finds, in the same order, whatever came and went.
class UiCanvasLookupTest : public UiRaycastTest {
 protected:
  // The reference result. Canvases come in draw order and each one's graphics in hierarchy order,
  // both from back to front, so reversing the whole list puts the topmost first. The search
  // through children also reaches graphics below nested canvases; comparing g->canvas() keeps each
  // graphic with the canvas it belongs to. Drawables that are not canvases are passed over.
  std::vector<std::string> FullDrawListHits(Vector2 screen) {
    std::vector<std::string> hits;
    for (Drawable* d : engine.Service<DrawList>().Collect()) {
      auto* canvas = dynamic_cast<Canvas*>(d);
      if (!canvas) continue;
      for (Graphic* g : canvas->gameObject()->GetComponentsInChildren<Graphic>())
        if (g->canvas() == canvas && g->Raycast(screen, canvas->eventCamera()))
          hits.push_back(g->gameObject()->Path());
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
  }
  // Uses paths rather than names, like the reference, so equal names under different parents are
  // not confused.
  std::vector<std::string> LookupHits(Vector2 screen) {
    std::vector<std::string> hits;
    for (Graphic* g : engine.Service<UIEventSystem>().RaycastAll(screen))
      hits.push_back(g->gameObject()->Path());
    return hits;
  }
  void ExpectSameHits(const std::string& step) {
    SCOPED_TRACE(step);
    // The middle pictures reach from -400 to 400, so the first two points hit them as well as the
    // panels, while the third is over panels only.
    for (Vector2 world : {Vector2{0, 0}, Vector2{300, 0}, Vector2{-700, 500}}) {
      auto expected = FullDrawListHits(Screen(world));
      EXPECT_EQ(LookupHits(Screen(world)), expected);
      // Two empty lists would agree and prove nothing, so something has to be hit at the origin.
      if (world.x == 0) {
        EXPECT_FALSE(expected.empty());
      }
    }
  }
  // A canvas with one picture over the whole screen and one around the
  // origin, so that every canvas has a say at the points looked at.
  Canvas* Filled(const char* name, int order, GameObject* parent = nullptr) {
    auto* o = engine.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->SetSizeDelta({2048, 1536});
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = order;
    MakeImage((std::string(name) + "Panel").c_str(), o, {0, 0}, {2048, 1536});
    MakeImage((std::string(name) + "Middle").c_str(), o, {0, 0}, {800, 800});
    return c;
  }
};

TEST_F(UiCanvasLookupTest, FindsTheCanvasesTheFullDrawListFinds) {
  Canvas* front = Filled("Front", 10);
  Canvas* back = Filled("Back", 0);
  Canvas* sky = Filled("Sky", -5);
  sky->sortingLayerName = "Sky";
  Canvas* tie = Filled("Tie", 0);  // drawn above Back: created later
  // Its order has no effect until a later step turns on its override; Sorting, below, has its own
  // from the start.
  Canvas* nested = Filled("Nested", -20, back->gameObject());
  Canvas* sorting = Filled("Sorting", -20, front->gameObject());
  sorting->overrideSorting = true;
  // Puts a drawable that is not a canvas in the draw list.
  engine.CreateObject("Sprite")->AddComponent<SpriteRenderer>();
  // Filled by the copying step and used by the one after it, so it has to live outside both.
  GameObject* clone = nullptr;

  // Each step works on what the earlier ones left, so their order matters. Pointers also run out
  // on the way: front and its child sorting once "and destroyed" has run, tie after its component
  // is destroyed. A new step that needs them belongs before that.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"built", [] {}},
      {"a canvas disabled", [&] { tie->SetEnabled(false); }},
      {"a canvas's object made inactive", [&] { sky->gameObject()->SetActive(false); }},
      {"both back", [&] {
         tie->SetEnabled(true);
         sky->gameObject()->SetActive(true);
       }},
      {"a nested canvas takes its own sorting", [&] {
         nested->overrideSorting = true;
         nested->sortingOrder = 50;
       }},
      {"a sorting canvas gives it up", [&] { sorting->overrideSorting = false; }},
      {"a layer changed", [&] { sky->sortingLayerName = "OverAll"; }},
      {"graphics switched off", [&] {
         back->gameObject()->GetComponentInChildren<Image>()->SetEnabled(false);
         // Child 1 is TieMiddle, since Filled makes the panel first. One graphic is switched off
         // by its component and the other by its object.
         tie->transform().GetChild(1)->gameObject()->SetActive(false);
       }},
      {"a canvas made during the frame", [&] { Filled("Late", 0); }},
      {"a canvas added to an element", [&] {
         auto* middle = front->transform().Find("FrontMiddle")->gameObject();
         middle->AddComponent<Canvas>()->overrideSorting = true;
       }},
      {"a second canvas on a canvas's object, sorted above all",
       [&] { back->gameObject()->AddComponent<Canvas>()->sortingOrder = 99; }},
      {"an object with canvases marked for destruction", [&] { engine.Destroy(front->gameObject()); }},
      {"and destroyed", [&] { engine.Step(Engine::kFixedStep); }},
      {"a canvas component destroyed alone", [&] {
         // Only the component goes; the object and its pictures stay, with no canvas left above
         // them.
         engine.Destroy(tie);
         engine.Step(Engine::kFixedStep);
       }},
      {"a copy of a canvas with a nested one", [&] { clone = engine.Instantiate(back->gameObject()); }},
      {"the copy's nested canvas sorts on its own", [&] {
         clone->transform().Find("Nested")->gameObject()->GetComponent<Canvas>()->sortingOrder = -1;
       }},
  };
  for (auto& [name, step] : steps) {
    step();
    ExpectSameHits(name);
  }

  SceneRegistry::RegisterScene("UiCanvasLookupNext", [this](Engine& e) {
    // The fixture's camera pointer is set to the new scene's camera, so that it does not stay on
    // the one made for the scene before.
    camera = test::AddMainCamera(e);
    Filled("NextBack", 0);
    Filled("NextFront", 1);
  });
  ASSERT_TRUE(engine.LoadSceneNow("UiCanvasLookupNext"));
  ExpectSameHits("after a scene load");
  // Names the expected top outright, as the comparison alone would pass if both lists were wrong
  // in the same way. NextFront has order 1 against 0, and its middle picture is made after its
  // panel.
  EXPECT_EQ(LookupHits(Screen({0, 0})).front(), "NextFront/NextFrontMiddle");
}

}  // namespace
}  // namespace pb
