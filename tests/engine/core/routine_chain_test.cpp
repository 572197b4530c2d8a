/*
 * Tests coroutines of one component that wait for coroutines of another. The Caller awaits the
 * Walker's routines and tasks, and the journal shows which parts ran. The awaited side may finish
 * with a value, lose its owner or throw; in the first two cases the caller goes on, and in the
 * last the exception travels up to it. Further tests cover wait conditions that throw and the
 * exact timing of polling.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "tests/engine/core/test_support.h"

namespace pb {
namespace {
using test::Journal;

// Another component's routines, awaited from the Caller's.
class Walker : public Component {
  PB_COMPONENT(Walker, Component)
 public:
  bool leaveMidStep = false;
  Routine Walk() {
    Journal().push_back("walk start");
    // Switches its own object off while this step is still running, so the routine's owner leaves
    // before the first wait is reached.
    if (leaveMidStep) gameObject()->SetActive(false);
    co_await wait(0.5f);
    Journal().push_back("walked " + name());
  }
  Task<int> CountSteps() {
    co_await wait(0.5f);
    co_return 7;
  }
  Task<float> FlightTime(float distance) {
    co_await nextFrame();
    co_return distance / 4;
  }
  // Ends without waiting at all, and its result can be moved but not copied, so the awaiting side
  // must take the value over by move.
  Task<std::unique_ptr<int>> Immediately() { co_return std::make_unique<int>(3); }
  Routine FailAfter(float seconds) {
    co_await wait(seconds);
    throw std::runtime_error("the path is blocked");
  }
  // Passes a failure on: the exception from the inner routine leaves this task too, so its return
  // is not reached.
  Task<int> FailingCount() {
    co_await FailAfter(0.1f);
    co_return 1;
  }
};

class Caller : public Component {
  PB_COMPONENT(Caller, Component)
 public:
  Ref<Walker> walker;
  Routine Follow() {
    co_await walker->Walk();
    Journal().push_back("after walk");
  }
  Routine FollowCount() {
    int n = co_await walker->CountSteps();
    Journal().push_back("counted " + std::to_string(n));
  }
  Routine Values() {
    float t = co_await walker->FlightTime(10);
    std::unique_ptr<int> p = co_await walker->Immediately();
    Journal().push_back("t=" + std::to_string(t) + " p=" + std::to_string(*p));
  }
  Routine Chain() {
    int n = co_await walker->FailingCount();
    Journal().push_back("chain went on " + std::to_string(n));
  }
  Routine Catching() {
    try {
      co_await walker->FailAfter(0);
    } catch (const std::runtime_error& e) {
      Journal().push_back(std::string("caught ") + e.what());
    }
  }
  // The first look passes on a poll, so the throw comes from the engine's look.
  Routine Throwing(bool poll) {
    int looks = 0;
    // The counter lives in the coroutine's frame, which stays alive across waits, so capturing it
    // by reference holds between looks.
    auto boom = [&looks]() -> bool {
      if (looks++ == 0) return false;
      throw std::runtime_error("cannot look");
    };
    if (poll) {
      co_await pollUntil(boom, 0.05f);
    } else {
      co_await until(boom);
    }
    Journal().push_back("never");
  }
};

class LateNote : public Component {
  PB_COMPONENT(LateNote, Component)
 public:
  void LateUpdate() override { Journal().push_back("late"); }
};

class RoutineChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    walkerObject = engine.CreateObject("W");
    walker = walkerObject->AddComponent<Walker>();
    caller = engine.CreateObject("C")->AddComponent<Caller>();
    caller->walker = walker;
  }
  Engine engine;
  GameObject* walkerObject;
  Walker* walker;
  Caller* caller;
};

TEST_F(RoutineChainTest, AwaitedTasksHandBackTheirValues) {
  caller->StartRoutine(caller->Values());
  engine.RunFrames(3);
  // 10 / 4 gives 2.5, which std::to_string prints with six decimals.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"t=2.500000 p=3"}));
}

TEST(AwaitedRoutineTest, EndsWithItsOwnerAndTheCallerGoesOn) {
  struct Case {
    const char* name;
    void (*end)(Engine&, Walker&);
  } cases[] = {
      {"object destroyed", [](Engine& e, Walker& w) { e.Destroy(w.gameObject()); }},
      {"component destroyed", [](Engine& e, Walker& w) { e.Destroy(&w); }},
      {"object deactivated", [](Engine&, Walker& w) { w.gameObject()->SetActive(false); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Journal().clear();
    test::LogCapture log;
    Engine engine;
    auto* walker = engine.CreateObject("W")->AddComponent<Walker>();
    auto* caller = engine.CreateObject("C")->AddComponent<Caller>();
    caller->walker = walker;
    caller->StartRoutine(caller->Follow());
    engine.Step(1.0 / 60);
    // The walk has begun and is inside its half-second wait when its owner goes.
    c.end(engine, *walker);
    engine.RunFrames(60);
    // "walked W" is missing because the walk did not resume, yet the caller went on after its
    // co_await.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"walk start", "after walk"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("ended with Walker on 'W'"));
  }
}

TEST_F(RoutineChainTest, OwnerLeavingMidStepOrDuringATaskStillLetsTheCallerGoOn) {
  walker->leaveMidStep = true;
  caller->StartRoutine(caller->Follow());
  engine.RunFrames(2);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"walk start", "after walk"}));

  Journal().clear();
  walkerObject->SetActive(true);
  caller->StartRoutine(caller->FollowCount());
  // The task never reaches its co_return 7, so the caller receives a value-initialized int, 0.
  engine.Destroy(walkerObject);
  engine.RunFrames(60);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"counted 0"}));  // no value: T{}
}

// The exception passes through two Walker coroutines and up to the Caller's routine, and is logged
// there, once, under the Caller's name. Journal stays empty because no code after the awaits runs.
TEST_F(RoutineChainTest, ChildFailureEndsEveryCallerAndIsLoggedOnce) {
  test::LogCapture log;
  caller->StartRoutine(caller->Chain());
  engine.RunFrames(30);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Exception in routine routine of Caller on 'C': the path is blocked"));

  caller->StartRoutine(caller->Catching());
  engine.RunFrames(3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"caught the path is blocked"}));
  // Still the one error from before: a failure that the caller catches is not logged.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(RoutineChainTest, ThrowingWaitPredicateEndsTheRoutineAndTheFrameGoesOn) {
  for (bool poll : {false, true}) {
    SCOPED_TRACE(poll ? "pollUntil" : "until");
    test::LogCapture log;
    // The fixture's caller serves both rounds. A second LateNote would write two lines per frame
    // and break the count of ten.
    if (!caller->GetComponent<LateNote>()) caller->gameObject()->AddComponent<LateNote>();
    engine.Step(1.0 / 60);
    Journal().clear();
    caller->StartRoutine(caller->Throwing(poll));
    engine.RunFrames(10);
    // One line for each of the ten frames: the frame in which the predicate threw still reached
    // LateUpdate, and "never" was not written.
    EXPECT_EQ(Journal(), std::vector<std::string>(10, "late"));
    EXPECT_TRUE(log.Contains("of Caller on 'C': cannot look"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
}

// pollUntil keeps the timing of the hand-written loop it replaces.
class Poller : public Component {
  PB_COMPONENT(Poller, Component)
 public:
  int trueFrom = 0;
  int polls = 0, loops = 0;
  int64_t polledAt = -1, loopedAt = -1;
  bool Ready() const { return Time::frameCount() >= trueFrom; }
  Routine ByAwaitable(float interval) {
    // The comma counts the look and then gives its result, so the number of looks can be compared
    // as well as the frame.
    co_await pollUntil([this] { return ++polls, Ready(); }, interval);
    polledAt = Time::frameCount();
  }
  Routine ByLoop(float interval) {
    while (!(++loops, Ready())) co_await wait(interval);
    // The loop waits one more frame after a successful look; pollUntil is expected to do the same.
    co_await nextFrame();
    loopedAt = Time::frameCount();
  }
};

TEST(PollUntilTest, LooksAtOnceThenEveryIntervalThenOneMoreFrame) {
  struct Case {
    int trueFrom;
    float interval;
  } cases[] = {{0, 1.0f / 30}, {1, 1.0f / 30}, {2, 1.0f / 30}, {5, 1.0f / 30},
               {9, 0.1f},      {4, 0},         {3, 1.0f / 60}};
  for (auto c : cases) {
    SCOPED_TRACE("true from frame " + std::to_string(c.trueFrom) + ", interval " +
                 std::to_string(c.interval));
    Engine engine;
    auto* p = engine.CreateObject("P")->AddComponent<Poller>();
    p->trueFrom = c.trueFrom;
    p->StartRoutine(p->ByAwaitable(c.interval));
    // Started side by side in one engine, so both see the same frame counts and any difference
    // comes from the waiting itself.
    p->StartRoutine(p->ByLoop(c.interval));
    engine.RunFrames(30);
    EXPECT_EQ(p->polledAt, p->loopedAt);
    EXPECT_EQ(p->polls, p->loops);
    // Strictly greater, because even a look that succeeds in frame trueFrom resumes the routine a
    // frame later.
    EXPECT_GT(p->polledAt, c.trueFrom);
  }
}

// A coroutine outlives the call that starts it, so a reference parameter could dangle after the
// first wait; reference types must therefore be turned down, and an empty argument list accepted.
TEST(ClassBuilderTest, RoutinesByNameTakeArgumentsByValue) {
  static_assert(detail::TakesArgumentsByValue<>);
  static_assert(detail::TakesArgumentsByValue<std::string>);
  static_assert(!detail::TakesArgumentsByValue<const std::string&>);
  static_assert(!detail::TakesArgumentsByValue<std::string&&>);
}

}  // namespace
}  // namespace pb
