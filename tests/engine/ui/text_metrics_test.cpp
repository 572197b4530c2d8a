/*
 * Pins down how text is measured and how masks clip. A table drives the fixed metrics through
 * wrapping cases and checks the line count and the height that follows from it. The Text test then
 * reaches the same kind of numbers through a component's font size and rect width. The mask test
 * asks for the clip of a nested object while masks above it are added and switched off.
 */
#include "engine/ui/text_metrics.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/platform.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

struct WrapCase {
  const char* name;
  const char* text;
  float width;  // at size 20: 10 units a code point
  int lines;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure instead
// of raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class FixedTextMetricsWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(FixedTextMetricsWrap, WrapsAtSpacesBreaksAndInsideLongWords) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(FixedTextMetrics::LineCount(c.text, 20, c.width), c.lines);
  // A line is 1.25 times the font size high, 25 at size 20, and empty text has no height at all.
  EXPECT_FLOAT_EQ(FixedTextMetrics().PreferredHeight(c.text, "", 20, c.width), c.lines * 25.0f);
}

// At ten units a code point "abcde fghi" is exactly 100 wide and fits, while one letter more
// wraps. The 25 letters of the long word split into 10 + 10 + 5, the empty line between two breaks
// counts, and width 0 turns wrapping off.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedTextMetricsWrap,
    ::testing::Values(WrapCase{"Empty", "", 100, 0}, WrapCase{"FitsExactly", "abcde fghi", 100, 1},
                      WrapCase{"OneOver", "abcde fghij", 100, 2},
                      WrapCase{"LineBreaks", "ab\ncd\n\nef", 100, 4},
                      WrapCase{"LongWordBroken", "abcdefghijklmnopqrstuvwxy", 100, 3},
                      // Cyrillic counts code points, not bytes.
                      WrapCase{"CyrillicByCodePoint", "Любка Бабата", 120, 1},
                      WrapCase{"NoWidthNoWrap", "a long line of words", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextPreferredHeight, UsesTheRectWidthAndTheFontSize) {
  ScopedHeadlessPlatform platform;
  Engine engine;
  auto* text = engine.CreateObject("Title")->AddComponent<Text>();
  text->fontSize = 60;  // 30 units a code point
  text->rectTransform()->SetSize({355, 10});
  text->text = "Developed by someone";  // 11 code points a line at most
  // Wraps as "Developed" and "by someone", since "Developed by" would need 12 * 30 = 360 of the
  // 355 units. All 20 code points need 600, so a width of 1000 takes one line of 60 * 1.25 = 75.
  EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * 75.0f);
  EXPECT_FLOAT_EQ(text->PreferredHeight(1000), 75.0f);
}

TEST(RectMaskTest, ClipsTheSubtreeToTheOverlapOfItsMasks) {
  Engine engine;
  GameObject* window = engine.CreateObject("Window");
  window->transform().SetPosition({100, 0, 0});
  window->AddComponent<RectTransform>()->SetSize({400, 600});
  GameObject* holder = engine.CreateObject("Holder", window);
  holder->AddComponent<RectTransform>()->SetSize({300, 3000});
  GameObject* line = engine.CreateObject("Line", holder);
  EXPECT_FALSE(RectMask::WorldClipOf(*line));

  auto* mask = window->AddComponent<RectMask>();
  auto clip = RectMask::WorldClipOf(*line);
  ASSERT_TRUE(clip);
  // The window is 400 wide about x = 100, so it spans -100 to 300; the clip's x and y are its
  // lower left corner in world units.
  EXPECT_FLOAT_EQ(clip->x, -100);
  EXPECT_FLOAT_EQ(clip->y, -300);
  EXPECT_FLOAT_EQ(clip->width, 400);
  EXPECT_FLOAT_EQ(clip->height, 600);

  holder->AddComponent<RectMask>();  // narrower: the overlap
  clip = RectMask::WorldClipOf(*line);
  EXPECT_FLOAT_EQ(clip->width, 300);
  EXPECT_FLOAT_EQ(clip->height, 600);

  // A disabled mask no longer narrows the clip, which leaves the holder's own height.
  mask->SetEnabled(false);
  EXPECT_FLOAT_EQ(RectMask::WorldClipOf(*line)->height, 3000);
}

}  // namespace
}  // namespace pb
