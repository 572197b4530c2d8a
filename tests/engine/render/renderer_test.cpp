/*
 * Tests what renderers show and how large they are: sprite pictures and their placeholders, image
 * header parsing, tint against opacity, material copies, the hole overlay's alpha and text bounds.
 * The sprite tests write files to a temporary content root and load them through a cache shared
 * between tests, so their fixture clears it on both sides. The other tests work on engines or
 * materials of their own and need no files.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/render/hole_overlay.h"
#include "engine/render/image_size.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "tests/engine/core/test_support.h"
#include "tests/engine/platform/platform_test_support.h"
#include "tests/engine/render/image_test_support.h"
#include "tests/support/case_names.h"

namespace pb {
namespace {

using testing::PngHeader;

// The members are built in order before the constructor body runs, so the directory and platform
// exist when the content root is set. They go in reverse, the engine first, while the platform and
// directory still stand.
class SpriteRendererTest : public ::testing::Test {
 protected:
  SpriteRendererTest() {
    platform.platform().resources->SetContentRoot(dir.path());
    // A picture remembered from an earlier test, found or missing, would otherwise change what
    // this one loads and logs.
    Sprites::ClearCache();
  }
  ~SpriteRendererTest() override { Sprites::ClearCache(); }
  testing::TempDir dir;
  ScopedHeadlessPlatform platform;
  Engine engine;
};

TEST_F(SpriteRendererTest, PictureSizeInPixelsIsItsWorldSize) {
  // The sprite is asked for without the extension that the file has on disk. A bare header is
  // enough because only the size is checked.
  dir.Write("Common/Images/star1.png", PngHeader(120, 80));
  auto* o = engine.CreateObject("Star");
  o->transform().SetPosition({10, 20, 0});
  o->transform().SetLocalScale({2, 1, 1});
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSprite("Common/Images/star1");
  ASSERT_TRUE(r->sprite());
  EXPECT_FALSE(r->showsPlaceholder());
  EXPECT_EQ(r->drawSize(), (Vector2{120, 80}));
  // The bounds include the object's scale, 120 x 2 = 240 wide, while drawSize() above stays at the
  // picture's own 120.
  Bounds b = r->bounds();
  EXPECT_NEAR(b.center.x, 10, 1e-3);
  EXPECT_NEAR(b.size().x, 240, 1e-3);
  EXPECT_NEAR(b.size().y, 80, 1e-3);
  // A quarter turn lays the 80 high side along x, so the box has to follow the rotation.
  o->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_NEAR(r->bounds().size().x, 80, 1e-2);
}

TEST_F(SpriteRendererTest, MissingPictureIsLoggedOnceAndKeepsTheSceneSize) {
  test::LogCapture log;
  auto* a = engine.CreateObject("A")->AddComponent<SpriteRenderer>();
  // With no picture to give a size, this one is what drawSize() and the bounds fall back on.
  a->size = {300, 200};
  a->SetSprite("Level13/Images/snowflake");
  auto* b = engine.CreateObject("B")->AddComponent<SpriteRenderer>();
  b->SetSprite("Level13/Images/snowflake");
  EXPECT_TRUE(a->showsPlaceholder());
  EXPECT_EQ(a->spritePath(), "Level13/Images/snowflake");
  EXPECT_EQ(a->drawSize(), (Vector2{300, 200}));
  EXPECT_NEAR(a->bounds().size().x, 300, 1e-3);
  // Two renderers asked for the same missing path, so the failure is remembered per picture and
  // not per renderer.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.Contains("Level13/Images/snowflake"));
}

TEST_F(SpriteRendererTest, UnreadablePictureIsAPlaceholderToo) {
  test::LogCapture log;
  // The file exists but does not parse, which gives a different message from a missing one.
  dir.Write("Misc/fadeScreen.png", "not a picture");
  auto* r = engine.CreateObject("Fade")->AddComponent<SpriteRenderer>();
  r->SetSprite("Misc/fadeScreen");
  EXPECT_TRUE(r->showsPlaceholder());
  EXPECT_TRUE(log.Contains("could not be read"));
}

TEST(ImageSizeTest, ReadsPngAndJpegHeadersAndRejectsTruncatedOnes) {
  std::string png = PngHeader(2048, 1536);
  auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  auto p = ReadImageSize(bytes(png));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->width, 2048);
  EXPECT_EQ(p->height, 1536);
  // The width fills bytes 16 to 19 and the height 20 to 23, so cutting at 20 leaves a width
  // without a height.
  EXPECT_FALSE(ReadImageSize(bytes(png.substr(0, 20))));
  // SOI, an APP0 segment to skip, then a baseline frame of 300 x 200.
  std::string jpg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x00\xC8\x01\x2C", 17);
  // The frame stores height before width: 00 C8 is 200 and 01 2C is 300. The APP0 length of 4
  // counts its own two bytes, so two more are skipped to reach the frame.
  auto j = ReadImageSize(bytes(jpg));
  ASSERT_TRUE(j);
  EXPECT_EQ(j->width, 300);
  EXPECT_EQ(j->height, 200);
  // Twelve bytes end just after the frame's length field, before either dimension.
  EXPECT_FALSE(ReadImageSize(bytes(jpg.substr(0, 12))));
  EXPECT_FALSE(ReadImageSize(bytes("GIF89a")));
}

TEST(RendererTest, OpacityIsKeptApartFromTheTint) {
  Engine engine;
  auto* o = engine.CreateObject("Dim");
  SpriteRenderer* s = o->AddComponent<SpriteRenderer>();
  MeshRenderer* m = engine.CreateObject("Mesh")->AddComponent<MeshRenderer>();
  // Both kinds are driven through the base class, so they must obey the same rules.
  for (Renderer* r : {static_cast<Renderer*>(s), static_cast<Renderer*>(m)}) {
    r->SetColor({1, 1, 1, 0.5f});
    r->SetOpacity(0);
    EXPECT_EQ(r->color(), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(r->drawColor().a, 0.0f);
    r->SetOpacity(1.5f);  // clamped
    EXPECT_EQ(r->opacity(), 1.0f);
    // The drawn alpha is the tint's times the opacity: 0.5 x 1 here, and 0.5 x 0 = 0 above.
    EXPECT_FLOAT_EQ(r->drawColor().a, 0.5f);
    // A material colour change is an opacity change.
    r->material().SetColor({1, 1, 1, 0.25f});
    EXPECT_FLOAT_EQ(r->opacity(), 0.25f);
    EXPECT_EQ(r->color().a, 0.5f);
  }
  // Tintable is reachable as an interface.
  EXPECT_EQ(o->GetComponent<Tintable>(), static_cast<Tintable*>(s));
}

TEST(RendererTest, MaterialIsPerInstanceAndSurvivesCopies) {
  Engine engine;
  auto* o = engine.CreateObject("A");
  auto* r = o->AddComponent<MeshRenderer>();
  r->material().SetFloat("_Radius", 3);
  auto* copy = engine.Instantiate(o)->GetComponent<MeshRenderer>();
  // The copy is changed after it was made; a shared material would turn the original's 3 into 7.
  copy->material().SetFloat("_Radius", 7);
  EXPECT_EQ(r->material().GetFloat("_Radius"), 3);
  EXPECT_EQ(copy->material().GetFloat("_Radius"), 7);
  // An unset float reads as 0, so the value alone can't tell unset from zero.
  EXPECT_EQ(r->material().GetFloat("_Unset"), 0);
  EXPECT_FALSE(r->material().HasVector("_Unset"));
}

// The main colour is set by name or as the main colour, and every copy and
// move keeps its own: setting one never shows in another, nor in a moved-from
// material that is used again.
TEST(RendererTest, MainColourStaysWithItsOwnMaterial) {
  const Color red(1, 0, 0, 1), blue(0, 0, 1, 0.5f), green(0, 1, 0, 1);
  Material byName;
  EXPECT_EQ(byName.color(), Color::white());
  byName.SetColor(Material::kColor, red);
  EXPECT_EQ(byName.color(), red);
  byName.SetColor(blue);
  EXPECT_EQ(byName.GetColor(Material::kColor), blue);

  // Copy construction and copy assignment are separate paths, so each gets a colour of its own to
  // show up any sharing.
  Material copy(byName);
  Material assigned;
  assigned = byName;
  copy.SetColor(green);
  assigned.SetColor(red);
  EXPECT_EQ(byName.color(), blue);
  EXPECT_EQ(copy.GetColor(Material::kColor), green);
  EXPECT_EQ(assigned.GetColor(Material::kColor), red);

  Material moved(std::move(copy));
  EXPECT_EQ(moved.color(), green);
  copy = Material();  // NOLINT(bugprone-use-after-move): a moved-from material is used again
  copy.SetColor(red);
  EXPECT_EQ(moved.color(), green);
  EXPECT_EQ(copy.color(), red);
  Material target;
  target.SetColor(green);
  target = std::move(moved);
  // Unlike the copy above, this one is coloured straight after the move, without a fresh material
  // assigned first.
  moved.SetColor(blue);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(target.color(), green);
  EXPECT_EQ(moved.color(), blue);
  // The target had its own main colour before the move replaced it, and must end with one entry,
  // not two.
  EXPECT_EQ(target.colors().size(), 1u);
}

// One row of the table: the second hole's radius and stretch, a point to look at, and the
// overlay's alpha expected there.
struct HoleCase {
  const char* what;
  float radius, scaleX, scaleY;
  Vector2 point;
  float alpha;
};

class HoleOverlayTest : public ::testing::TestWithParam<HoleCase> {};

TEST_P(HoleOverlayTest, AlphaAtAPoint) {
  auto c = GetParam();
  Material m = HoleOverlay::Create({0, 0, 0, 0.8f});
  // The centre is fixed, and the table writes its points as offsets from this 60, 290.
  m.SetVector(HoleOverlay::kCenter2, Vector4(Vector3{60, 290, 0}));
  m.SetFloat(HoleOverlay::kRadius2, c.radius);
  // Reads the vector first so that only x and y change and the other two components keep their
  // defaults.
  Vector4 scale = m.GetVector(HoleOverlay::kScale2);
  scale.x = c.scaleX;
  scale.y = c.scaleY;
  m.SetVector(HoleOverlay::kScale2, scale);
  EXPECT_FLOAT_EQ(HoleOverlay::AlphaAt(m, c.point), c.alpha) << c.what;
}

// The stretched hole reaches 150 x 1.5 = 225 along x and 150 x 2.6 = 390 along y, so the points
// sit 5 either side of each edge. The corner point is within 150 on each axis but about 170 from
// the centre, which tells a circle from a square. Inside a hole the alpha is 0, elsewhere the
// overlay's 0.8.
INSTANTIATE_TEST_SUITE_P(
    Holes, HoleOverlayTest,
    ::testing::Values(HoleCase{"radius 0 is no hole", 0, 1, 1, {60, 290}, 0.8f},
                      HoleCase{"centre of a hole", 150, 1, 1, {60, 290}, 0},
                      HoleCase{"inside the stretched x", 150, 1.5f, 2.6f, {60 + 220, 290}, 0},
                      HoleCase{"past the stretched x", 150, 1.5f, 2.6f, {60 + 230, 290}, 0.8f},
                      HoleCase{"inside the stretched y", 150, 1.5f, 2.6f, {60, 290 - 385}, 0},
                      HoleCase{"past the stretched y", 150, 1.5f, 2.6f, {60, 290 + 395}, 0.8f},
                      HoleCase{
                          "corner outside the ellipse", 150, 1, 1, {60 + 120, 290 + 120}, 0.8f},
                      HoleCase{"zero scale is no hole", 150, 0, 1, {60, 290}, 0.8f}),
    test::NamedBy(&HoleCase::what));

TEST(HoleOverlayDefaultsTest, StartsWithoutHolesAndUnstretched) {
  Material m = HoleOverlay::Create();
  EXPECT_EQ(m.GetFloat(HoleOverlay::kRadius), 0);
  EXPECT_EQ(m.GetFloat(HoleOverlay::kRadius2), 0);
  EXPECT_EQ(m.GetVector(HoleOverlay::kScale), (Vector4{1, 1, 1, 1}));
  // With radius 0 even the centre itself doesn't count as inside.
  EXPECT_FALSE(HoleOverlay::InHole(m, {0, 0}));
  // Hole 1 alone opens at its centre.
  m.SetFloat(HoleOverlay::kRadius, 10);
  EXPECT_TRUE(HoleOverlay::InHole(m, {0, 0}));
}

TEST(TextMeshTest, AddsItsMeshRendererAndSizesItsBounds) {
  Engine engine;
  auto* o = engine.CreateObject("Lalala");
  auto* t = o->AddComponent<TextMesh>();
  auto* r = o->GetComponent<MeshRenderer>();
  // Nothing here adds a MeshRenderer by hand; adding the TextMesh brings it along.
  ASSERT_TRUE(r);
  t->fontSize = 40;
  t->SetText("ла-ла\nла");  // five code points on the longest line
  // Each code point counts as half the font size, 5 x 20 = 100, and each line as the full size, 2
  // x 40 = 80. Cyrillic letters take two bytes in UTF-8, so counting bytes would give 9 for the
  // first line and a width of 180.
  EXPECT_EQ(t->EstimatedSize(), (Vector2{100, 80}));
  EXPECT_NEAR(r->bounds().size().x, 100, 1e-3);
  EXPECT_NEAR(r->bounds().center.x, 0, 1e-3);
}

}  // namespace
}  // namespace pb
