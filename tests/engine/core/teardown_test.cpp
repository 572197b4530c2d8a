/*
 * Checks that the engine holds together when component hooks add objects, add components or
 * request scenes in the middle of a teardown or a frame. Each test registers the scenes it needs
 * by name, builds a small hierarchy, clears the journal and then sets off the teardown. What the
 * hooks wrote, in order, is compared with the exact expected list, so a hook that is missing,
 * repeated or early fails the test.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/test_support.h"

namespace pb {
namespace {
using test::Journal;

class Joiner : public Component {
  PB_COMPONENT(Joiner, Component)
 public:
  void Awake() override { Journal().push_back("joiner.Awake"); }
  void OnDisable() override { Journal().push_back("joiner.OnDisable"); }
  void OnDestroy() override { Journal().push_back("joiner.OnDestroy"); }
};

// Its hooks add to the object that is going: enough components to move the
// object's list, and a child.
class Spawner : public Component {
  PB_COMPONENT(Spawner, Component)
 public:
  std::vector<Ref<Joiner>> joined;
  Ref<GameObject> child;
  void OnDisable() override {
    Journal().push_back("spawner.OnDisable");
    for (int i = 0; i < 8; ++i) joined.push_back(gameObject()->AddComponent<Joiner>());
    child = engine().CreateObject("Late", gameObject());
    joined.push_back(child->AddComponent<Joiner>());
  }
  // Adds once more after the disable hooks have run, when the object is already being destroyed.
  void OnDestroy() override {
    Journal().push_back("spawner.OnDestroy");
    joined.push_back(gameObject()->AddComponent<Joiner>());
  }
};

TEST(TeardownTest, WhatHooksAddToAGoingObjectGoesWithItAndNoHookRunsTwice) {
  // The builder makes nothing, so after the load the object list must be empty.
  SceneRegistry::RegisterScene("TeardownEmpty", [](Engine&) {});
  struct Case {
    const char* name;
    void (*free)(Engine&, GameObject&);
  } cases[] = {
      {"destroyed",
       [](Engine& e, GameObject& o) {
         e.Destroy(&o);
         // Destroy only schedules the object; the step carries it out and makes the handle false.
         e.Step(1.0 / 60);
       }},
      {"scene unloaded", [](Engine& e, GameObject&) { e.LoadSceneNow("TeardownEmpty"); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    auto* spawner = engine.CreateObject("S")->AddComponent<Spawner>();
    engine.CreateObject("S2", spawner->gameObject())->AddComponent<Joiner>();
    // Drops the "joiner.Awake" of the Joiner on S2, which was logged during setup.
    Journal().clear();
    // The Ref turns false once the component is gone, whereas the raw pointer can no longer be
    // used by then.
    Ref<Spawner> handle = spawner;
    c.free(engine, *spawner->gameObject());
    EXPECT_FALSE(handle);
    // The joiner entries come from S2 alone. The Joiners that Spawner adds on the way down log
    // nothing, neither Awake nor the two ending hooks.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"spawner.OnDisable", "joiner.OnDisable",
                                                   "spawner.OnDestroy", "joiner.OnDestroy"}));
    EXPECT_TRUE(engine.objects().empty());
  }
}

// Asks for a scene at once from inside the frame, then keeps going.
class Switcher : public Component {
  PB_COMPONENT(Switcher, Component)
 public:
  enum class From { Routine, Update, OnDestroy } from = From::Routine;
  void Start() override {
    if (from == From::Routine) StartRoutine(Switch());
  }
  void Update() override {
    if (from == From::Update) Ask();
  }
  void OnDestroy() override {
    if (from == From::OnDestroy) Ask();
  }
  Routine Switch() {
    // Moves the request out of Start, so that it comes from a resumed routine.
    co_await nextFrame();
    Ask();
  }
  void Ask() {
    // True means the request was accepted, not that the scene has changed: the same call also
    // returns true when it loads at once outside a frame.
    bool queued = engine().LoadSceneNow("TeardownTarget");
    Journal().push_back(std::string(queued ? "queued" : "refused") + " by " + name());
  }
};

TEST(TeardownTest, LoadSceneNowInsideAFrameOrASceneChangeWaitsForTheFrameEnd) {
  SceneRegistry::RegisterScene("TeardownTarget", [](Engine&) { Journal().push_back("built"); });
  SceneRegistry::RegisterScene("TeardownOther", [](Engine&) {});
  struct Case {
    const char* name;
    Switcher::From from;
    // The routine case gets three frames, because Start has to run and the routine has to pass one
    // nextFrame before it asks.
    void (*after)(Engine&);
  } cases[] = {
      {"routine", Switcher::From::Routine, [](Engine& e) { e.RunFrames(3); }},
      {"Update", Switcher::From::Update, [](Engine& e) { e.Step(1.0 / 60); }},
      {"OnDestroy during a scene change", Switcher::From::OnDestroy,
       [](Engine& e) {
         // Outside a frame the load is immediate. It destroys the Switcher, whose OnDestroy asks
         // for TeardownTarget; that request waits, so the scene is still TeardownOther until the
         // next step ends.
         EXPECT_TRUE(e.LoadSceneNow("TeardownOther"));
         EXPECT_EQ(e.sceneName(), "TeardownOther");
         e.Step(1.0 / 60);
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    test::LogCapture log;
    // Set before the first frame, as the hooks read it to decide which of them asks.
    engine.CreateObject("Sw")->AddComponent<Switcher>()->from = c.from;
    Journal().clear();
    c.after(engine);
    EXPECT_EQ(engine.sceneName(), "TeardownTarget");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"queued by Sw", "built"}));
    EXPECT_TRUE(log.Contains("the scene loads at the end of the frame"));
  }
}

// Reads the object list from its OnDestroy, in the middle of a pass that
// frees many objects.
class Witness : public Component {
  PB_COMPONENT(Witness, Component)
 public:
  void OnDestroy() override {
    std::string seen;
    // An emptied slot would show up as "<null>", which the expected text does not contain.
    for (auto& o : engine().objects()) seen += (o ? o->name : std::string("<null>")) + " ";
    Journal().push_back(seen);
    Journal().push_back(std::string("O2 ") + (engine().FindPath("O2") ? "found" : "gone") +
                        ", O5/Child " + (engine().FindPath("O5/Child") ? "found" : "gone"));
    // Made while the pass is under way: listed after everything else.
    engine().CreateObject("Late");
  }
};

TEST(TeardownTest, HooksInAPassThatFreesManyObjectsSeeTheListWholeAndInOrder) {
  Engine engine;
  std::vector<GameObject*> roots;
  // The list starts as O0 Child O1 Child and so on up to O5 Child, then Keep.
  for (int i = 0; i < 6; ++i) {
    roots.push_back(engine.CreateObject("O" + std::to_string(i)));
    engine.CreateObject("Child", roots.back());
  }
  engine.CreateObject("Keep");
  roots[1]->AddComponent<Witness>();
  Journal().clear();
  // Out of creation order: the freed are neither at the front nor at the back.
  for (int i : {2, 0, 4, 1, 3}) engine.Destroy(roots[size_t(i)]);
  engine.Step(1.0 / 60);
  // Objects go in the order of the Destroy calls. When O1's hook runs, O2, O0 and O4 have left
  // with their children, while O1 itself and O3, which is due after it, are still listed.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"O1 Child O3 Child O5 Child Keep ",
                                                 "O2 gone, O5/Child found"}));
  std::vector<std::string> left;
  for (auto& o : engine.objects()) left.push_back(o ? o->name : "<null>");
  // Late was made during the pass and survives it, at the end of the list.
  EXPECT_EQ(left, (std::vector<std::string>{"O5", "Child", "Keep", "Late"}));
  EXPECT_EQ(engine.Find("O3"), nullptr);
  EXPECT_NE(engine.FindPath("O5/Child"), nullptr);
}

}  // namespace
}  // namespace pb
