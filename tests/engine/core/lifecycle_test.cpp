/*
 * Pins down when the engine wakes, starts, updates, disables and destroys components, and in what
 * order. Small components push a line into a shared journal from their hooks, and the tests
 * compare the journal with an exact list, so a missing, doubled or misplaced call shows. The
 * journal outlives a test, so the fixture empties it first, and tests clear it again midway to
 * look at one phase alone. Later tests use the same means for copying hierarchies, for handles
 * that must follow the copy or expire, and for lookups by interface.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/test_support.h"

namespace pb {
namespace {
using test::Journal;

// Writes "label.Hook" for its hooks. The label is read at the moment of the call: on a live object
// Awake and OnEnable run inside AddComponent, so they are noted as "r" even when the next
// statement sets another label.
class Recorder : public Component {
  PB_COMPONENT(Recorder, Component)
 public:
  std::string label = "r";
  Ref<GameObject> other;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* hook) { Journal().push_back(label + "." + hook); }
};

// Differs from its base in run order alone: -10 puts it ahead of plain Recorders, whenever it was
// made.
class Early : public Recorder {
  PB_COMPONENT(Early, Recorder)
 public:
  static void Describe(ClassBuilder<Early>& c) { c.order(-10); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  Engine engine;
};

// Objects made by a scene builder stay asleep until the builder returns, which is why "built"
// comes first and the labels are already in place. Then each component gets Awake and OnEnable
// together before the next one wakes.
TEST_F(LifecycleTest, BuiltSceneWakesAfterBuilderAndStartsBeforeFirstUpdate) {
  SceneRegistry::RegisterScene("LifeA", [](Engine& e) {
    auto* a = e.CreateObject("A")->AddComponent<Recorder>();
    a->label = "a";  // scene data is set before Awake
    auto* b = e.CreateObject("B")->AddComponent<Recorder>();
    b->label = "b";
    Journal().push_back("built");
  });
  ASSERT_TRUE(engine.LoadSceneNow("LifeA"));
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  Journal().clear();
  engine.Step(1.0 / 60);
  // The Start pass is finished for both components before the first Update.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, RuntimeAddWakesInsideTheCallAndStartsNextFrame) {
  auto* o = engine.CreateObject("O");
  auto* r = o->AddComponent<Recorder>();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Journal().clear();
  engine.Step(1.0 / 60);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Start", "r.Update"}));
  Journal().clear();
  r->SetEnabled(false);
  // Switching off what is already off must not give a second OnDisable.
  r->SetEnabled(false);
  engine.Step(1.0 / 60);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r.OnDisable"}));
}

// Start comes once to what went live unstarted, in run order, however often
// it went live and off before; one that goes before its pass never starts.
TEST_F(LifecycleTest, StartComesOnceInRunOrderHoweverOftenItWentLive) {
  auto* late = engine.CreateObject("Late")->AddComponent<Recorder>();
  late->label = "late";
  late->SetEnabled(false);
  // Off and on again before the first frame: it went live twice but may start once.
  late->SetEnabled(true);
  auto* early = engine.CreateObject("Early")->AddComponent<Early>();
  early->label = "early";
  auto* holder = engine.CreateObject("Holder");
  // Off before the component is added, so this one does not even wake until the holder is switched
  // on.
  holder->SetActive(false);
  auto* waiting = holder->AddComponent<Recorder>();
  waiting->label = "waiting";
  auto* gone = engine.CreateObject("Gone")->AddComponent<Recorder>();
  gone->label = "gone";
  gone->SetEnabled(false);
  // Already disabled, so it goes without Start and without another OnDisable; OnDestroy still
  // comes, at the end of the frame.
  engine.Destroy(gone->gameObject());
  Journal().clear();
  engine.Step(1.0 / 60);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"early.Start", "late.Start", "early.Update",
                                                 "late.Update", "gone.OnDestroy"}));
  engine.Step(1.0 / 60);
  holder->SetActive(true);
  holder->SetActive(false);
  // Live twice between two frames, yet one Start is expected. That Start comes before early.Update
  // although early has the lower order, because the Start pass precedes the updates.
  holder->SetActive(true);
  Journal().clear();
  engine.Step(1.0 / 60);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"waiting.Start", "early.Update", "late.Update",
                                                 "waiting.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivation) {
  auto* parent = engine.CreateObject("P");
  parent->SetActive(false);
  // Transforms work on inactive objects too: the child made below has no offset of its own, so it
  // must report the parent's {4, 0, 0}.
  parent->transform().SetPosition({4, 0, 0});
  // Nothing anyone kept about who is live can change by a new object.
  const uint64_t seen = engine.liveVersion();
  auto* child = engine.CreateObject("C", parent);
  EXPECT_EQ(engine.liveVersion(), seen);
  EXPECT_EQ(child->transform().parent(), &parent->transform());
  EXPECT_EQ(parent->transform().GetChild(0), &child->transform());
  EXPECT_EQ(child->transform().position(), (Vector3{4, 0, 0}));
  child->AddComponent<Recorder>();
  // A frame passes to show that stepping does not wake a component under an inactive parent; the
  // wake-up belongs to SetActive(true).
  engine.Step(1.0 / 60);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(Journal().back(), "r.OnDisable");
}

// Its first OnEnable gives its object a new child, in the middle of the walk.
class Grower : public Recorder {
  PB_COMPONENT(Grower, Recorder)
 public:
  bool grown = false;
  void OnEnable() override {
    Recorder::OnEnable();
    // The exchange sets the flag and returns its old value, so the first enabling makes a child
    // and later ones return here. Without it, each reactivation would add another child.
    if (std::exchange(grown, true)) return;
    engine().CreateObject("Grown", gameObject())->AddComponent<Recorder>();  // wakes as "r"
  }
};

TEST_F(LifecycleTest, ActivationWalksEachObjectBeforeItsChildrenAndASubtreeBeforeTheNext) {
  auto* p = engine.CreateObject("P");
  p->SetActive(false);
  auto* a = engine.CreateObject("A", p);
  auto* b = engine.CreateObject("B", p);
  auto* a1 = engine.CreateObject("A1", a);
  // The components are added in the order b, a1, p and then a, unlike the hierarchy, so a walk by
  // creation order would fail the test.
  for (auto [o, label] : {std::pair{b, "b"}, {a1, "a1"}, {p, "p"}})
    o->AddComponent<Recorder>()->label = label;
  a->AddComponent<Grower>()->label = "a";
  p->SetActive(true);
  // The grown child wakes inside a's OnEnable, ahead of a1, and must not be woken again when the
  // walk reaches it. It was attached after a1, so when p goes off below, which follows child
  // order, r comes after a1.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake", "p.OnEnable", "a.Awake", "a.OnEnable",
                                                 "r.Awake", "r.OnEnable", "a1.Awake", "a1.OnEnable",
                                                 "b.Awake", "b.OnEnable"}));
  Journal().clear();
  p->SetActive(false);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.OnDisable", "a.OnDisable", "a1.OnDisable",
                                                 "r.OnDisable", "b.OnDisable"}));
}

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder) {
  engine.CreateObject("A")->AddComponent<Recorder>()->label = "late";
  engine.CreateObject("B")->AddComponent<Early>()->label = "early";
  Journal().clear();
  // The first frame uses up the Start calls, so the second one journals updates alone.
  engine.Step(1.0 / 60);
  Journal().clear();
  engine.Step(1.0 / 60);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"early.Update", "late.Update"}));
  // Added once the order is made, they join it by order, then creation.
  engine.CreateObject("C")->AddComponent<Recorder>()->label = "later";
  // Made last, it still runs second: the two of order -10 go first, by creation, and then the two
  // plain ones, by creation.
  engine.CreateObject("D")->AddComponent<Early>()->label = "earlier";
  engine.Step(1.0 / 60);
  Journal().clear();
  engine.Step(1.0 / 60);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"early.Update", "earlier.Update", "late.Update",
                                                 "later.Update"}));
}

// Classes without an Update of their own are not called each frame; every
// way a class can come by one still is: its own, a base's, or an override in
// a subclass that never declares itself.
class Quiet : public Component {
  PB_COMPONENT(Quiet, Component)
 public:
  void LateUpdate() override { Journal().push_back("quiet.LateUpdate"); }
};
class Inherits : public Recorder {
  PB_COMPONENT(Inherits, Recorder)
};
// Has no PB_COMPONENT line, and its base has no Update, so a decision made from the declared class
// alone would skip this override.
class Undeclared : public Quiet {
 protected:
  void Update() override { Journal().push_back("undeclared.Update"); }
};

TEST_F(LifecycleTest, EveryUpdateIsCalledHoweverItsClassCameByIt) {
  engine.CreateObject("A")->AddComponent<Quiet>();
  engine.CreateObject("B")->AddComponent<Inherits>()->label = "inherits";
  engine.CreateObject("C")->AddComponent<Undeclared>();
  engine.Step(1.0 / 60);
  Journal().clear();
  engine.Step(1.0 / 60);
  // The second quiet.LateUpdate comes from the undeclared subclass, which inherits it. Both follow
  // the updates, since LateUpdate is a later pass over the components.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"inherits.Update", "undeclared.Update",
                                                 "quiet.LateUpdate", "quiet.LateUpdate"}));
}

// Destroying the parent takes the child along, but not before the frame ends: the child still gets
// its Start and Update in that frame. The second Destroy adds nothing, so OnDisable and OnDestroy
// come once.
TEST_F(LifecycleTest, DestroyIsDeferredHarmlessTwiceAndEmptiesHandles) {
  auto* parent = engine.CreateObject("P");
  auto* child = engine.CreateObject("C", parent);
  child->AddComponent<Recorder>()->label = "c";
  Ref<GameObject> handle = child;
  Ref<Recorder> rec = child->GetComponent<Recorder>();
  Journal().clear();
  engine.Destroy(parent);
  engine.Destroy(parent);
  EXPECT_TRUE(handle);  // still there until the frame ends
  engine.Step(1.0 / 60);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(rec);
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"c.Start", "c.Update", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(engine.Find("C"), nullptr);
  EXPECT_TRUE(engine.objects().empty());
}

TEST_F(LifecycleTest, SceneChangeDestroysEveryOldObjectBeforeNewAwake) {
  SceneRegistry::RegisterScene("LifeOld", [](Engine& e) {
    e.CreateObject("Old1")->AddComponent<Recorder>()->label = "old1";
    e.CreateObject("Old2")->AddComponent<Recorder>()->label = "old2";
  });
  SceneRegistry::RegisterScene(
      "LifeNew", [](Engine& e) { e.CreateObject("New")->AddComponent<Recorder>()->label = "new"; });
  engine.LoadSceneNow("LifeOld");
  // Gets the Start calls of the old scene out of the way before the journal is cleared.
  engine.Step(1.0 / 60);
  Journal().clear();
  engine.LoadScene("LifeNew");
  engine.LoadScene("LifeOld");  // the first request of a frame wins
  // LoadScene just notes the request; the switch is made at the end of the next step.
  EXPECT_EQ(engine.sceneName(), "LifeOld");
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.sceneName(), "LifeNew");
  // The old scene gets its last updates, then all its OnDisable calls, then all its OnDestroy
  // calls, and after that the new scene wakes. There is no new.Start, as that waits for the next
  // frame.
  std::vector<std::string> expected{"old1.Update",    "old2.Update",    "old1.OnDisable",
                                    "old2.OnDisable", "old1.OnDestroy", "old2.OnDestroy",
                                    "new.Awake",      "new.OnEnable"};
  EXPECT_EQ(Journal(), expected);
}

// The name has to be looked up before the old scene is torn down, or a wrong name would leave the
// engine with no objects.
TEST_F(LifecycleTest, UnknownSceneIsLoggedAndChangesNothing) {
  test::LogCapture log;
  engine.CreateObject("Stay");
  engine.LoadScene("NoSuchScene");
  engine.Step(1.0 / 60);
  EXPECT_NE(engine.Find("Stay"), nullptr);
  EXPECT_TRUE(log.Contains("NoSuchScene"));
}

class Thrower : public Component {
  PB_COMPONENT(Thrower, Component)
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInHookIsLoggedAndOthersGoOn) {
  test::LogCapture log;
  engine.CreateObject("Bad")->AddComponent<Thrower>();
  // Made after the throwing one and of equal order, so its Update comes later in the same pass and
  // shows that the pass went on.
  engine.CreateObject("Good")->AddComponent<Recorder>();
  Journal().clear();
  engine.Step(1.0 / 60);
  EXPECT_TRUE(log.Contains("Exception in Update of Thrower on 'Bad': boom"));
  EXPECT_EQ(Journal().back(), "r.Update");
}

// A handle to an object inside the copied hierarchy must point to that object's copy, while one to
// an object outside keeps its target. The original's handles stay as they were.
TEST_F(LifecycleTest, CloneCopiesFieldsAndRemapsInnerReferences) {
  auto* outside = engine.CreateObject("Outside");
  auto* root = engine.CreateObject("Root");
  auto* child = engine.CreateObject("Child", root);
  root->transform().SetLocalPosition({10, 20, 0});
  auto* a = root->AddComponent<Recorder>();
  a->label = "orig";
  a->other = child;  // inside the copied hierarchy
  auto* b = child->AddComponent<Recorder>();
  b->other = outside;  // outside: kept as is
  Journal().clear();

  GameObject* copy = engine.Instantiate(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Root(Clone)");
  EXPECT_EQ(copy->transform().position(), (Vector3{10, 20, 0}));
  auto* ca = copy->GetComponent<Recorder>();
  ASSERT_NE(ca, nullptr);
  EXPECT_EQ(ca->label, "orig");
  GameObject* copiedChild = copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(ca->other.get(), copiedChild);
  EXPECT_EQ(copiedChild->GetComponent<Recorder>()->other.get(), outside);
  EXPECT_EQ(a->other.get(), child);
  // Copies wake after their fields are filled in, so the label is "orig" already in Awake, and the
  // root wakes before its child.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"orig.Awake", "orig.OnEnable", "r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, TemplatesBuildCopiesNamedAsClones) {
  // The builder returns the root of what it made. The journal below holds one wake-up, labelled
  // "star", so the component must not wake while the builder is still setting it up.
  SceneRegistry::RegisterTemplate("Prefabs/test_star", [](Engine& e) {
    auto* star = e.CreateObject("test_star");
    star->AddComponent<Recorder>()->label = "star";
    return star;
  });
  auto* parent = engine.CreateObject("Sky");
  GameObject* star = engine.Instantiate("Prefabs/test_star", parent);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->name, "test_star(Clone)");
  EXPECT_EQ(star->transform().parent(), &parent->transform());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"star.Awake", "star.OnEnable"}));
  test::LogCapture log;
  EXPECT_EQ(engine.Instantiate("Prefabs/missing"), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/missing"));
}

// Not a Component, so a lookup by this type has to examine the real object, and a handle to it has
// to follow the life of the component behind it.
struct ISpeaker {
  virtual ~ISpeaker() = default;
  virtual int Speak() = 0;
};
class Speaker : public Component, public ISpeaker {
  PB_COMPONENT(Speaker, Component)
 public:
  int Speak() override { return 7; }
};

TEST_F(LifecycleTest, FindsComponentsByInterfaceAndHandlesToInterfacesExpire) {
  auto* o = engine.CreateObject("Talker");
  o->AddComponent<Recorder>();
  o->AddComponent<Speaker>();
  ISpeaker* s = engine.FindObjectOfType<ISpeaker>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Speak(), 7);
  Ref<ISpeaker> weak = s;
  EXPECT_TRUE(weak);
  engine.Destroy(o);
  engine.Step(1.0 / 60);
  EXPECT_FALSE(weak);
}

TEST_F(LifecycleTest, SingletonInstanceReadsEmptyAfterDestroy) {
  struct Manager : Component, Singleton<Manager> {
    PB_COMPONENT(Manager, Component)
   public:
    // Instance() is filled from here, during AddComponent, and must read null once the object is
    // gone, with no hook here to clear it.
    void Awake() override { Publish(this); }
  };
  auto* o = engine.CreateObject("M");
  auto* m = o->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), m);
  engine.Destroy(o);
  engine.Step(1.0 / 60);
  EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
}  // namespace pb

namespace pb {
namespace {

class AddsInAwake : public Component {
  PB_COMPONENT(AddsInAwake, Component)
 public:
  // The object is in the middle of its own wake-up when it gains a component. The addition must
  // get Awake and OnEnable exactly once, neither missed by the walk nor woken twice.
  void Awake() override { gameObject()->AddComponent<test_support_Recorder>(); }
  struct test_support_Recorder : Component {
    PB_COMPONENT(test_support_Recorder, Component)
   public:
    void Awake() override { Journal().push_back("added.Awake"); }
    void OnEnable() override { Journal().push_back("added.OnEnable"); }
  };
};

TEST_F(LifecycleTest, ComponentAddedByAwakeOfSceneDataComesAlive) {
  SceneRegistry::RegisterScene("LifeAddInAwake",
                               [](Engine& e) { e.CreateObject("A")->AddComponent<AddsInAwake>(); });
  engine.LoadSceneNow("LifeAddInAwake");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"added.Awake", "added.OnEnable"}));
}

}  // namespace
}  // namespace pb

namespace pb {
namespace {

// Copies handles into a growing list and through temporaries while it is
// itself being copied.
class HandleList : public Component {
  PB_COMPONENT(HandleList, Component)
 public:
  // Has to be spelled out, because declaring a copy constructor removes the implicit default one.
  HandleList() = default;
  HandleList(const HandleList& other) : Component(other) {
    for (int round = 0; round < 20; ++round)
      for (const Ref<GameObject>& r : other.targets) {
        // Handles die and move while the copy is being made: the temporary goes at the end of each
        // pass, and push_back relocates earlier ones as the vector grows. Remapping must therefore
        // not rely on the address a handle had when it was copied.
        Ref<GameObject> temporary = r;
        targets.push_back(temporary);
      }
  }
  std::vector<Ref<GameObject>> targets;
};

TEST_F(LifecycleTest, CloneRemapsHandlesCopiedIntoGrowingListsAndTemporaries) {
  auto* root = engine.CreateObject("Root");
  auto* child = engine.CreateObject("Child", root);
  root->AddComponent<HandleList>()->targets = {child};
  GameObject* copy = engine.Instantiate(root);
  GameObject* copiedChild = copy->transform().GetChild(0)->gameObject();
  auto& targets = copy->GetComponent<HandleList>()->targets;
  // One target copied in 20 rounds.
  ASSERT_EQ(targets.size(), 20u);
  for (auto& t : targets) EXPECT_EQ(t.get(), copiedChild);
}

}  // namespace
}  // namespace pb
