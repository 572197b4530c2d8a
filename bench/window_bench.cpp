// What a painted frame costs in the window: the fixture scene and the main
// roads of Level1 and Level2, driven by the headless runner's input path and
// painted every frame into an SDL window (a virtual display or SDL's
// offscreen driver), with a one-pixel read-back so drawing has finished.
//   pb_window_bench [--scenarios DIR]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/picturebook/fixture_scene.h"
#include "app/runner/runner.h"
#include "content/register_content.h"
#include "engine/backend/sdl/draw_list_painter.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/core/log.h"

namespace pb::bench {
namespace {

using Clock = std::chrono::steady_clock;

class PaintingBackend : public HeadlessBackend {
 public:
  explicit PaintingBackend(SdlWindow& window) : window_(window), painter_(window.renderer()) {
    micros_.reserve(1 << 18);
  }
  void PollInput(Engine& engine) override {
    auto now = Clock::now();
    if (started_) micros_.push_back(std::chrono::duration<double, std::micro>(now - last_).count());
    started_ = true;
    last_ = now;
    HeadlessBackend::PollInput(engine);
  }
  void Render(Engine& engine) override {
    HeadlessBackend::Render(engine);
    painter_.Paint(engine, window_.pixelWidth(), window_.pixelHeight());
    uint8_t pixel[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(window_.renderer(), &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    SDL_RenderPresent(window_.renderer());
  }
  std::vector<double> micros_;

 private:
  SdlWindow& window_;
  SdlPainter painter_;
  bool started_ = false;
  Clock::time_point last_;
};

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

// Plays `o` painting every frame; prints one line.
bool Play(SdlWindow& window, const char* what, const runner::Options& o) {
  std::ostringstream errors;
  std::ofstream sink("/dev/null");
  runner::Runner runner(&sink, errors);
  PaintingBackend painting(window);
  runner.engine().SetBackend(&painting);
  int rc = runner.Run(o);
  runner.engine().SetBackend(nullptr);
  if (rc != runner::kOk) {
    std::cerr << what << " failed: " << errors.str();
    return false;
  }
  std::printf("window frame, %s: median %.2f ms, p99 %.2f ms over %zu frames\n", what,
              Quantile(painting.micros_, 0.5) / 1000, Quantile(painting.micros_, 0.99) / 1000,
              painting.micros_.size());
  std::fflush(stdout);
  return true;
}

int Main(int argc, char** argv) {
  std::string dir = PB_SCENARIO_DIR;
  for (int i = 1; i + 1 < argc; i += 2)
    if (std::string(argv[i]) == "--scenarios") dir = argv[i + 1];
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
  bool ok = true;
  runner::Options fixture;
  fixture.scene = std::string(app::kFixtureScene);
  ok &= Play(window, "fixture scene", fixture);
  runner::Options level1;
  level1.scene = "Level1";
  level1.scriptFile = dir + "/level01.txt";
  level1.scenarioDir = dir;
  ok &= Play(window, "Level1", level1);
  runner::Options level2 = level1;
  level2.scene = "Level2";
  level2.scriptFile = dir + "/level02.txt";
  ok &= Play(window, "Level2", level2);
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace pb::bench

int main(int argc, char** argv) { return pb::bench::Main(argc, argv); }
