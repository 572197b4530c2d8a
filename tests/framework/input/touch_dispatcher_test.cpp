/*
 * Checks whom the touch dispatcher asks about a new touch, who then owns the finger, and what
 * happens when the list or the owner changes midway. Probes write the calls they get into the
 * fixture's journal, which the tests compare with an expected list. A touch is offered in
 * ascending priority until one subscriber accepts; that one alone then gets the moves and the end.
 * The subscriber list and the tracked finger are reached through static calls, so a script can
 * change and inspect them in the middle of a touch.
 */
#include "framework/input/touch_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/core/test_support.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb {
namespace {

// Writes every touch it gets into a shared journal.
class Probe : public Component, public ITouchSubscriber {
  PB_COMPONENT(Probe, Component)
 public:
  std::string label;
  // Read after onBegan has run, so a hook or a script may change the answer up to that moment.
  bool accepts = true;
  // Not owned, and written through without a check, so it must be set before the first touch
  // arrives.
  std::vector<std::string>* journal = nullptr;
  std::function<void(Probe&)> onBegan;

  bool TouchBegan(const GloamTouch& t) override {
    Write("began", t);
    if (onBegan) onBegan(*this);
    return accepts;
  }
  void TouchMoved(const GloamTouch& t) override { Write("moved", t); }
  void TouchEnded(const GloamTouch& t) override { Write("ended", t); }
  void TouchCancelled(const GloamTouch& t) override {
    // Cancels also record the finger id and phase, because the dispatcher may hand over the
    // mouse's touch instead of the finger's own.
    Write("cancelled(" + std::to_string(t.fingerId) + "," + TouchPhaseWord(t.phase) + ")", t);
  }

 private:
  void Write(const std::string& what, const GloamTouch&) { journal->push_back(label + ":" + what); }
};

using Journal = std::vector<std::string>;

class TouchDispatcherTest : public test::TouchScene {
 public:
  // Does not subscribe the probe; the test picks the moment and the priority. The label is also
  // the object's name, which UnsubscribeAllNamed matches against.
  Probe* Add(const std::string& label, bool accepts = true, GameObject* parent = nullptr) {
    auto* p = engine.CreateObject(label, parent)->AddComponent<Probe>();
    p->label = label;
    p->accepts = accepts;
    p->journal = &journal;
    return p;
  }
  // A tap at the origin: began, then ended one frame later.
  void Tap() {
    Begin({0, 0});
    End({0, 0});
  }
  std::vector<int> Priorities() const {
    std::vector<int> out;
    for (auto& h : TouchDispatcher::subscribers()) out.push_back(h.priority);
    return out;
  }
  Journal journal;
};

// ---- who is asked, in which order, and who takes the finger ----------------

struct OrderCase {
  const char* name;
  struct Sub {
    const char* label;
    int priority;
    bool accepts;
  };
  std::vector<Sub> subscriptions;  // in the order they subscribe
  Journal expected;                // of one tap
};

class DispatchOrderTest : public TouchDispatcherTest,
                          public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DispatchOrderTest, AsksInPriorityOrderUntilOneAccepts) {
  std::map<std::string, Probe*> probes;
  for (auto& s : GetParam().subscriptions) {
    // A repeated label reuses the first probe and its answer, which lets a case subscribe one
    // component twice. The reference makes the assignment below fill the map.
    Probe*& p = probes[s.label];
    if (!p) p = Add(s.label, s.accepts);
    TouchDispatcher::Subscribe(p, s.priority);
  }
  Tap();
  EXPECT_EQ(journal, GetParam().expected);
}

// Lower numbers are asked first, and among equals the latest subscription. A subscriber that
// declines gets no further calls, which is why the lists of decliners hold only began. In
// BlockerShutsOffLaterOnes the order is -100, 50, 100, and the first accepts, so Button and Toy
// hear nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchOrderTest,
    ::testing::Values(OrderCase{"EqualPrioritiesNewestFirst",
                                {{"A", 50, true}, {"B", 50, true}},
                                {"B:began", "B:ended"}},
                      OrderCase{"NegativeBeforePositive",
                                {{"A", 10, false}, {"B", -100, false}},
                                {"B:began", "A:began"}},
                      OrderCase{"DuplicateIsAskedTwice",
                                {{"A", 50, false}, {"A", 50, false}},
                                {"A:began", "A:began"}},
                      OrderCase{"BlockerShutsOffLaterOnes",
                                {{"Toy", 100, true}, {"Button", 50, true}, {"Blocker", -100, true}},
                                {"Blocker:began", "Blocker:ended"}},
                      OrderCase{"DeclinedByAllTracksNothing",
                                {{"A", 1, false}, {"B", 2, false}},
                                {"A:began", "B:began"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- ownership and list changes --------------------------------------------

struct OwnershipCase {
  const char* name;
  std::function<void(TouchDispatcherTest&, Journal&)> script;
  Journal expected;
};

class DispatchOwnershipTest : public TouchDispatcherTest,
                              public ::testing::WithParamInterface<OwnershipCase> {};

TEST_P(DispatchOwnershipTest, Script) {
  GetParam().script(*this, journal);
  EXPECT_EQ(journal, GetParam().expected);
}

using T = TouchDispatcherTest;

INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchOwnershipTest,
    ::testing::Values(
        OwnershipCase{"OneUnsubscribeRemovesEveryEntry",
                      [](T& t, Journal& j) {
                        auto* a = t.Add("A");
                        TouchDispatcher::Subscribe(a, 5);
                        TouchDispatcher::Subscribe(a, 7);
                        // Drops both entries, at 5 and at 7, so the tap finds an empty list.
                        TouchDispatcher::Unsubscribe(a);
                        t.Tap();
                        j.push_back("count " +
                                    std::to_string(TouchDispatcher::subscribers().size()));
                      },
                      {"count 0"}},
        OwnershipCase{"UnsubscribedOwnerLosesTheFingerUntold",
                      [](T& t, Journal&) {
                        auto* a = t.Add("A");
                        TouchDispatcher::Subscribe(a, 5);
                        t.Begin({0, 0});
                        // The owner is released without a cancel, and the rest of the touch goes
                        // to nobody.
                        TouchDispatcher::Unsubscribe(a);
                        t.Move({5, 0});
                        t.End({5, 0});
                      },
                      {"A:began"}},
        OwnershipCase{"ChangePriorityOfUnknownChangesNothing",
                      [](T& t, Journal& j) {
                        auto* a = t.Add("A");
                        auto* b = t.Add("B");
                        TouchDispatcher::Subscribe(a, 5);
                        // b was never subscribed, and changing its priority does not add it: the
                        // list stays at the single 5.
                        TouchDispatcher::ChangeTouchPriority(b, -5);
                        for (int p : t.Priorities()) j.push_back(std::to_string(p));
                      },
                      {"5"}},
        OwnershipCase{"ChangePriorityMovesTheFirstEntryOnly",
                      [](T& t, Journal& j) {
                        auto* a = t.Add("A");
                        auto* b = t.Add("B");
                        TouchDispatcher::Subscribe(a, 5);
                        TouchDispatcher::Subscribe(a, 5);
                        TouchDispatcher::Subscribe(b, 10);
                        // From 5, 5, 10 one of a's entries moves to 20, and the list ends in the
                        // order 5, 10, 20.
                        TouchDispatcher::ChangeTouchPriority(a, 20);
                        for (int p : t.Priorities()) j.push_back(std::to_string(p));
                      },
                      {"5", "10", "20"}},
        OwnershipCase{"ChangePriorityCancelsTheOwnerWithTheMouse",
                      [](T& t, Journal&) {
                        auto* a = t.Add("A");
                        TouchDispatcher::Subscribe(a, 5);
                        t.Begin({0, 0});
                        t.engine.input().FeedMouse({1, 1}, true);
                        t.Idle(1);  // the button went down this frame: Began
                        // Changing the owner's priority ends its touch with a cancel. With the
                        // mouse button down, the cancel carries the mouse's id 123 and its phase,
                        // not finger 1; the later move and end are not delivered.
                        TouchDispatcher::ChangeTouchPriority(a, 1);
                        t.Move({30, 0});
                        t.End({30, 0});
                      },
                      {"A:began", "A:cancelled(123,Began)"}},
        OwnershipCase{"CancelTouchesUsesTheHeldMouseAndKeepsTheSubscription",
                      [](T& t, Journal&) {
                        auto* a = t.Add("A");
                        TouchDispatcher::Subscribe(a, 5);
                        t.engine.input().FeedMouse({1, 1}, true);
                        t.Begin({0, 0});
                        // One more frame with the button held takes the mouse past Began, so the
                        // cancel below reports Moved.
                        t.Idle(1);
                        TouchDispatcher::CancelTouches();
                        // Not delivered, since the finger was given up; the tap after it shows
                        // that the subscription remained.
                        t.End({0, 0});
                        t.Tap();
                      },
                      {"A:began", "A:cancelled(123,Moved)", "A:began", "A:ended"}},
        OwnershipCase{"CancelTouchesWithoutAFingerCallsNobody",
                      [](T& t, Journal&) {
                        TouchDispatcher::Subscribe(t.Add("A"), 5);
                        TouchDispatcher::CancelTouches();
                        t.Idle(2);
                      },
                      {}},
        OwnershipCase{"SecondFingerIsIgnored",
                      [](T& t, Journal&) {
                        TouchDispatcher::Subscribe(t.Add("A"), 5);
                        // B is asked first and declines, then A takes finger 1. Finger 2 is not
                        // offered even to B, so B:began appears once.
                        TouchDispatcher::Subscribe(t.Add("B", false), 1);
                        t.Begin({0, 0}, 1);
                        t.Begin({9, 9}, 2);
                        t.Move({20, 20}, 2);
                        t.End({0, 0}, 1);
                        t.End({20, 20}, 2);
                      },
                      {"B:began", "A:began", "A:ended"}},
        OwnershipCase{"StationaryCallsNothingAndMovedReachesTheOwner",
                      [](T& t, Journal&) {
                        TouchDispatcher::Subscribe(t.Add("A"), 5);
                        t.Begin({0, 0});
                        // The three idle frames leave no entry: a resting finger is not reported
                        // to its owner.
                        t.Idle(3);
                        t.Move({1, 0});
                        t.End({1, 0});
                      },
                      {"A:began", "A:moved", "A:ended"}},
        OwnershipCase{"UntakenTouchIsNeverOfferedAgain",
                      [](T& t, Journal&) {
                        auto* a = t.Add("A", false);
                        TouchDispatcher::Subscribe(a, 5);
                        t.Begin({0, 0});
                        // Accepting now comes too late, as the offer is made only when the touch
                        // begins.
                        a->accepts = true;
                        t.Move({5, 0});
                        t.End({5, 0});
                      },
                      {"A:began"}},
        OwnershipCase{"InactiveObjectIsSkippedButInactiveParentIsNot",
                      [](T& t, Journal&) {
                        auto* off = t.Add("Off", false);
                        off->gameObject()->SetActive(false);
                        auto* parent = t.engine.CreateObject("Parent");
                        auto* child = t.Add("Child", false, parent);
                        // Only the object's own flag counts: Child stays active itself, so it is
                        // asked although its parent is off.
                        parent->SetActive(false);
                        TouchDispatcher::Subscribe(off, 1);
                        TouchDispatcher::Subscribe(child, 2);
                        t.Tap();
                      },
                      {"Child:began"}},
        OwnershipCase{"UnsubscribeAllNamedMatchesExactNameAndClone",
                      [](T& t, Journal&) {
                        TouchDispatcher::Subscribe(t.Add("Star", false), 1);
                        TouchDispatcher::Subscribe(t.Add("Star(Clone)", false), 2);
                        TouchDispatcher::Subscribe(t.Add("Starfish", false), 3);
                        TouchDispatcher::Subscribe(t.Add("Star(Clone)(Clone)", false), 4);
                        // Matches the name itself or with one (Clone) added. Starfish only shares
                        // the beginning and the double clone has one suffix too many, so both
                        // stay.
                        TouchDispatcher::UnsubscribeAllNamed("Star");
                        t.Tap();
                      },
                      {"Starfish:began", "Star(Clone)(Clone):began"}},
        OwnershipCase{"UnsubscribeAllNamedReleasesTheOwnerUntold",
                      [](T& t, Journal&) {
                        TouchDispatcher::Subscribe(t.Add("Star"), 1);
                        t.Begin({0, 0});
                        TouchDispatcher::UnsubscribeAllNamed("Star");
                        t.End({0, 0});
                      },
                      {"Star:began"}},
        OwnershipCase{"DestroyedSubscriberReadsAsNone",
                      [](T& t, Journal&) {
                        // Destroyed without unsubscribing: the entry goes dead.
                        auto* gone = t.Add("Gone");
                        TouchDispatcher::Subscribe(gone, 1);
                        TouchDispatcher::Subscribe(t.Add("Next"), 2);
                        // The idle frame after this lets the destruction happen; the tap then
                        // passes over the dead entry and reaches Next.
                        t.engine.Destroy(gone->gameObject());
                        t.Idle(1);
                        t.Tap();
                      },
                      {"Next:began", "Next:ended"}},
        OwnershipCase{"DestroyedOwnerEndsTheTouchQuietly",
                      [](T& t, Journal& j) {
                        auto* a = t.Add("A");
                        TouchDispatcher::Subscribe(a, 1);
                        t.Begin({0, 0});
                        // The owner goes while it holds the finger. The later events reach nobody,
                        // and by the lift the dispatcher tracks nothing.
                        t.engine.Destroy(a->gameObject());
                        t.Idle(1);
                        t.Move({4, 0});
                        t.End({4, 0});
                        j.push_back(TouchDispatcher::isTrackingTouch() ? "tracking" : "free");
                      },
                      {"A:began", "free"}},
        OwnershipCase{"BackendCancelEndsTheTrackedFinger",
                      [](T& t, Journal& j) {
                        TouchDispatcher::Subscribe(t.Add("A"), 1);
                        t.Begin({0, 0});
                        // Here the owner is handed its own finger, id 1 with phase Cancelled,
                        // unlike the cancels above that carry the mouse. The tap at the end shows
                        // that it is still subscribed.
                        t.engine.input().CancelAllTouches();  // a lost focus
                        t.Idle(1);
                        j.push_back(TouchDispatcher::isTrackingTouch() ? "tracking" : "free");
                        t.Tap();
                      },
                      {"A:began", "A:cancelled(1,Cancelled)", "free", "A:began", "A:ended"}},
        OwnershipCase{"LostFingerFallsBackToTheFirstTouch",
                      [](T& t, Journal&) {
                        // Finger 1 never reports its end; the owner then
                        // follows whichever finger comes first.
                        TouchDispatcher::Subscribe(t.Add("A"), 1);
                        t.Begin({0, 0}, 1);
                        // At 0, B would be asked before A about a new touch. It hears nothing, so
                        // finger 2 was not offered but taken as the one A already holds.
                        TouchDispatcher::Subscribe(t.Add("B"), 0);
                        t.engine.input().FeedTouchCancelled(1);
                        // Starts a frame without running the dispatcher, so the cancel is used up
                        // and A is never told.
                        t.engine.input().BeginFrame();  // swallowed before dispatch
                        t.Begin({5, 5}, 2);
                        t.Move({6, 5}, 2);
                        t.End({6, 5}, 2);
                      },
                      {"A:began", "A:moved", "A:ended"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- subscribing from inside TouchBegan ------------------------------------

TEST_F(TouchDispatcherTest, ChangesFromInsideTouchBeganAreSound) {
  auto* first = Add("First", false);
  auto* removed = Add("Removed", false);
  auto* late = Add("Late", false);
  auto* last = Add("Last", false);
  // The hook below changes the list while the walk is at priority 1. late joins at 3, ahead of
  // last at 9, yet waits for the next touch.
  TouchDispatcher::Subscribe(first, 1);
  TouchDispatcher::Subscribe(removed, 2);
  TouchDispatcher::Subscribe(last, 9);
  first->onBegan = [&](Probe& self) {
    TouchDispatcher::Unsubscribe(removed);  // not asked any more
    TouchDispatcher::Subscribe(late, 3);    // asked from the next touch on
    TouchDispatcher::Unsubscribe(&self);    // itself: the walk goes on
    self.onBegan = nullptr;
  };
  Tap();
  EXPECT_EQ(journal, (Journal{"First:began", "Last:began"}));
  // Clears the first tap so the second shows the settled list: late at 3, then last at 9, with
  // first and removed gone.
  journal.clear();
  Tap();
  EXPECT_EQ(journal, (Journal{"Late:began", "Last:began"}));
}

TEST_F(TouchDispatcherTest, AClaimantThatLeavesInsideTouchBeganSpendsTheTouch) {
  auto* a = Add("A");
  TouchDispatcher::Subscribe(a, 1);
  TouchDispatcher::Subscribe(Add("B"), 2);
  // The probe leaves and still answers true. That answer stops the walk, so B is not asked, but
  // there is no subscriber left to own the finger.
  a->onBegan = [](Probe& self) { TouchDispatcher::Unsubscribe(&self); };
  Begin({0, 0});
  EXPECT_FALSE(TouchDispatcher::isTrackingTouch());
  End({0, 0});
  EXPECT_EQ(journal, (Journal{"A:began"}));
}

// ---- the dispatcher component ---------------------------------------------

TEST_F(TouchDispatcherTest, DestroyingTheDispatcherClearsListAndFinger) {
  TouchDispatcher::Subscribe(Add("A"), 1);
  Begin({0, 0});
  ASSERT_TRUE(TouchDispatcher::isTrackingTouch());
  // The list and the finger are static state, which would otherwise outlive the component and
  // reach the next scene.
  engine.Destroy(dispatcher->gameObject());
  Idle(1);
  EXPECT_TRUE(TouchDispatcher::subscribers().empty());
  EXPECT_FALSE(TouchDispatcher::isTrackingTouch());
  EXPECT_EQ(TouchDispatcher::currentTouchId(), -1);
}

TEST_F(TouchDispatcherTest, ASecondDispatcherDoesNotDeliverTwice) {
  // Two live dispatchers see the same frames, yet each event must appear once in the journal.
  auto* second = engine.CreateObject("Second")->AddComponent<TouchDispatcher>();
  TouchDispatcher::Subscribe(Add("A"), 1);
  Begin({0, 0});
  Move({3, 0});
  // Unlike destroying the scene's own dispatcher, this leaves the list and the finger alone, so A
  // still gets the last move and the end.
  engine.Destroy(second->gameObject());
  Move({6, 0});
  End({6, 0});
  EXPECT_EQ(journal, (Journal{"A:began", "A:moved", "A:moved", "A:ended"}));
}

TEST_F(TouchDispatcherTest, RunsBeforeOrdinaryUpdates) {
  // Reads the order from the class data without running a frame; it must stay negative for touches
  // to arrive ahead of components at 0.
  EXPECT_LT(TouchDispatcher::StaticClass().executionOrder, 0);
}

TEST_F(TouchDispatcherTest, BadSubscriptionsAreLoggedAndIgnored) {
  test::LogCapture log;
  // Implements the interface but has no Component base, so the dispatcher has no scene object to
  // follow and refuses it.
  struct NotAComponent : ITouchSubscriber {
    bool TouchBegan(const GloamTouch&) override { return true; }
    void TouchMoved(const GloamTouch&) override {}
    void TouchEnded(const GloamTouch&) override {}
    void TouchCancelled(const GloamTouch&) override {}
  } loose;
  TouchDispatcher::Subscribe(nullptr, 1);
  TouchDispatcher::Subscribe(&loose, 1);
  EXPECT_TRUE(TouchDispatcher::subscribers().empty());
  EXPECT_TRUE(log.Contains("[Subscribe] subscriber is null."));
  EXPECT_TRUE(log.Contains("[Subscribe] subscriber is not a scene component."));
}

// ---- the record -------------------------------------------------------------

TEST_F(TouchDispatcherTest, RecordCarriesVirtualScreenPositionAndText) {
  camera->orthographicSize = 384;  // half the reference: half a unit per pixel
  GloamTouch seen;
  struct Keeper : Component, ITouchSubscriber {
    PB_COMPONENT(Keeper, Component)
   public:
    GloamTouch* out = nullptr;
    // The comma stores the record first and then returns true, so Keeper takes the finger.
    bool TouchBegan(const GloamTouch& t) override { return *out = t, true; }
    void TouchMoved(const GloamTouch& t) override { *out = t; }
    void TouchEnded(const GloamTouch&) override {}
    void TouchCancelled(const GloamTouch&) override {}
  };
  auto* k = engine.CreateObject("Keeper")->AddComponent<Keeper>();
  k->out = &seen;
  TouchDispatcher::Subscribe(k, 1);
  // Fed in raw pixels without the Pixel helper, so the values can be checked exactly.
  engine.input().FeedTouchBegan(7, {100, 300});
  engine.Step(kFrame);
  EXPECT_EQ(seen.fingerId, 7);
  EXPECT_EQ(seen.position, (Vector2{100, 300}));
  // At half a unit per pixel, 100 becomes 50 and 300 becomes 150, while position above stays in
  // pixels.
  EXPECT_EQ(seen.virtualScreenPosition, (Vector2{50, 150}));
  EXPECT_EQ(seen.ToString(), "id: 7; phase: Began; position: (100.0, 300.0)");
  seen.phase = TouchPhase::Stationary;
  // Stationary has no word, so the phase prints as nothing between its separators.
  EXPECT_EQ(seen.ToString(), "id: 7; phase: ; position: (100.0, 300.0)");
}

}  // namespace
}  // namespace pb
