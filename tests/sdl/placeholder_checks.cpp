/*
 * Checks how FitPlaceholderLabel breaks a label into at most maxLines lines of perLine letters,
 * one table row per test.
 */
#include "engine/backend/sdl/placeholder.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace pb {
namespace {

struct LabelCase {
  const char* name;
  const char* label;
  int perLine, maxLines;
  const char* fitted;
};

// The ellipsis counts as one letter of the line: "Fghij" fills all five, so it gives up its "j" to
// become "Fghi…". At a break a space is dropped but "_" and "-" stay with the word before them, so
// "night sky_" would need ten letters where nine fit.
const LabelCase kLabels[] = {
    {"fits on one line", "Shelf", 20, 3, "Shelf"},
    {"camel case breaks between words", "TutorialArrowBackground", 10, 3,
     "Tutorial\nArrow\nBackground"},
    {"short words share a line", "ToyBoxLid", 10, 2, "ToyBoxLid"},
    {"spaces and separators", "night sky_far-left/a", 9, 4, "night\nsky_far-\nleft/a"},
    {"too many lines end in an ellipsis", "OneTwoThreeFourFive", 5, 2, "One\nTwo\xE2\x80\xA6"},
    {"a word longer than a line is shortened", "Supercalifragilistic", 6, 2, "Super\xE2\x80\xA6"},
    {"a full last line makes room for the ellipsis", "AbcdeFghijKlmno", 5, 2,
     "Abcde\nFghi\xE2\x80\xA6"},
    {"line breaks of the label stay", "ladybird\nno_blinking_talking", 12, 3,
     "ladybird\nno_blinking_\ntalking"},
    {"Cyrillic counts letters not bytes", "Лубка", 5, 1, "Лубка"},
    {"no room at all", "Shelf", 0, 3, ""},
};

class PlaceholderLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PlaceholderLabelTest, BreaksAtWordsAndShortensToFit) {
  const LabelCase& c = GetParam();
  EXPECT_EQ(FitPlaceholderLabel(c.label, c.perLine, c.maxLines), c.fitted);
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, and the
// descriptions contain spaces, hence the conversion.
INSTANTIATE_TEST_SUITE_P(Labels, PlaceholderLabelTest, ::testing::ValuesIn(kLabels),
                         [](const auto& info) { return test::CaseName(info.param.name); });

}  // namespace
}  // namespace pb
