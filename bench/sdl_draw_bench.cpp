// The window renderer's overhead: N sprites drawn through the backend (draw
// list, sorting, camera mapping, geometry) beside a bare SDL2 loop making the
// same draw calls (a clear, then one copy of the same size per sprite).
// Rounds alternate the two in one run; every frame ends with a
// one-pixel read-back, so the time is that of finished drawing. Without a
// display SDL's offscreen driver is used.
//   pb_sdl_bench [SPRITES...]   (default 100 1000)
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPicture = 64;
constexpr int kRounds = 15;
constexpr int kFramesPerRound = 20;

float Between(pb::RandomGenerator& random, float lo, float hi) {
  return lo + float(random.NextDouble()) * (hi - lo);
}

// A content root holding one picture, Bench/Images/dot.png.
std::filesystem::path BenchContent() {
  auto root = std::filesystem::temp_directory_path() / "pb-sdl-bench-content";
  auto file = root / "Bench" / "Images" / "dot.png";
  if (!std::filesystem::exists(file)) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, kPicture, kPicture, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 240, 120, 60, 255));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
  }
  return root;
}

void Finish(SDL_Renderer* renderer) {
  uint8_t pixel[4];
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
  SDL_RenderPresent(renderer);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Median frame time of each, in microseconds, over alternating rounds.
std::pair<double, double> Compare(const std::function<void()>& a, const std::function<void()>& b) {
  std::vector<double> ta, tb;
  auto time = [](const std::function<void()>& f, std::vector<double>& out) {
    for (int i = 0; i < kFramesPerRound; ++i) {
      auto t0 = Clock::now();
      f();
      out.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
  };
  a();
  b();
  for (int r = 0; r < kRounds; ++r) {
    time(a, ta);
    time(b, tb);
  }
  return {Median(ta), Median(tb)};
}

int Run(int sprites) {
  pb::Engine engine;
  pb::SdlBackend backend;
  pb::SdlBackendOptions o;
  o.window.width = 1024;
  o.window.height = 768;
  o.window.vsync = false;
  o.window.renderDriver = "software";
  o.memoryPreferences = true;
  o.sound = false;
  o.contentRoot = BenchContent();
  if (!backend.Start(engine, o)) {
    std::fprintf(stderr, "no window: %s\n", backend.error().c_str());
    return 1;
  }
  pb::Sprites::ClearCache();
  engine.CreateObject("Main Camera")->AddComponent<pb::Camera>();
  pb::RandomGenerator random(7);
  for (int i = 0; i < sprites; ++i) {
    auto* s = engine.CreateObject("Sprite");
    s->transform().SetPosition({Between(random, -1000, 1000), Between(random, -700, 700)});
    auto* r = s->AddComponent<pb::SpriteRenderer>();
    r->SetSprite("Bench/Images/dot");
    r->sortingOrder = i % 7;
  }

  SDL_Renderer* renderer = backend.window().renderer();
  // The same size on screen as the backend's sprites: 64 units at 768/1536.
  int size = int(std::lround(kPicture * float(backend.pixelHeight()) / 1536.0f));
  // A bare program draws the opaque picture unblended from a copy made once at
  // the size it is drawn at, as the backend does.
  auto file = BenchContent() / "Bench" / "Images" / "dot.png";
  SDL_Surface* picture = IMG_Load(file.string().c_str());
  SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, picture->format->format);
  SDL_BlitScaled(picture, nullptr, sized, nullptr);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sized);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_FreeSurface(sized);
  SDL_FreeSurface(picture);
  std::vector<SDL_Rect> rects;
  for (int i = 0; i < sprites; ++i)
    rects.push_back({int(Between(random, 0, 1000)), int(Between(random, 0, 740)), size, size});

  auto viaBackend = [&] {
    backend.Paint(engine);
    Finish(renderer);
  };
  auto bare = [&] {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const SDL_Rect& r : rects) SDL_RenderCopy(renderer, texture, nullptr, &r);
    Finish(renderer);
  };
  auto [backendUs, bareUs] = Compare(viaBackend, bare);
  SDL_DestroyTexture(texture);
  std::printf("backend / bare SDL2, %d sprites: %.2fx (%.0f us against %.0f us a frame)\n", sprites,
              backendUs / bareUs, backendUs, bareUs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  pb::Log::SetEcho(false);
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {100, 1000};
  int rc = 0;
  for (int n : counts) rc |= Run(n);
  return rc;
}
