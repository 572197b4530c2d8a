// Plays every scene's main road through the headless runner (the real touch
// path) and reports what a frame costs: median and p99 wall time, heap
// allocations, game time over wall time; then scene loads, the play-through
// and the runner's memory over repeated loads. One line per figure.
//   pb_scene_bench [--scenarios DIR] [--loads N] [--only SCENE] [--frames FILE]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/runner.h"
#include "bench/alloc_counter.h"
#include "bench/main_roads.h"
#include "content/register_content.h"
#include "engine/core/log.h"
#include "engine/platform/resident_heap.h"
#include "engine/platform/resident_image.h"

namespace pb::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// Marks the start of every frame; a frame's cost is the time to the next
// mark, runner work between steps included, the mark's own counting not.
class TimingBackend : public HeadlessBackend {
 public:
  TimingBackend() {
    // Room for a long road; more than that would eat the programs' heap
    // reserve.
    micros_.reserve(1 << 15);
    allocations_.reserve(1 << 15);
    faults_.reserve(1 << 15);
  }
  void PollInput(Engine& engine) override {
    Mark();
    HeadlessBackend::PollInput(engine);
  }
  void Mark() {
    auto now = Clock::now();
    uint64_t count = Allocations();
    long faults = PageFaults();
    if (started_) {
      micros_.push_back(Micros(now - last_));
      allocations_.push_back(double(count - lastCount_));
      faults_.push_back(double(faults - lastFaults_));
    }
    started_ = true;
    lastCount_ = Allocations();
    lastFaults_ = PageFaults();
    last_ = Clock::now();
  }
  // The frames from here on stand alone: time between runs is not a frame.
  void Restart() { started_ = false; }
  std::vector<double> micros_, allocations_, faults_;

 private:
  bool started_ = false;
  Clock::time_point last_;
  uint64_t lastCount_ = 0;
  long lastFaults_ = 0;
};

double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / double(v.size());
}

// As the headless program does (older runners kept every event).
template <class R>
void AsTheProgramDoes(R& runner) {
  if constexpr (requires { runner.ForgetConsumedEvents(); }) runner.ForgetConsumedEvents();
}

// A runner writing its events nowhere, as the program writes them to a file.
struct QuietRunner {
  std::ostringstream errors;
  std::ofstream sink{"/dev/null"};
  runner::Runner runner{&sink, errors};
  QuietRunner() { AsTheProgramDoes(runner); }
};

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

struct SceneFigures {
  double median = 0, p99 = 0, allocMedian = 0, allocMean = 0, speed = 0, loadMicros = 0;
  double faultsMax = 0;  // page faults in the worst frame
};

// One line a frame: wall microseconds, allocations and page faults (for
// finding spikes).
void WriteFrames(const std::string& file, const TimingBackend& timing) {
  std::ofstream out(file);
  for (size_t i = 0; i < timing.micros_.size(); ++i)
    out << i << ' ' << timing.micros_[i] << ' ' << timing.allocations_[i] << ' '
        << timing.faults_[i] << '\n';
}

bool PlayScene(const MainRoad& road, const std::string& dir, const std::string& framesFile,
               SceneFigures& out) {
  QuietRunner quiet;
  auto& runner = quiet.runner;
  TimingBackend timing;
  runner.engine().SetBackend(&timing);
  runner::Options o;
  o.scene = road.scene;
  o.scriptFile = road.script;
  o.scenarioDir = dir;
  auto start = Clock::now();
  int rc = runner.Run(o);
  timing.Mark();
  double wall = Micros(Clock::now() - start) / 1e6;
  if (rc != runner::kOk) {
    std::cerr << road.script << " failed: " << quiet.errors.str();
    return false;
  }
  if (!framesFile.empty()) WriteFrames(framesFile, timing);
  // The first frames settle the scene (first Start calls, first lines).
  std::vector<double> steady(timing.micros_.begin() + std::min<size_t>(timing.micros_.size(), 10),
                             timing.micros_.end());
  std::vector<double> allocs(
      timing.allocations_.begin() + std::min<size_t>(timing.allocations_.size(), 10),
      timing.allocations_.end());
  out.median = Quantile(steady, 0.5);
  out.p99 = Quantile(steady, 0.99);
  out.allocMedian = Quantile(allocs, 0.5);
  out.allocMean = Mean(allocs);
  for (size_t i = std::min<size_t>(timing.faults_.size(), 10); i < timing.faults_.size(); ++i)
    out.faultsMax = std::max(out.faultsMax, timing.faults_[i]);
  out.speed = runner.engine().time().time / wall;
  // Scene loads as at start-up, with the first frame: Start preloads the clips.
  std::vector<double> loads;
  for (int i = 0; i < 5; ++i) {
    auto t0 = Clock::now();
    runner.engine().LoadSceneNow(road.scene);
    runner.engine().Step(Engine::kFixedStep);
    loads.push_back(Micros(Clock::now() - t0));
  }
  out.loadMicros = Quantile(loads, 0.5);
  runner.engine().SetBackend(nullptr);
  return true;
}

int Main(int argc, char** argv) {
  std::string dir = PB_SCENARIO_DIR;
  int loads = 100;
  std::string only;    // one scene's main road alone (for profiling)
  std::string frames;  // with --only: where each frame's figures go
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--scenarios") dir = argv[i + 1];
    if (a == "--loads") loads = std::stoi(argv[i + 1]);
    if (a == "--only") only = argv[i + 1];
    if (a == "--frames") frames = argv[i + 1];
  }
  RegisterContent();
  Log::SetEcho(false);

  std::printf("%-10s %7s %7s %7s %7s %7s %8s %8s\n", "scene", "med_us", "p99_us", "alloc_m",
              "alloc_a", "flt_max", "speed_x", "load_ms");
  double busiestMedian = 0, busiestP99 = 0, busiestAllocs = 0, worstLoad = 0;
  std::string busiest, slowestLoad;
  bool ok = true;
  for (auto& road : MainRoads(dir)) {
    if (!only.empty() && road.scene != only) continue;
    SceneFigures f;
    if (!PlayScene(road, dir, only.empty() ? "" : frames, f)) {
      ok = false;
      continue;
    }
    std::printf("%-10s %7.1f %7.1f %7.0f %7.1f %7.0f %8.0f %8.2f\n", road.scene.c_str(), f.median,
                f.p99, f.allocMedian, f.allocMean, f.faultsMax, f.speed, f.loadMicros / 1000);
    if (f.median > busiestMedian) {
      busiestMedian = f.median;
      busiestP99 = f.p99;
      busiestAllocs = f.allocMedian;
      busiest = road.scene;
    }
    if (f.loadMicros > worstLoad) {
      worstLoad = f.loadMicros;
      slowestLoad = road.scene;
    }
  }

  if (!only.empty()) return ok ? 0 : 1;
  // The play-through, as the runner plays it.
  double speed = 0;
  {
    QuietRunner quiet;
    auto& runner = quiet.runner;
    runner::Options o;
    o.playThrough = true;
    o.scenarioDir = dir;
    auto start = Clock::now();
    if (runner.Run(o) != runner::kOk) {
      std::cerr << "play-through failed: " << quiet.errors.str();
      ok = false;
    }
    speed = runner.engine().time().time / (Micros(Clock::now() - start) / 1e6);
  }

  // Memory over repeated loads of one main road.
  long firstKb = 0, lastKb = 0;
  size_t keptEvents = 0;
  {
    QuietRunner quiet;
    auto& runner = quiet.runner;
    runner::Options o;
    o.scene = "Level1";
    o.scriptFile = dir + "/level01.txt";
    o.scenarioDir = dir;
    for (int i = 0; i < loads; ++i) {
      if (runner.Run(o) != runner::kOk) {
        std::cerr << "load " << i << " failed: " << quiet.errors.str();
        ok = false;
        break;
      }
      if (i == 0) firstKb = ResidentKilobytes();
    }
    lastKb = ResidentKilobytes();
    keptEvents = runner.log().events().size();
  }

  std::printf("busiest scene frame (%s): median %.1f us, p99 %.1f us, %.0f allocations a frame\n",
              busiest.c_str(), busiestMedian, busiestP99, busiestAllocs);
  std::printf("play-through game time / wall time: %.0fx\n", speed);
  std::printf("slowest scene load (%s): %.2f ms\n", slowestLoad.c_str(), worstLoad / 1000);
  std::printf("runner memory over %d loads of Level1: %.1f -> %.1f MB, %zu events kept\n", loads,
              double(firstKb) / 1024, double(lastKb) / 1024, keptEvents);
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace pb::bench

int main(int argc, char** argv) {
  pb::KeepHeapResident();  // as the programs do
  pb::KeepImageResident();
  return pb::bench::Main(argc, argv);
}
