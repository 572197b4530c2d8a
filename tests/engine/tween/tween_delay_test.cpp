#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "tests/engine/tween/tween_test_support.h"

namespace pb {
namespace {
using test::TestTint;

constexpr double kStep = 1.0 / 60.0;

// Writes down each call it gets, in order: who, on which frame, and where
// its object stood then.
class Witness : public Component {
  PB_COMPONENT(Witness, Component)
 public:
  struct Call {
    std::string who;
    int64_t frame;
    Vector3 position;
  };
  static void Describe(ClassBuilder<Witness>& c) {
    c.method("Began", &Witness::Began).method("Ended", &Witness::Ended);
  }
  void Began(Value who) { Note("began " + who.As<std::string>()); }
  void Ended(Value who) { Note("ended " + who.As<std::string>()); }
  void Note(std::string what) {
    calls.push_back({std::move(what), engine().time().frameCount, transform().position()});
  }
  int64_t FrameOf(std::string_view what) const {
    for (auto& c : calls)
      if (c.who == what) return c.frame;
    return -1;
  }
  std::vector<Call> calls;
};

// A parent and the object the tweens act on, in an engine of their own.
struct Stage {
  Stage() {
    parent = engine.CreateObject("Parent");
    object = engine.CreateObject("Mover", parent);
    witness = object->AddComponent<Witness>();
  }
  void Frames(int n) { engine.RunFrames(n, kStep); }

  Engine engine;
  GameObject* parent;
  GameObject* object;
  Witness* witness;
};

// The frame (counted from the one the tween was started before) on which a
// wait of `delay` is over: time is added up frame by frame, only while the
// object is active.
int64_t BeginFrame(double delay, int inactiveFrom, int inactiveFor) {
  if (!(delay >= 0)) delay = 0;
  double elapsed = 0;
  for (int64_t frame = 1;; ++frame) {
    bool inactive = frame > inactiveFrom && frame <= inactiveFrom + inactiveFor;
    if (inactive) continue;
    elapsed += kStep;
    if (elapsed >= double(float(delay))) return frame;
  }
}

// A delayed tween begins on the frame its time, spent active, reaches its
// delay, reads its start where it stands at its place among the other tweens,
// and takes its first step at once. Frame times that add up to a hair under
// the delay wait one frame more.
TEST(TweenDelayTest, BeginsOnTheFrameItsActiveTimeReachesTheDelay) {
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    float delay;
    int inactiveFrom;  // frames after the start; -1: always active
    int inactiveFor;
  };
  const Case cases[] = {
      {"half a second", 0.5f, -1, 0},
      {"a tenth", 0.1f, -1, 0},
      {"one frame", float(kStep), -1, 0},
      {"under one frame", 0.001f, -1, 0},
      {"between frames", 0.31f, -1, 0},
      {"paused midway", 0.5f, 10, 7},
      {"paused over its end", 0.25f, 12, 30},
      {"paused from the start", 0.2f, 0, 5},
      {"no delay", 0.0f, -1, 0},
      {"no delay, paused first", 0.0f, 0, 4},
      {"negative", -2.0f, -1, 0},
      {"not a number", kNaN, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s;
    // A twin moved by the same tween alone, paused alike, shows where the
    // object stands after that move's step of each frame.
    GameObject* twinParent = s.engine.CreateObject("TwinParent");
    GameObject* twin = s.engine.CreateObject("Twin", twinParent);
    tween::moveBy(s.object, {600, 0, 0}).time(10).ease(Ease::InQuad).world().start();
    tween::moveTo(s.object, {0, 500, 0})
        .time(1)
        .delay(c.delay)
        .ease(Ease::Linear)
        .onStart("Began", "move")
        .start();
    tween::moveBy(twin, {600, 0, 0}).time(10).ease(Ease::InQuad).world().start();
    std::vector<Vector3> twinAt;
    for (int frame = 1; frame <= 90; ++frame) {
      bool inactive = frame > c.inactiveFrom && frame <= c.inactiveFrom + c.inactiveFor;
      s.parent->SetActive(!inactive);
      twinParent->SetActive(!inactive);
      s.Frames(1);
      twinAt.push_back(twin->transform().position());
    }
    const int64_t begin = BeginFrame(c.delay, c.inactiveFrom, c.inactiveFor);
    ASSERT_EQ(s.witness->FrameOf("began move"), begin);
    // The earlier move had stepped this frame when the start was read.
    ASSERT_EQ(s.witness->calls.size(), 1u);
    EXPECT_EQ(s.witness->calls[0].position, twinAt[size_t(begin - 1)]);
  }
}

// In the frame it begins, a delayed tween acts between the tweens started
// before and after it, as it stood in start order.
TEST(TweenDelayTest, BeginsAtItsPlaceInStartOrder) {
  Stage s;
  tween::scaleTo(s.object, {2, 2, 2}).time(0.1f).onComplete("Ended", "first").start();
  tween::scaleTo(s.object, {3, 3, 3}).time(0).delay(0.1f).onStart("Began", "delayed").start();
  tween::scaleTo(s.object, {4, 4, 4}).time(0.1f).onComplete("Ended", "last").start();
  s.engine.RunSeconds(0.2);
  std::vector<std::string> order;
  for (auto& c : s.witness->calls) order.push_back(c.who);
  EXPECT_EQ(order, (std::vector<std::string>{"ended first", "began delayed", "ended last"}));
  EXPECT_EQ(s.witness->FrameOf("ended first"), s.witness->FrameOf("began delayed"));
  EXPECT_EQ(s.object->transform().localScale(), Vector3(4, 4, 4));  // the last one wrote last
}

// Woken together or frames apart, delayed tweens keep their start order
// among the running ones in every frame after, with some of those ended.
TEST(TweenDelayTest, WokenTweensStayInStartOrderInTheFramesAfter) {
  Stage s;
  struct Started {
    const char* name;
    float delay;
    float time;
  };
  const Started started[] = {{"a", 0, 1},     {"b", 0.05f, 1}, {"c", 0, 0.1f}, {"d", 0.05f, 1},
                             {"e", 0.1f, 1},  {"f", 0, 1},     {"g", 0.05f, 1}, {"h", 0, 0.1f},
                             {"i", 0.15f, 1}, {"j", 0, 1}};
  for (const Started& t : started)
    tween::scaleTo(s.object, {1, 1, 1}).time(t.time).delay(t.delay).onUpdate("Began", t.name).start();
  s.engine.RunSeconds(0.3);
  s.witness->calls.clear();
  s.Frames(1);
  std::string order;
  for (auto& c : s.witness->calls) order += c.who.substr(c.who.size() - 1);
  EXPECT_EQ(order, "abdefgij");
}

// A tween killed while it waits never begins: no callback, no change; a
// stopped one is gone from handles and counts at once.
TEST(TweenDelayTest, KilledDuringTheWaitNeverBegins) {
  struct Case {
    const char* name;
    std::function<void(Stage&, TweenHandle)> kill;
    bool objectStays;
  };
  const Case cases[] = {
      {"stopped by handle", [](Stage& s, TweenHandle h) { s.engine.Service<TweenSystem>().Stop(h); },
       true},
      {"stopped by name", [](Stage& s, TweenHandle) { tween::StopByName(s.object, "Late"); }, true},
      {"stopped by kind",
       [](Stage& s, TweenHandle) { tween::StopByKind(s.object, TweenKind::Fade); }, true},
      {"stopped from the parent", [](Stage& s, TweenHandle) { tween::Stop(s.parent, true); }, true},
      {"object destroyed", [](Stage& s, TweenHandle) { s.engine.Destroy(s.object); }, false},
      {"parent destroyed", [](Stage& s, TweenHandle) { s.engine.Destroy(s.parent); }, false},
      {"destroyed while inactive",
       [](Stage& s, TweenHandle) {
         s.parent->SetActive(false);
         s.engine.Destroy(s.object);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s;
    auto* listener = s.engine.CreateObject("Listener")->AddComponent<Witness>();
    auto* tint = s.object->AddComponent<TestTint>();
    TweenHandle h = tween::fadeTo(s.object, 0)
                        .name("Late")
                        .time(0.1f)
                        .delay(0.3f)
                        .onStart(listener->gameObject(), "Began", c.name)
                        .onComplete(listener->gameObject(), "Ended", c.name)
                        .start();
    s.Frames(6);
    auto& tweens = s.engine.Service<TweenSystem>();
    EXPECT_TRUE(tweens.IsRunning(h));
    EXPECT_EQ(tween::Count(s.object, "Late"), 1);
    c.kill(s, h);
    if (c.objectStays) {
      EXPECT_FALSE(tweens.IsRunning(h));
      EXPECT_EQ(tween::Count(s.object, "Late"), 0);
    }
    s.Frames(60);
    EXPECT_FALSE(tweens.IsRunning(h));
    if (c.objectStays) {
      EXPECT_EQ(tint->alpha, 1.0f);
    }
    EXPECT_TRUE(listener->calls.empty());
  }
}

// Started from a callback, a delayed tween counts from the next frame. One
// stopped by an earlier tween in the frame its wait ends does not begin.
TEST(TweenDelayTest, StartedAndStoppedFromCallbacks) {
  class Starter : public Component {
    PB_COMPONENT(Starter, Component)
   public:
    static void Describe(ClassBuilder<Starter>& c) {
      c.method("StartLate", &Starter::StartLate).method("StopLate", &Starter::StopLate);
    }
    void StartLate() {
      startedOn = engine().time().frameCount;
      tween::moveTo(gameObject(), {0, 90, 0})
          .name("Late")
          .time(0)
          .delay(0.05f)
          .onStart("Began", "late")
          .start();
    }
    void StopLate() { tween::StopByName(gameObject(), "Late"); }
    int64_t startedOn = -1;
  };
  Stage s;
  auto* starter = s.object->AddComponent<Starter>();
  tween::valueTo(s.object, 0.0f, 1.0f).time(0.1f).onComplete("StartLate").start();
  s.engine.RunSeconds(0.5);
  ASSERT_GE(starter->startedOn, 0);
  EXPECT_EQ(s.witness->FrameOf("began late") - starter->startedOn, BeginFrame(0.05, -1, 0));
  EXPECT_EQ(s.object->transform().position(), Vector3(0, 90, 0));

  s.object->transform().SetPosition({0, 0, 0});
  s.witness->calls.clear();
  tween::valueTo(s.object, 0.0f, 1.0f).time(0.05f).onComplete("StopLate").start();
  tween::moveTo(s.object, {0, 70, 0}).name("Late").time(0).delay(0.05f).onStart("Began", "x").start();
  s.engine.RunSeconds(0.5);
  EXPECT_TRUE(s.witness->calls.empty());
  EXPECT_EQ(s.object->transform().position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace pb
