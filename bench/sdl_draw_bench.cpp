// The window renderer's overhead: N sprites drawn through the backend (draw list,
// sorting, camera mapping, geometry) beside a bare SDL2 loop copying the same N
// textured quads. Without a display SDL's offscreen driver is used.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int kPicture = 64;

float Between(pb::RandomGenerator& random, float lo, float hi) {
  return lo + float(random.NextDouble()) * (hi - lo);
}

void UseOffscreenWithoutDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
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

pb::SdlBackendOptions Options() {
  pb::SdlBackendOptions o;
  o.window.width = 1024;
  o.window.height = 768;
  o.window.vsync = false;
  o.memoryPreferences = true;
  o.sound = false;
  o.contentRoot = BenchContent();
  return o;
}

void BM_BackendSprites(benchmark::State& state) {
  UseOffscreenWithoutDisplay();
  pb::Engine engine;
  pb::SdlBackend backend;
  if (!backend.Start(engine, Options())) {
    state.SkipWithError(backend.error().c_str());
    return;
  }
  pb::Sprites::ClearCache();
  engine.CreateObject("Main Camera")->AddComponent<pb::Camera>();
  pb::RandomGenerator random(7);
  for (int i = 0; i < state.range(0); ++i) {
    auto* o = engine.CreateObject("Sprite");
    o->transform().SetPosition({Between(random, -1000, 1000), Between(random, -700, 700)});
    auto* s = o->AddComponent<pb::SpriteRenderer>();
    s->SetSprite("Bench/Images/dot");
    s->sortingOrder = i % 7;
  }
  for (auto _ : state) {
    backend.Paint(engine);
    backend.Present();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BackendSprites)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_BareSdlQuads(benchmark::State& state) {
  UseOffscreenWithoutDisplay();
  pb::Engine engine;
  pb::SdlBackend backend;
  if (!backend.Start(engine, Options())) {
    state.SkipWithError(backend.error().c_str());
    return;
  }
  SDL_Renderer* renderer = backend.window().renderer();
  auto file = BenchContent() / "Bench" / "Images" / "dot.png";
  SDL_Texture* texture = IMG_LoadTexture(renderer, file.string().c_str());
  // The same size on screen as the backend's sprites: 64 units at 768/1536.
  float size = kPicture * float(backend.pixelHeight()) / 1536.0f;
  pb::RandomGenerator random(7);
  std::vector<SDL_FRect> quads;
  for (int i = 0; i < state.range(0); ++i)
    quads.push_back({Between(random, 0, 1000), Between(random, 0, 740), size, size});
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const SDL_FRect& q : quads) SDL_RenderCopyF(renderer, texture, nullptr, &q);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(texture);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareSdlQuads)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
