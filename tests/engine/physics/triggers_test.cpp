#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d_service.h"
#include "engine/physics/trigger_listener.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {
using test::Journal;

// Writes "<object> enter|exit <other object or null>" to the journal.
class TriggerProbe : public Component, public TriggerListener {
  PB_COMPONENT(TriggerProbe, Component)
 public:
  bool throwOnEnter = false;
  void OnTriggerEnter2D(Collider2D* other) override {
    Note("enter", other);
    if (throwOnEnter) throw std::runtime_error("boom");
  }
  void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }
  void Note(const char* what, Collider2D* other) {
    Journal().push_back(gameObject()->name + " " + what + " " +
                        (other ? other->gameObject()->name : "null"));
  }
};

class TriggersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    // A magnifying glass with a trigger box and a target with two colliders.
    glass = engine.CreateObject("Glass");
    glass->transform().SetPosition({-100, 0, 0});
    glassBox = glass->AddComponent<BoxCollider2D>();
    glassBox->size = {5, 2};  // at x = 0 it covers both colliders of the target
    glassBox->isTrigger = true;
    glass->AddComponent<TriggerProbe>();

    target = engine.CreateObject("Target");
    left = target->AddComponent<BoxCollider2D>();
    left->size = {2, 2};
    left->offset = {-2, 0};
    right = target->AddComponent<CircleCollider2D>();
    right->offset = {2, 0};
    target->AddComponent<TriggerProbe>();
    Frame();
    Journal().clear();
  }
  void MoveGlass(float x) { glass->transform().SetPosition({x, 0, 0}); }
  void Frame() { engine.Step(Engine::kFixedStep); }
  std::vector<std::string> Take() { return std::exchange(Journal(), {}); }

  Engine engine;
  GameObject* glass;
  GameObject* target;
  BoxCollider2D* glassBox;
  BoxCollider2D* left;
  CircleCollider2D* right;
};

TEST_F(TriggersTest, EnterAndExitOncePerPairOfObjects) {
  MoveGlass(-2.5f);  // over the left box only
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Glass enter Target", "Target enter Glass"}));
  MoveGlass(0);  // both colliders of the target: still the same pair
  Frame();
  MoveGlass(2.2f);  // over the circle only
  Frame();
  Frame();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(engine.Service<Physics2DService>().AreTouching(*glass, *target));
  MoveGlass(10);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Glass exit Target", "Target exit Glass"}));
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggersTest, SolidPairsAndOwnCollidersAreNotReported) {
  glassBox->isTrigger = false;
  MoveGlass(0);
  Frame();
  EXPECT_TRUE(Take().empty());
  // The target's own two colliders overlap each other once one is a trigger.
  right->offset = {-1.5f, 0};
  right->isTrigger = true;
  MoveGlass(50);
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggersTest, SwitchingTheTriggerOffEndsTheOverlap) {
  MoveGlass(0);
  Frame();
  Take();
  glassBox->isTrigger = false;
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Glass exit Target", "Target exit Glass"}));
}

TEST_F(TriggersTest, DisablingOneColliderKeepsThePairWhileAnotherOverlaps) {
  MoveGlass(0);
  Frame();
  Take();
  left->SetEnabled(false);
  Frame();
  EXPECT_TRUE(Take().empty());
  right->SetEnabled(false);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Glass exit Target", "Target exit Glass"}));
  left->SetEnabled(true);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Glass enter Target", "Target enter Glass"}));
}

TEST_F(TriggersTest, DeactivatedObjectEndsTheOverlapAndHearsNothing) {
  MoveGlass(0);
  Frame();
  Take();
  target->SetActive(false);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Glass exit Target"}));
  target->SetActive(true);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Glass enter Target", "Target enter Glass"}));
}

TEST_F(TriggersTest, DestroyedPartnerGivesOneExitAndIsNotCalled) {
  MoveGlass(0);
  Frame();
  Take();
  // Destroyed during the frame: the exit comes before it goes, with its collider.
  engine.Destroy(target);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Glass exit Target"}));
  Frame();
  EXPECT_TRUE(Take().empty());
}

// Destroyed from a hook that runs after the check: the partner is gone by the
// next check, so the exit names no collider.
class LateDestroyer : public Component {
  PB_COMPONENT(LateDestroyer, Component)
 public:
  std::vector<Ref<GameObject>> victims;
  void OnDestroy() override {
    for (auto& victim : victims)
      if (victim) engine().Destroy(victim.get());
  }
};

TEST_F(TriggersTest, PartnerDestroyedAfterTheCheckGivesAnExitWithoutCollider) {
  MoveGlass(0);
  Frame();
  Take();
  auto* bomb = engine.CreateObject("Bomb");
  bomb->AddComponent<LateDestroyer>()->victims = {target};
  engine.Destroy(bomb);
  Frame();  // the check still sees the target; the bomb takes it at the end of the frame
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(engine.Find("Target"), nullptr);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Glass exit null"}));
}

// Several partners gone between checks: each survivor hears in the order
// the partners went, not in the order of the pairs.
TEST_F(TriggersTest, PartnersDestroyedTogetherAreHeardInTheOrderTheyWent) {
  auto place = [&](const char* name, float y) {
    auto* o = engine.CreateObject(name);
    o->transform().SetPosition({500, y, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    o->AddComponent<TriggerProbe>();
    return o;
  };
  GameObject* first = place("First", 0);
  GameObject* second = place("Second", 100);
  GameObject* firstsPartner = place("FirstsPartner", 0.5f);
  GameObject* secondsPartner = place("SecondsPartner", 100.5f);
  GameObject* both = place("Both", 200);
  GameObject* bothsPartner = place("BothsPartner", 200.5f);
  Frame();
  ASSERT_EQ(Take().size(), 6u);
  auto* bomb = engine.CreateObject("Bomb");
  bomb->AddComponent<LateDestroyer>()->victims = {secondsPartner, firstsPartner, both,
                                                  bothsPartner};
  engine.Destroy(bomb);
  Frame();
  EXPECT_TRUE(Take().empty());
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Second exit null", "First exit null"}));
  EXPECT_FALSE(engine.Service<Physics2DService>().AreTouching(*first, *second));
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggersTest, ListenerExceptionIsLoggedAndOthersStillHear) {
  test::LogCapture log;
  glass->GetComponent<TriggerProbe>()->throwOnEnter = true;
  MoveGlass(0);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Glass enter Target", "Target enter Glass"}));
  EXPECT_TRUE(log.Contains("OnTriggerEnter2D"));
}

TEST_F(TriggersTest, SceneUnloadForgetsOverlapsSilently) {
  SceneRegistry::RegisterScene("TriggersEmpty", [](Engine&) {});
  MoveGlass(0);
  Frame();
  Take();
  ASSERT_TRUE(engine.LoadSceneNow("TriggersEmpty"));
  Frame();
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace pb
