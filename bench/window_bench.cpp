// What a painted frame costs in the window: the fixture scene and every
// scene's main road, driven by the headless runner's input path and painted
// into an SDL window (a virtual display or SDL's offscreen driver), with a
// one-pixel read-back so drawing has finished. A road is played in full but
// only a bounded number of its frames, spread along it, are painted and
// timed, so that the whole story takes minutes rather than the story's length.
//   pb_window_bench [--scenarios DIR] [--frames N] [--only SCENE] [--times FILE]
// --times writes each timed frame (road, frame number, wall and processor
// microseconds) to FILE, to find where the slow ones fall.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/picturebook/fixture_scene.h"
#include "app/runner/runner.h"
#include "bench/main_roads.h"
#include "content/register_content.h"
#include "engine/backend/sdl/draw_list_painter.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/core/log.h"
#include "engine/platform/resident_heap.h"
#include "engine/platform/resident_image.h"

namespace pb::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The frames a scene takes to settle (first Start calls, pictures decoded):
// painted, not timed.
constexpr int64_t kSettleFrames = 10;

// Paints every `stride`-th frame after the settling ones; a painted frame's
// cost runs from its input to the next frame's, its game step included.
class PaintingBackend : public HeadlessBackend {
 public:
  PaintingBackend(SdlWindow& window, int64_t stride)
      : window_(window), painter_(window.renderer()), stride_(std::max<int64_t>(1, stride)) {}
  void PollInput(Engine& engine) override {
    auto now = Clock::now();
    double cpu = CpuMicros();
    if (timed_) {
      micros_.push_back(std::chrono::duration<double, std::micro>(now - last_).count());
      cpuMicros_.push_back(cpu - lastCpu_);
      frames_.push_back(frame_ - 1);
    }
    last_ = now;
    lastCpu_ = cpu;
    ++frame_;
    paint_ = frame_ <= kSettleFrames || (frame_ - kSettleFrames) % stride_ == 0;
    timed_ = paint_ && frame_ > kSettleFrames;
    HeadlessBackend::PollInput(engine);
  }
  void Render(Engine& engine) override {
    HeadlessBackend::Render(engine);
    if (!paint_) return;
    painter_.Paint(engine, window_.pixelWidth(), window_.pixelHeight());
    uint8_t pixel[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(window_.renderer(), &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    SDL_RenderPresent(window_.renderer());
  }
  // Wall time, and the thread's own processor time, which a machine shared
  // with other work does not stretch.
  std::vector<double> micros_, cpuMicros_;
  std::vector<int64_t> frames_;  // the frame each time is of

 private:
  static double CpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
  }
  SdlWindow& window_;
  SdlPainter painter_;
  int64_t stride_;
  int64_t frame_ = 0;
  bool paint_ = false, timed_ = false;
  Clock::time_point last_;
  double lastCpu_ = 0;
};

struct Road {
  std::string name;
  runner::Options options;
};

// The frames of a road when nothing is painted, to spread the painted ones.
bool CountFrames(const Road& road, int64_t& frames) {
  std::ostringstream errors;
  std::ofstream sink("/dev/null");
  runner::Runner runner(&sink, errors);
  if (runner.Run(road.options) != runner::kOk) {
    std::cerr << road.name << " failed: " << errors.str();
    return false;
  }
  frames = runner.engine().time().frameCount;
  return true;
}

struct P99 {
  double wall = 0, processor = 0;  // milliseconds
};

// Plays the road painting about `painted` frames of it; prints one line.
bool Play(SdlWindow& window, const Road& road, int64_t painted, P99& p99, std::ostream* times) {
  int64_t frames = 0;
  if (!CountFrames(road, frames)) return false;
  int64_t stride = std::max<int64_t>(1, (frames - kSettleFrames) / std::max<int64_t>(1, painted));
  std::ostringstream errors;
  std::ofstream sink("/dev/null");
  runner::Runner runner(&sink, errors);
  PaintingBackend painting(window, stride);
  runner.engine().SetBackend(&painting);
  int rc = runner.Run(road.options);
  runner.engine().SetBackend(nullptr);
  if (rc != runner::kOk) {
    std::cerr << road.name << " failed while painted: " << errors.str();
    return false;
  }
  if (times) {
    for (size_t i = 0; i < painting.micros_.size(); ++i)
      *times << road.name << '\t' << painting.frames_[i] << '\t' << painting.micros_[i] << '\t'
             << painting.cpuMicros_[i] << '\n';
  }
  p99 = {Quantile(painting.micros_, 0.99) / 1000, Quantile(painting.cpuMicros_, 0.99) / 1000};
  if (painting.micros_.empty()) {
    std::printf("window frame, %s: too short to time (%lld frames)\n", road.name.c_str(),
                static_cast<long long>(frames));
  } else {
    std::printf(
        "window frame, %s: median %.2f ms, p99 %.2f ms (processor time: median %.2f, p99 %.2f) "
        "over %zu of %lld frames\n",
        road.name.c_str(), Quantile(painting.micros_, 0.5) / 1000, p99.wall,
        Quantile(painting.cpuMicros_, 0.5) / 1000, p99.processor,
        painting.micros_.size(), static_cast<long long>(frames));
  }
  std::fflush(stdout);
  return true;
}

int Main(int argc, char** argv) {
  std::string dir = PB_SCENARIO_DIR;
  int64_t painted = 1000;
  std::string only;  // one road alone (for profiling)
  std::string timesFile;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--scenarios") dir = argv[i + 1];
    if (a == "--frames") painted = std::atoll(argv[i + 1]);
    if (a == "--only") only = argv[i + 1];
    if (a == "--times") timesFile = argv[i + 1];
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  RegisterContent();
  app::RegisterFixtureScene();
  Log::SetEcho(false);
  SdlSystem sdl;
  SdlWindow window;
  WindowOptions w;
  w.vsync = false;
  w.renderDriver = "software";
  if (!sdl.ok() || !window.Open(w)) {
    std::cerr << "no window: " << sdl.error() << window.error() << "\n";
    return 1;
  }

  std::vector<Road> roads;
  Road fixture{"fixture scene", {}};
  fixture.options.scene = std::string(app::kFixtureScene);
  roads.push_back(fixture);
  for (const MainRoad& main : MainRoads(dir)) {
    // A scene with a second road is told apart by its script.
    bool seen = std::any_of(roads.begin(), roads.end(),
                            [&](const Road& r) { return r.options.scene == main.scene; });
    Road road{main.scene, {}};
    if (seen) road.name += " (" + std::filesystem::path(main.script).stem().string() + ")";
    road.options.scene = main.scene;
    road.options.scriptFile = main.script;
    road.options.scenarioDir = dir;
    roads.push_back(road);
  }
  std::ofstream times;
  if (!timesFile.empty()) {
    times.open(timesFile);
    if (!times) {
      std::cerr << "cannot write " << timesFile << "\n";
      return 1;
    }
  }
  bool ok = true;
  P99 worst;
  std::string worstWall, worstProcessor;
  for (const Road& road : roads) {
    if (!only.empty() && road.name != only) continue;
    P99 p99;
    if (!Play(window, road, painted, p99, times.is_open() ? &times : nullptr)) {
      ok = false;
      continue;
    }
    if (p99.wall > worst.wall) worst.wall = p99.wall, worstWall = road.name;
    if (p99.processor > worst.processor) worst.processor = p99.processor, worstProcessor = road.name;
  }
  std::printf("window frame, worst p99 (%s): %.2f ms; in processor time (%s): %.2f ms\n",
              worstWall.c_str(), worst.wall, worstProcessor.c_str(), worst.processor);
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace pb::bench

int main(int argc, char** argv) {
  pb::KeepHeapResident();  // as the programs do
  pb::KeepImageResident();
  return pb::bench::Main(argc, argv);
}
