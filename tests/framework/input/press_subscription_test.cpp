/*
 * Checks that a press on one object, held by a component on another, follows the enabled state of
 * its holder. PressOwner attaches in Start and subscribes or unsubscribes as it is switched on and
 * off. The tests count its entries in the dispatcher's static list and tap the button to see which
 * presses arrive.
 */
#include "framework/input/press_subscription.h"

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb {
namespace {

// Owns a press on another object and keeps it subscribed while enabled.
class PressOwner : public Component, public IPressSubscriber {
  PB_COMPONENT(PressOwner, Component)
 public:
  Ref<GameObject> target;
  int presses = 0;
  PressSubscription press;

  void PressWasRecognized(PressGestureRecognizer&, GameObject&) override { ++presses; }

 protected:
  // Reads target, which therefore has to be set before the first frame.
  void Start() override { press.Attach(*target, this, 20); }
  void OnEnable() override { press.Subscribe(); }
  void OnDisable() override { press.Unsubscribe(); }
};

// A count instead of a yes or no, so that a double subscription shows as 2.
int EntriesOf(const PressSubscription& press) {
  int n = 0;
  for (const TouchHandler& h : TouchDispatcher::subscribers())
    n += h.subscriber.get() == press.get();
  return n;
}

class PressSubscriptionTest : public test::TouchScene {
 public:
  PressSubscriptionTest() {
    GameObject* button = engine.CreateObject("Button");
    button->AddComponent<BoxCollider2D>()->size = {100, 100};
    owner = engine.CreateObject("Owner")->AddComponent<PressOwner>();
    owner->target = button;
    // Lets Start run, so each test begins with the press attached.
    Idle(1);
  }
  void TapButton() {
    Begin({0, 0});
    End({0, 0});
  }
  PressOwner* owner = nullptr;
};

TEST_F(PressSubscriptionTest, SubscribedOnceWhileItsOwnerIsEnabled) {
  EXPECT_EQ(EntriesOf(owner->press), 1);
  EXPECT_EQ(owner->press.priority(), 20);
  // A repeated Subscribe must not add a second entry.
  owner->press.Subscribe();
  EXPECT_EQ(EntriesOf(owner->press), 1);
  TapButton();
  EXPECT_EQ(owner->presses, 1);

  owner->SetEnabled(false);
  EXPECT_EQ(EntriesOf(owner->press), 0);
  TapButton();
  EXPECT_EQ(owner->presses, 1);

  owner->SetEnabled(true);
  EXPECT_EQ(EntriesOf(owner->press), 1);
  TapButton();
  EXPECT_EQ(owner->presses, 2);
}

TEST_F(PressSubscriptionTest, TouchesOffLetTheFingerPass) {
  owner->press.SetTouchesEnabled(false);
  TapButton();
  EXPECT_EQ(owner->presses, 0);
  owner->press.SetTouchesEnabled(true);
  TapButton();
  EXPECT_EQ(owner->presses, 1);
}

// A press for one phase sits beside the one the object has, and goes alone.
TEST_F(PressSubscriptionTest, AddedPressIsItsOwnAndGoesWhenRemoved) {
  GameObject& button = *owner->target;
  PressSubscription phase;
  // Add puts a recognizer of its own on the button instead of sharing the owner's.
  EXPECT_NE(phase.Add(button, owner, 30), owner->press.get());
  EXPECT_EQ(EntriesOf(phase), 1);
  EXPECT_EQ(button.GetComponents<PressGestureRecognizer>().size(), 2u);

  phase.Remove();
  EXPECT_FALSE(phase);
  // Remove empties the handle at once, but the recognizer is counted only after a frame in which
  // it can go.
  Idle(1);
  EXPECT_EQ(button.GetComponents<PressGestureRecognizer>().size(), 1u);
  EXPECT_EQ(EntriesOf(owner->press), 1);
  TapButton();
  EXPECT_EQ(owner->presses, 1);
}

}  // namespace
}  // namespace pb
