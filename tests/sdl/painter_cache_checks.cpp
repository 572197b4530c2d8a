// The painter's shortcuts for a software renderer, on a small surface with no
// display: a picture kept at the size it is drawn at follows every change of
// scale, mirroring, tint and opacity; trails drawn through fewer points keep
// their shape, and trails painted together blend as if drawn one by one.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/backend/sdl/draw_list_painter.h"
#include "engine/backend/sdl/placeholder.h"
#include "engine/backend/sdl/trail_runs.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace pb {
namespace {

struct Rgb {
  int r, g, b;
};

// A 256 x 192 surface (an eighth of a pixel per unit) and a sprite of a
// 16 x 16 picture, red on its left half and blue on its right.
class PainterOnASurface : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("pb-painter-" + std::to_string(::getpid()));
    auto file = root_ / "Test" / "card.png";
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 8, 16}, right{8, 0, 8, 16};
    SDL_FillRect(picture, &left, SDL_MapRGBA(picture->format, 255, 0, 0, 255));
    SDL_FillRect(picture, &right, SDL_MapRGBA(picture->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(picture, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(picture);
    platform_.platform().resources->SetContentRoot(root_);
    platform_.screen().widthPixels = 256;
    platform_.screen().heightPixels = 192;
    Sprites::ClearCache();

    target_ = SDL_CreateRGBSurfaceWithFormat(0, 256, 192, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    painter_ = std::make_unique<SdlPainter>(renderer_);

    GameObject* cam = engine_.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = {0, 0, 0};
    card_ = engine_.CreateObject("Card")->AddComponent<SpriteRenderer>();
    card_->SetSprite("Test/card");
    ASSERT_NE(card_->sprite(), nullptr);
    Scale(64);  // 1024 units: 128 pixels
    engine_.Step(Engine::kFixedStep);
  }
  void TearDown() override {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    Sprites::ClearCache();
    std::filesystem::remove_all(root_);
  }

  void Scale(float s) { card_->transform().SetLocalScale({s, s, 1}); }
  void Paint(int frames = 1) {
    for (int i = 0; i < frames; ++i) painter_->Paint(engine_, target_->w, target_->h);
  }
  // The pixel `dx` pixels right of the surface's centre row's middle (and `dy` below).
  Rgb At(int dx, int dy = 0) const {
    SDL_RenderFlush(renderer_);
    const auto* row = static_cast<const Uint8*>(target_->pixels) + (96 + dy) * target_->pitch;
    Uint32 p = reinterpret_cast<const Uint32*>(row)[128 + dx];
    Uint8 r, g, b;
    SDL_GetRGB(p, target_->format, &r, &g, &b);
    return {r, g, b};
  }
  void ExpectNear(Rgb got, Rgb want, const char* what) const {
    EXPECT_NEAR(got.r, want.r, 2) << what;
    EXPECT_NEAR(got.g, want.g, 2) << what;
    EXPECT_NEAR(got.b, want.b, 2) << what;
  }

  ScopedHeadlessPlatform platform_;
  std::filesystem::path root_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
  Engine engine_;
  SpriteRenderer* card_ = nullptr;
};

TEST_F(PainterOnASurface, AKeptCopyFollowsScaleMirroringTintAndOpacity) {
  const Rgb red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0};
  Paint(2);
  EXPECT_EQ(painter_->counts().sprites, 1);
  EXPECT_EQ(painter_->textures().fittedCopies(), 1u) << "the same size twice is kept";
  ExpectNear(At(-60), red, "left half");
  ExpectNear(At(60), blue, "right half");
  ExpectNear(At(-70), black, "outside the picture");

  Scale(32);  // 64 pixels
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame == 0 ? "stretched" : "kept at the new size");
    Paint();
    ExpectNear(At(-30), red, "left half");
    ExpectNear(At(30), blue, "right half");
    ExpectNear(At(-40), black, "where the larger picture was");
  }
  EXPECT_EQ(painter_->textures().fittedCopies(), 2u);

  card_->flipX = true;
  Paint(2);
  ExpectNear(At(-30), blue, "mirrored: blue on the left");
  ExpectNear(At(30), red, "mirrored: red on the right");

  card_->SetColor({0.5f, 1, 1, 1});
  Paint();
  ExpectNear(At(30), {128, 0, 0}, "tinted");
  card_->SetColor({1, 1, 1, 0.5f});
  Paint();
  ExpectNear(At(30), {128, 0, 0}, "half transparent over black");
  card_->SetColor({1, 1, 1, 0});
  Paint();
  ExpectNear(At(30), black, "fully transparent");

  // Copies no longer drawn are dropped.
  Paint(130);
  EXPECT_EQ(painter_->textures().fittedCopies(), 0u);
}

// Fills and untextured triangles share the renderer's draw blend mode: an
// opaque box must not leave a half-transparent turned one after it opaque.
TEST_F(PainterOnASurface, AHalfTransparentTurnedBoxBlendsAfterAnOpaqueOne) {
  auto box = [&](const char* name, Vector3 at, float degrees, float alpha, int order) {
    auto* s = engine_.CreateObject(name)->AddComponent<SpriteRenderer>();
    s->size = {800, 800};  // 100 pixels
    s->transform().SetPosition(at);
    s->transform().SetEulerAngles({0, 0, degrees});
    s->SetColor({1, 1, 1, alpha});
    s->sortingOrder = order;
  };
  box("Opaque", {600, 400, 0}, 0, 1, 1);
  box("Turned", {-240, 0, 0}, 45, 0.5f, 2);  // centred on the card's red half
  Paint();
  EXPECT_EQ(painter_->counts().placeholders, 2);
  Color fill = PlaceholderColor("Turned");
  auto over = [](float c, int under) {
    return int(std::lround(c * 128 + float(under) * 127 / 255));
  };
  ExpectNear(At(-30), {over(fill.r, 255), over(fill.g, 0), over(fill.b, 0)}, "half over red");
}

// A trail along the centre row, 20 pixels wide, from 125 pixels left of the
// middle (its oldest point, `age` seconds old) to 125 right (new).
TrailRenderer* AddTrail(Engine& engine, int order, Color start, Color end, double age = 1) {
  auto* trail = engine.CreateObject("Trail")->AddComponent<TrailRenderer>();
  trail->SetTime(10);
  trail->startWidth = trail->endWidth = 160;
  trail->startColor = start;
  trail->endColor = end;
  trail->sortingOrder = order;
  double now = engine.time().time;
  for (int i = 0; i <= 20; ++i) {
    trail->transform().SetPosition({float(i) * 100 - 1000, 0, 0});
    trail->Sample(now - age * (1 - i / 20.0));
  }
  return trail;
}

TEST_F(PainterOnASurface, TrailsBlendInTheirSortingOrder) {
  const Color halfGreen{0, 1, 0, 0.5f};
  const Rgb red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0};
  // The card sorts at 0: a trail at 1 goes over it, one at -1 under it.
  struct Case {
    const char* what;
    std::vector<int> orders;
    Rgb overRed, overBlue, overBlack;
  };
  const Case cases[] = {
      {"over the card", {1}, {127, 128, 0}, {0, 128, 127}, {0, 128, 0}},
      {"under the card", {-1}, red, blue, {0, 128, 0}},
      {"two running, painted together", {1, 2}, {63, 192, 0}, {0, 192, 63}, {0, 192, 0}},
      {"one under and one over", {-1, 1}, {127, 128, 0}, {0, 128, 127}, {0, 192, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TrailRenderer*> trails;
    for (int order : c.orders) trails.push_back(AddTrail(engine_, order, halfGreen, halfGreen));
    Paint();
    EXPECT_EQ(painter_->counts().trails, int(c.orders.size()));
    ExpectNear(At(-30), c.overRed, "over the card's red half");
    ExpectNear(At(30), c.overBlue, "over the card's blue half");
    ExpectNear(At(-100), c.overBlack, "beside the card");
    ExpectNear(At(-30, -12), red, "above the trail");
    ExpectNear(At(-100, 12), black, "below the trail");
    for (TrailRenderer* t : trails) t->SetOpacity(0);
    Paint();
    EXPECT_EQ(painter_->counts().trails, 0) << "faded out";
    ExpectNear(At(-100), black, "faded out");
    for (TrailRenderer* t : trails) engine_.Destroy(t->gameObject());
    engine_.Step(Engine::kFixedStep);
  }
}

TEST_F(PainterOnASurface, ATrailFadesAlongItsAgeAndStaysInTheView) {
  card_->SetEnabled(false);
  // Nine seconds old at the left end, of the ten it lasts: about a tenth left.
  AddTrail(engine_, 1, {0, 1, 0, 1}, {0, 1, 0, 0}, 9);
  Paint();
  auto green = [](float share) { return Rgb{0, int(std::lround(255 * share)), 0}; };
  // x pixels right of the middle, at 125 - x of the 250 pixels from the new end.
  auto left = [](int x) { return 1 - 0.9f * float(125 - x) / 250; };
  for (int x : {-120, -60, 0, 60, 120}) {
    SCOPED_TRACE(x);
    Rgb got = At(x), want = green(left(x));
    EXPECT_NEAR(got.g, want.g, 4);
    EXPECT_EQ(got.r, 0);
  }

  // A view narrower than the surface: its bars stay black.
  Camera::main(engine_)->maxAspect = 1;  // 192 pixels wide, from x = 32
  Paint();
  ExpectNear(At(-100), Rgb{0, 0, 0}, "in the left bar");
  ExpectNear(At(110), Rgb{0, 0, 0}, "in the right bar");
  EXPECT_NEAR(At(-90).g, green(left(-90)).g, 4) << "just inside the view";
}

TEST(TrailRuns, KeepsTheShapeAndTheAgeSpread) {
  auto line = [](int n, auto at, auto along) {
    std::vector<TrailPixel> points;
    for (int i = 0; i < n; ++i) points.push_back({at(float(i)), along(float(i) / float(n - 1))});
    return points;
  };
  auto even = [](float f) { return f; };
  auto straight = [](float i) { return Vector2{i * 3, i * 2}; };
  struct Case {
    const char* what;
    std::vector<TrailPixel> points;
    float maxLength;
    std::vector<size_t> kept;
  };
  const Case cases[] = {
      {"a straight, evenly aged run is one segment", line(10, straight, even), 1000, {0, 9}},
      {"segments no longer than the length asked", line(10, straight, even), 15, {0, 4, 8, 9}},
      {"the length is never below 8 pixels", line(10, straight, even), 1, {0, 2, 4, 6, 8, 9}},
      {"a corner is kept",
       line(9, [](float i) { return i <= 4 ? Vector2{i * 4, 0} : Vector2{16, (i - 4) * 4}; }, even),
       1000, {0, 4, 8}},
      {"an uneven age is kept where it bends",
       line(5, straight, [](float f) { return f < 0.5f ? f / 2 : f * 1.5f - 0.5f; }), 1000,
       {0, 2, 4}},
      {"one point", line(1, straight, even), 1000, {0}},
      {"two points", line(2, straight, even), 1000, {0, 1}},
  };
  for (const Case& c : cases) {
    std::vector<size_t> kept;
    TrailRuns(c.points, c.maxLength, kept);
    EXPECT_EQ(kept, c.kept) << c.what;
  }
}

}  // namespace
}  // namespace pb
