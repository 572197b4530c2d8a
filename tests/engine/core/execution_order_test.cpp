#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/engine/core/test_support.h"

namespace pb {
namespace {
using test::Journal;

class Probe;
// Every probe made, in the order made: components are added as soon as they
// are made here, so this is their creation order. Tokens, not handles: a
// handle made while an object is copied would be moved to the copy.
struct Made {
  Probe* probe;
  std::weak_ptr<char> alive;
};
std::vector<Made>& Probes() {
  static std::vector<Made> probes;
  return probes;
}

class Probe : public Component {
  PB_COMPONENT(Probe, Component)
 public:
  Probe() { Register(); }
  Probe(const Probe& other) : Component(other) { Register(); }
  int id = 0;
  bool started = false;
  void Start() override {
    started = true;
    Journal().push_back("S" + std::to_string(id));
  }

 private:
  void Register() {
    id = int(Probes().size());
    Probes().push_back({this, token()});
  }
};

class Early : public Probe {
  PB_COMPONENT(Early, Probe)
 public:
  static void Describe(ClassBuilder<Early>& c) { c.order(-10); }
  void Update() override { Journal().push_back("U" + std::to_string(id)); }
};

class LateOnly : public Probe {
  PB_COMPONENT(LateOnly, Probe)
 public:
  static void Describe(ClassBuilder<LateOnly>& c) { c.order(5); }
  void LateUpdate() override { Journal().push_back("L" + std::to_string(id)); }
};

class Both : public Probe {
  PB_COMPONENT(Both, Probe)
 public:
  void Update() override { Journal().push_back("U" + std::to_string(id)); }
  void LateUpdate() override { Journal().push_back("L" + std::to_string(id)); }
};

// On its way out it adds a component elsewhere: one made while others are
// being freed, which may take a freed one's place in memory.
class Phoenix : public Probe {
  PB_COMPONENT(Phoenix, Probe)
 public:
  static void Describe(ClassBuilder<Phoenix>& c) { c.order(3); }
  Ref<GameObject> heir;
  void Update() override { Journal().push_back("U" + std::to_string(id)); }
  void OnDestroy() override {
    if (heir) heir->AddComponent<Phoenix>()->heir = heir;
  }
};

// What a full rebuild gives: every live probe by class order, then creation.
std::vector<std::string> ExpectedFrame() {
  std::vector<Component*> live;
  for (auto& m : Probes())
    if (!m.alive.expired() && m.probe->isActiveAndEnabled()) live.push_back(m.probe);
  std::stable_sort(live.begin(), live.end(), [](Component* a, Component* b) {
    return a->classInfo().executionOrder < b->classInfo().executionOrder;
  });
  std::vector<std::string> out;
  auto id = [](Component* c) { return std::to_string(static_cast<Probe*>(c)->id); };
  for (Component* c : live)
    if (!static_cast<Probe*>(c)->started) out.push_back("S" + id(c));
  for (Component* c : live)
    if (ComponentCast<Early>(c) || ComponentCast<Both>(c) || ComponentCast<Phoenix>(c))
      out.push_back("U" + id(c));
  for (Component* c : live)
    if (ComponentCast<LateOnly>(c) || ComponentCast<Both>(c)) out.push_back("L" + id(c));
  return out;
}

template <class T>
void Add(GameObject& o, GameObject*) {
  o.AddComponent<T>();
}
void AddPhoenix(GameObject& o, GameObject* heir) { o.AddComponent<Phoenix>()->heir = heir; }

void AddProbe(GameObject& o, unsigned kind, GameObject* heir) {
  using Adder = void (*)(GameObject&, GameObject*);
  static constexpr Adder kinds[] = {&Add<Probe>, &Add<Early>, &Add<LateOnly>, &Add<Both>,
                                    &AddPhoenix};
  kinds[kind % std::size(kinds)](o, heir);
}

// Adds, destroys of components and of objects with children, copies,
// (de)activations and a scene reload in a seeded mix; after each step the
// frame's Start, Update and LateUpdate calls must come in the rebuilt order.
TEST(ExecutionOrderTest, KeptOrderMatchesAFullRebuildThroughAnyMix) {
  SceneRegistry::RegisterScene("OrderMix", [](Engine& e) {
    auto* anchor = e.CreateObject("Anchor");
    for (int i = 0; i < 6; ++i) {
      auto* o = e.CreateObject("Built", i % 2 ? nullptr : anchor);
      AddProbe(*o, unsigned(i), anchor);
      AddProbe(*o, unsigned(i + 2), anchor);
    }
  });
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Probes().clear();
    Journal().clear();
    Engine engine;
    std::mt19937 rng(seed);
    auto pick = [&](size_t n) { return size_t(rng() % n); };
    ASSERT_TRUE(engine.LoadSceneNow("OrderMix"));
    for (int round = 0; round < 250 && !HasFailure(); ++round) {
      GameObject* anchor = engine.Find("Anchor");
      ASSERT_NE(anchor, nullptr);
      std::vector<GameObject*> objects;
      for (auto& o : engine.objects())
        if (!o->destroyPending() && o.get() != anchor) objects.push_back(o.get());
      std::vector<Component*> probes;
      for (auto& m : Probes())
        if (!m.alive.expired()) probes.push_back(m.probe);
      for (int op = int(pick(4)); op >= 0; --op) {
        unsigned what = unsigned(pick(100));
        if (what < 25 || objects.empty()) {
          GameObject* parent = objects.empty() || pick(2) ? anchor : objects[pick(objects.size())];
          auto* o = engine.CreateObject("Made", parent);
          for (size_t n = pick(3); n > 0; --n) AddProbe(*o, unsigned(rng()), anchor);
          objects.push_back(o);
        } else if (what < 45) {
          AddProbe(*objects[pick(objects.size())], unsigned(rng()), anchor);
        } else if (what < 60 && !probes.empty()) {
          engine.Destroy(probes[pick(probes.size())]);
        } else if (what < 72) {
          engine.Destroy(objects[pick(objects.size())]);
        } else if (what < 82) {
          GameObject* o = objects[pick(objects.size())];
          o->SetActive(!o->activeSelf());
        } else if (what < 90 && !probes.empty()) {
          Component* c = probes[pick(probes.size())];
          c->SetEnabled(!c->enabled());
        } else if (what < 98) {
          engine.Instantiate(objects[pick(objects.size())], pick(2) ? anchor : nullptr);
        } else if (round > 100) {
          ASSERT_TRUE(engine.LoadSceneNow("OrderMix"));
          break;
        }
      }
      auto expected = ExpectedFrame();
      Journal().clear();
      engine.Step(1.0 / 60);
      EXPECT_EQ(Journal(), expected) << "round " << round;
      // And the object list stays whole, in creation order.
      uint64_t last = 0;
      for (auto& o : engine.objects()) {
        ASSERT_TRUE(o != nullptr) << "round " << round;
        EXPECT_GT(o->sequence(), last) << "round " << round;
        last = o->sequence();
      }
    }
  }
}

}  // namespace
}  // namespace pb
