// How the cost of a frame grows: with objects that update, run a routine and
// move; with hierarchy depth; with colliders with and without triggers;
// with tweens, routines and touch subscribers. Items are per object.
#include <benchmark/benchmark.h>

#include "engine/core/core.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_subscriber.h"

namespace pb {
namespace {

// The load of an ordinary object: it moves in every Update, while its routine sleeps between ticks
// and wakes about 15 times a second.
class Busy : public Component {
  PB_COMPONENT(Busy, Component)
 public:
  static void Describe(ClassBuilder<Busy>& c) { c.routine("Tick", &Busy::Tick); }
  void Start() override { StartRoutine("Tick"); }
  void Update() override { transform().Translate({0.1f, 0, 0}); }
  Routine Tick() {
    for (;;) {
      co_await wait(1.0f / 15);
      ++ticks_;
    }
  }

 private:
  int ticks_ = 0;
};

// A routine that polls a flag every frame, as the levels' step routines do.
class Waiter : public Component {
  PB_COMPONENT(Waiter, Component)
 public:
  static void Describe(ClassBuilder<Waiter>& c) { c.routine("Wait", &Waiter::Wait); }
  void Start() override { StartRoutine("Wait"); }
  Routine Wait() {
    // Nothing sets the flag, so the routine never finishes and its condition is still being polled
    // at the end of the run.
    co_await until([this] { return done_; });
  }

 private:
  bool done_ = false;
};

// Refuses every touch, so no subscriber takes one from those asked after it. Subscribing and
// unsubscribing follow enable and disable, which keeps the dispatcher's list in step with the live
// components.
class Subscriber : public Component, public ITouchSubscriber {
  PB_COMPONENT(Subscriber, Component)
 public:
  void OnEnable() override { TouchDispatcher::Subscribe(this, 50); }
  void OnDisable() override { TouchDispatcher::Unsubscribe(this); }
  bool TouchBegan(const GloamTouch&) override { return false; }
  void TouchMoved(const GloamTouch&) override {}
  void TouchEnded(const GloamTouch&) override {}
  void TouchCancelled(const GloamTouch&) override {}
};

// The first step runs outside the timed loop, so the start-up of new components isn't measured.
// Items are iterations times objects: 200 frames of 1000 objects count as 200000, which makes the
// rates of different sizes comparable.
void Measure(benchmark::State& state, Engine& engine, int64_t items) {
  engine.Step(Engine::kFixedStep);
  for (auto _ : state) engine.Step(Engine::kFixedStep);
  state.SetItemsProcessed(state.iterations() * items);
}

void BM_Frame(benchmark::State& state) {
  // With echo off, printing log lines doesn't add to the measured time.
  Log::SetEcho(false);
  Engine engine;
  GameObject* root = engine.CreateObject("Root");
  for (int i = 0; i < state.range(0); ++i) {
    auto* o = engine.CreateObject("Object" + std::to_string(i), root);
    o->AddComponent<Busy>();
  }
  Measure(state, engine, state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000);

// Still boxes, each at the end of a chain of `depth` parents; the first
// parent turns a little each frame when `moving`. Triggers: every other one.
void Boxes(benchmark::State& state, bool triggers, bool moving) {
  Log::SetEcho(false);
  Engine engine;
  // The fixed seed puts the boxes in the same places on every run, so results can be compared.
  RandomGenerator random(3);
  const int count = int(state.range(0));
  const int depth = int(state.range(1));
  GameObject* top = engine.CreateObject("Top");
  for (int i = 0; i < count; ++i) {
    GameObject* at = top;
    // Depth counts the top object: 1 puts the box directly under it, 8 puts seven links between.
    // Each box has its own chain, so 1600 boxes at depth 8 bring 11200 links.
    for (int d = 1; d < depth; ++d) at = engine.CreateObject("Link", at);
    auto* o = engine.CreateObject("Box", at);
    // The links are left where they are created, so the spread comes from the boxes alone: 2000
    // units wide and 1500 high. The area is the same for every count, so more boxes also means
    // more overlaps.
    o->transform().SetLocalPosition(
        {float(random.NextDouble()) * 2000 - 1000, float(random.NextDouble()) * 1500 - 750, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {40, 40};
    box->isTrigger = triggers && i % 2 == 0;
  }
  // Lets the new objects start before timing begins, as Measure does; the loop is written out here
  // because of the turn before each step.
  engine.Step(Engine::kFixedStep);
  for (auto _ : state) {
    // Turning this one object changes the world position of every box, since they all hang below
    // it. It comes before the step so that each timed frame has movement to deal with.
    if (moving) top->transform().Rotate({0, 0, 0.01f});
    engine.Step(Engine::kFixedStep);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
void BM_StillColliders(benchmark::State& state) { Boxes(state, false, false); }
void BM_StillCollidersHalfTriggers(benchmark::State& state) { Boxes(state, true, false); }
void BM_MovingCollidersHalfTriggers(benchmark::State& state) { Boxes(state, true, true); }
// The arguments are the number of boxes and the depth. Comparing 1 with 8 at the same number shows
// what the hierarchy costs.
BENCHMARK(BM_StillColliders)->Args({100, 1})->Args({100, 8})->Args({1600, 1})->Args({1600, 8});
BENCHMARK(BM_StillCollidersHalfTriggers)->Args({100, 1})->Args({1600, 1})->Args({1600, 8});
BENCHMARK(BM_MovingCollidersHalfTriggers)->Args({100, 1})->Args({1600, 1});

void BM_Tweens(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    auto* o = engine.CreateObject("Mover");
    // The ping-pong loop keeps each tween running past its one second, so later iterations still
    // have the full number to update.
    tween::moveBy(o, {100, 0, 0}).time(1).loop(LoopType::PingPong).start();
  }
  Measure(state, engine, state.range(0));
}
BENCHMARK(BM_Tweens)->Arg(100)->Arg(1000);

void BM_Routines(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine.CreateObject("W")->AddComponent<Waiter>();
  Measure(state, engine, state.range(0));
}
BENCHMARK(BM_Routines)->Arg(100)->Arg(1000);

// Subscribers asked about a touch that none takes, every frame.
void BM_TouchSubscribers(benchmark::State& state) {
  Log::SetEcho(false);
  // The dispatcher has state outside the engine, so it is cleared before and after. The inner
  // block destroys the engine first, so its subscribers are gone before the last reset.
  TouchDispatcher::Reset();
  {
    Engine engine;
    engine.CreateObject("TouchDispatcher")->AddComponent<TouchDispatcher>();
    for (int i = 0; i < state.range(0); ++i) engine.CreateObject("S")->AddComponent<Subscriber>();
    // Gets the dispatcher and its subscribers going before the first touch is fed.
    engine.Step(Engine::kFixedStep);
    int finger = 0;
    // One iteration is two frames, one for the finger going down and one for it lifting, and
    // counts each subscriber once.
    for (auto _ : state) {
      engine.input().FeedTouchBegan(finger, {100, 100});
      engine.Step(Engine::kFixedStep);
      // The id goes up only after the lift, so both halves of a touch share it and the next touch
      // gets a new one.
      engine.input().FeedTouchEnded(finger++, {100, 100});
      engine.Step(Engine::kFixedStep);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
  }
  TouchDispatcher::Reset();
}
BENCHMARK(BM_TouchSubscribers)->Arg(10)->Arg(100);

}  // namespace
}  // namespace pb
