/*
 * Drives coroutines and by-name calls on one component, stepping the engine by hand so that each
 * resumption falls on a known frame. Stepper's routines append to the shared journal when they
 * reach a point of interest, and the tests compare the whole journal or its last entry, so both
 * order and count are checked. The journal outlives a test, so the fixture empties it before it
 * builds its object, and tests empty it again before the part they want to observe.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/test_support.h"

namespace pb {
namespace {
using test::Journal;

class Stepper : public Component {
  PB_COMPONENT(Stepper, Component)
 public:
  // These strings are what StartRoutine, StopRoutine and SendMessage look up. Inner has no entry
  // because Outer reaches it directly through co_await.
  static void Describe(ClassBuilder<Stepper>& c) {
    c.routine("Count", &Stepper::Count)
        .routine("Outer", &Stepper::Outer)
        .routine("WaitFor", &Stepper::WaitFor)
        .method("Poke", &Stepper::Poke)
        .method("Add", &Stepper::Add)
        .method("Fail", &Stepper::Fail);
  }
  bool flag = false;
  int total = 0;

  // Never ends by itself. The number counts resumptions, so "count 2" means the start plus two
  // frames.
  Routine Count() {
    for (int i = 0;; ++i) {
      Journal().push_back("count " + std::to_string(i));
      co_await nextFrame();
    }
  }
  Routine Inner() {
    Journal().push_back("inner start");
    co_await wait(0.1f);
    Journal().push_back("inner end");
  }
  Routine Outer() {
    Journal().push_back("outer start");
    co_await Inner();
    Journal().push_back("outer resumed");
    co_await until([this] { return flag; });
    Journal().push_back("outer end");
  }
  Routine WaitFor(float seconds) {
    co_await wait(seconds);
    // Logged after the wait, so the entry names the frame on which the routine resumed.
    Journal().push_back("waited " + std::to_string(Time::frameCount()));
  }
  void Poke() { Journal().push_back("poke"); }
  void Add(int n) { total += n; }
  void Fail() { throw std::invalid_argument("[Fail] no good."); }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    object = engine.CreateObject("S");
    stepper = object->AddComponent<Stepper>();
  }
  Engine engine;
  // Plain pointers that the fixture never deletes. A test that destroys the object must not use
  // either one afterwards.
  GameObject* object;
  Stepper* stepper;
};

TEST_F(RoutineTest, StartRunsToFirstWaitAtOnce) {
  stepper->StartRoutine("Count");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"count 0"}));
  engine.Step(1.0 / 60);
  engine.Step(1.0 / 60);
  EXPECT_EQ(Journal().back(), "count 2");
}

TEST_F(RoutineTest, StopByNameSparesThoseStartedByReference) {
  stepper->StartRoutine("Count");
  stepper->StartRoutine("Count");
  RoutineHandle byRef = stepper->StartRoutine(stepper->Count());
  // Three Count routines run here, but the name covers just the two started by name.
  EXPECT_TRUE(stepper->IsRoutineRunning("Count"));
  stepper->StopRoutine("Count");
  EXPECT_FALSE(stepper->IsRoutineRunning("Count"));
  Journal().clear();
  engine.Step(1.0 / 60);
  // One entry, not three: both named routines stopped and the one held by handle went on.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"count 1"}));
  stepper->StopRoutine(byRef);
  Journal().clear();
  engine.Step(1.0 / 60);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(RoutineTest, DeactivationAndDestroyEndRoutines) {
  stepper->StartRoutine("Count");
  object->SetActive(false);
  // Reactivating must not revive the routine that deactivation ended.
  object->SetActive(true);
  Journal().clear();
  engine.Step(1.0 / 60);
  EXPECT_TRUE(Journal().empty());

  stepper->StartRoutine("Outer");
  engine.Destroy(object);
  // Far more than the six frames Inner waits, so a surviving routine would have logged "inner
  // end".
  engine.RunFrames(20);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"outer start", "inner start"}));

  test::LogCapture log;
  auto* inactive = engine.CreateObject("Off");
  inactive->SetActive(false);
  EXPECT_FALSE(inactive->AddComponent<Stepper>()->StartRoutine("Count"));
  EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, NestedAwaitResumesCallerWhenInnerEnds) {
  stepper->StartRoutine("Outer");
  // Five frames are about 0.083 s, still short of Inner's 0.1 s.
  engine.RunFrames(5);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"outer start", "inner start"}));
  engine.RunFrames(2);  // 0.1 s is six frames
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"outer start", "inner start", "inner end", "outer resumed"}));
  stepper->flag = true;
  engine.Step(1.0 / 60);
  EXPECT_EQ(Journal().back(), "outer end");
  EXPECT_FALSE(stepper->IsRoutineRunning("Outer"));
}

TEST_F(RoutineTest, WaitsInGameTimeAndZeroYieldsOneFrame) {
  // Started on frame 0: a wait of 0 or less still resumes on frame 1.
  struct Case {
    float seconds;
    int64_t frame;
  } cases[] = {{0.0f, 1}, {-1.0f, 1}, {1.0f / 60, 1}, {0.5f, 30}, {1.0f, 60}};
  for (auto c : cases) {
    // A new engine for each case starts the frame count over, so 0.5 s ends on frame 30 whatever
    // ran before.
    Engine fresh;
    Journal().clear();
    auto* s = fresh.CreateObject("S")->AddComponent<Stepper>();
    s->StartRoutine("WaitFor", c.seconds);
    fresh.RunFrames(70);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"waited " + std::to_string(c.frame)}))
        << "wait " << c.seconds;
  }
}

TEST_F(RoutineTest, CallsByNameReachEveryReceiverOrLogTheMiss) {
  // A second Stepper on the same object gives the message two receivers, hence two pokes.
  object->AddComponent<Stepper>();
  object->SendMessage("Poke");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"poke", "poke"}));

  object->SendMessage("Add", 3);
  EXPECT_EQ(stepper->total, 3);

  test::LogCapture log;
  object->SendMessage("Nobody");
  EXPECT_TRUE(log.Contains("SendMessage Nobody has no receiver"));
  log.lines.clear();
  object->SendMessage("Nobody", {}, SendMessageOptions::DontRequireReceiver);
  EXPECT_TRUE(log.lines.empty());

  object->SendMessage("Add", "three");  // a wrong argument is logged, not fatal
  EXPECT_TRUE(log.Contains("Stepper.Add"));
  // The exception does not leave SendMessage; its text ends up in the log and the test goes on.
  object->SendMessage("Fail");
  EXPECT_TRUE(log.Contains("[Fail] no good."));
  EXPECT_FALSE(stepper->StartRoutine("NoSuchRoutine"));
}

}  // namespace
}  // namespace pb
