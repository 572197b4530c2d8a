// The window under a (virtual) display: the fixture scene is run for a second of
// game time, the frame is read back and the placeholder colours are looked for
// where the draw list puts their boxes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/picturebook/fixture_scene.h"
#include "engine/backend/sdl/draw_list_painter.h"
#include "engine/backend/sdl/placeholder.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/support/main_camera.h"

namespace pb {
namespace {

// Both tests start an SDL backend at each of two window sizes, load a scene, run it, paint it and
// read the pixels back. Scene points become pixels by a scale taken from the window's height
// alone, so one set of sample points serves the 4:3 and the 2:1 window. The fixture skips the case
// when neither display variable holds a non-empty value, and otherwise supplies the options both
// tests start with.
bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

struct WindowSize {
  int width, height;
};

class WindowSmoke : public ::testing::TestWithParam<WindowSize> {
 protected:
  // A skip in SetUp returns from it at once and keeps the test body from running, so Start is not
  // tried without a display.
  void SetUp() override {
    if (!HaveDisplay()) GTEST_SKIP() << "no display; install xvfb to run the window test";
    // The fixture puts no pictures in this folder, so sprites fall back to the placeholder boxes
    // whose colours the probes compare.
    content_ = std::filesystem::temp_directory_path() / "pb-sdl-test-no-content";
    std::filesystem::create_directories(content_);
  }
  // A window of the case's size over no content, its settings kept in memory.
  SdlBackendOptions Options() const {
    SdlBackendOptions options;
    options.window.width = GetParam().width;
    options.window.height = GetParam().height;
    options.memoryPreferences = true;
    options.contentRoot = content_;
    return options;
  }
  std::filesystem::path content_;
};

struct Rgb {
  int r, g, b;
};

// Clamps each channel to 0..1 before scaling and rounding it to a byte, so 0.5 gives 127.5 and
// then 128. Alpha is dropped, as the probes compare colour only.
Rgb Expect(Color c) {
  auto ch = [](float v) { return int(std::lround(Mathf::Clamp01(v) * 255)); };
  return {ch(c.r), ch(c.g), ch(c.b)};
}

TEST_P(WindowSmoke, DrawsTheFixtureSceneWhereTheDrawListPutsIt) {
  app::RegisterFixtureScene();
  Engine engine;
  SdlBackend backend;
  ASSERT_TRUE(backend.Start(engine, Options())) << backend.error();
  ASSERT_TRUE(engine.LoadSceneNow(app::kFixtureScene));

  backend.Run(engine, 1.0);
  EXPECT_EQ(engine.time().frameCount, 60) << "a second is sixty fixed steps";

  backend.Paint(engine);
  int w = 0, h = 0;
  // The read has to come between Paint and Present: SDL treats the back buffer's contents as
  // invalid once it has been presented.
  std::vector<uint8_t> pixels = backend.ReadPixels(w, h);
  backend.Present();
  ASSERT_FALSE(pixels.empty()) << SDL_GetError();
  ASSERT_EQ(w, backend.pixelWidth());
  // PB_WINDOW_SNAPSHOT=DIR keeps the frame as a PNG, to look at by eye.
  if (const char* dir = std::getenv("PB_WINDOW_SNAPSHOT")) {
    // The surface borrows the vector's memory rather than copying it. The vector must outlive it,
    // and freeing the surface leaves the pixels in place for the probes below.
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    auto file = std::filesystem::path(dir) /
                ("window-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    IMG_SavePNG(shot, file.string().c_str());
    SDL_FreeSurface(shot);
  }

  // The reference canvas: 768 units of half height fill the window's height and
  // x keeps the same scale, so wider windows show more on the sides.
  float ppu = float(h) / 1536.0f;
  // Reads the pixel under a canvas point whose origin is the centre and whose y runs up, while
  // rows run down. At 1024x768 ppu is 0.5, so (-690, 240) is column 167, row 264; at 1600x800 it
  // is column 441, row 275. The index is not range-checked, so points must stay on the narrower
  // view, within 1024 units of the centre sideways.
  auto at = [&](float x, float y) {
    int px = int(std::lround(float(w) / 2 + x * ppu));
    int py = int(std::lround(float(h) / 2 - y * ppu));
    size_t i = (size_t(py) * size_t(w) + size_t(px)) * 4;
    return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
  };
  struct Probe {
    const char* what;
    float x, y;
    Color expected;
  };
  // The overlay halves what lies under it, and tints multiply in as well: the berry's green is its
  // placeholder's times 0.2 times 0.5, a tenth.
  const Color dim{0.5f, 0.5f, 0.5f, 1};
  const Probe probes[] = {
      {"Ladybird, inside the first hole", -690, 240, PlaceholderColor("Ladybird")},
      {"Cloud, sorted over the ladybird", -510, 280, PlaceholderColor("Cloud")},
      {"House, inside the second hole", 325, -350, PlaceholderColor("House")},
      {"Meadow, inside the second hole", 750, -250, PlaceholderColor("Meadow")},
      {"Meadow, dimmed by the overlay", -900, -100, PlaceholderColor("Meadow") * dim},
      {"Berry, tinted and dimmed", 650, 300,
       PlaceholderColor("Berry") * Color{1, 0.2f, 0.2f} * dim},
      {"Narrator skeleton box, over the overlay", -200, -420, PlaceholderColor("Narrator")},
      {"PlayButton UI image", 700, -645, PlaceholderColor("PlayButton")},
  };
  for (const Probe& p : probes) {
    Rgb got = at(p.x, p.y), want = Expect(p.expected);
    // Three steps of 255 are allowed in each channel, so rounding in the tint and overlay blends
    // does not fail a probe.
    EXPECT_NEAR(got.r, want.r, 3) << p.what;
    EXPECT_NEAR(got.g, want.g, 3) << p.what;
    EXPECT_NEAR(got.b, want.b, 3) << p.what;
  }

  // No probe aims at the trail or the particles, so these counts are what shows that they were
  // painted.
  const SdlPainter::Counts& drawn = backend.painter().counts();
  EXPECT_EQ(drawn.skeletons, 1);
  EXPECT_EQ(drawn.overlays, 1);
  EXPECT_EQ(drawn.trails, 1);
  EXPECT_GT(drawn.particles, 0);
  EXPECT_GE(drawn.placeholders, 8);
  EXPECT_GE(drawn.texts, 3) << "the title, the button caption and the box labels need a font";

  // Closing the window ends the loop at once.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // Run gets no duration here, so the quit event queued just before is what has to end it.
  backend.Run(engine);
  EXPECT_TRUE(backend.quitRequested());
  backend.Shutdown();
}

// A scrolling column as the credits have it: a white strip far taller than its
// window shows only inside the window; a text's height comes from the font.
TEST_P(WindowSmoke, AMaskedColumnShowsOnlyInsideItsWindowAndTextsMeasureByTheFont) {
  // The builder runs when the scene is loaded, so it must be registered first. A white strip on a
  // black background lets the red channel alone tell the two apart.
  SceneRegistry::RegisterScene("MaskedColumn", [](Engine& e) {
    test::AddMainCamera(e)->backgroundColor = {0, 0, 0};
    GameObject* ui = e.CreateObject("UI");
    ui->AddComponent<RectTransform>()->SetSize({2048, 1536});
    ui->AddComponent<Canvas>();
    GameObject* window = e.CreateObject("Window", ui);
    window->AddComponent<RectTransform>()->SetSize({400, 400});
    window->AddComponent<RectMask>();
    auto* strip = e.CreateObject("Strip", window)->AddComponent<Image>();
    strip->rectTransform()->SetSize({300, 1400});
    strip->SetColor({1, 1, 1, 1});
  });
  Engine engine;
  SdlBackend backend;
  ASSERT_TRUE(backend.Start(engine, Options())) << backend.error();
  ASSERT_TRUE(engine.LoadSceneNow("MaskedColumn"));
  backend.Run(engine, 0.1);
  backend.Paint(engine);
  int w = 0, h = 0;
  std::vector<uint8_t> pixels = backend.ReadPixels(w, h);
  backend.Present();
  ASSERT_FALSE(pixels.empty()) << SDL_GetError();
  float ppu = float(h) / 1536.0f;
  auto red = [&](float x, float y) {
    int px = int(std::lround(float(w) / 2 + x * ppu));
    int py = int(std::lround(float(h) / 2 - y * ppu));
    return int(pixels[(size_t(py) * size_t(w) + size_t(px)) * 4]);
  };
  // The mask reaches 200 units above and below the centre, the unclipped strip 700. The points at
  // 260 and -400 therefore lie on the strip but outside the mask, and only clipping can make them
  // dark. In the 768-pixel window the mask's top edge is row 284, between the samples at rows 294
  // and 254.
  EXPECT_GT(red(0, 0), 250) << "inside the window";
  EXPECT_GT(red(0, 180), 250) << "inside, near the top";
  EXPECT_LT(red(0, 260), 5) << "above the window: clipped";
  EXPECT_LT(red(0, -400), 5) << "below the window: clipped";

  Text measured;
  measured.fontSize = 60;
  measured.text = "Developed by";
  float one = measured.PreferredHeight(1000);
  EXPECT_GT(one, 40);
  measured.text = "Developed by someone with a long name";
  // The short text fits one line at width 1000 and gives the unit. At 355 the longer one must
  // break, and the factor 1.5 tells two lines from one without relying on the font's exact
  // spacing.
  EXPECT_GT(measured.PreferredHeight(355), 1.5f * one) << "wrapped as drawn";
  backend.Shutdown();
}

// Both sizes show 1536 units from top to bottom, but the first shows 2048 across and the second
// 3072.
INSTANTIATE_TEST_SUITE_P(Sizes, WindowSmoke,
                         ::testing::Values(WindowSize{1024, 768}, WindowSize{1600, 800}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in a case
                           // name, hence the plain x between the numbers.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace pb
