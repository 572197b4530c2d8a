// Frame cost of a scene of N objects, each with a component that updates,
// runs a step routine and moves a little every frame.
#include <benchmark/benchmark.h>

#include "engine/core/core.h"

namespace pb {
namespace {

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

void BM_Frame(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  GameObject* root = engine.CreateObject("Root");
  for (int i = 0; i < state.range(0); ++i) {
    auto* o = engine.CreateObject("Object" + std::to_string(i), root);
    o->AddComponent<Busy>();
  }
  engine.Step(Engine::kFixedStep);
  for (auto _ : state) engine.Step(Engine::kFixedStep);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace pb
