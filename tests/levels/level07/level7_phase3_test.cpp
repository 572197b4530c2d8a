/*
 * Steps a fresh hint schedule through 200 seconds, fifteen polls a second, and checks when each of
 * the four word hints starts, then checks how far a picture rises for the keyboard. Each schedule
 * case gives the times at which words are typed; the test turns them into four flags per poll and
 * notes the time of each hint that comes back. The lift functions are called without an object, so
 * they need no scene.
 */
#include <gtest/gtest.h>

#include <array>

#include "levels/level07/level7_hint_schedule.h"
#include "levels/level07/level7_keyboard_lift.h"
#include "tests/support/case_names.h"

namespace pb {
namespace {

// Negative on purpose: a word counts as typed when lockedAt is at least 0, so second 0 stays a
// usable time.
constexpr float kNever = -1;

// When each word is typed right and when each hint should start, in
// seconds into the phase (saucepan, molecule, lili, sheep).
struct HintCase {
  const char* what;
  std::array<float, 4> lockedAt;
  std::array<float, 4> hintAt;
};

class Level7HintScheduleTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(Level7HintScheduleTest, StartsEachHintInItsPoll) {
  const HintCase c = GetParam();
  Level7HintSchedule schedule;
  std::array<float, 4> started{kNever, kNever, kNever, kNever};
  constexpr float kPoll = 1.0f / 15;
  for (int i = 0; i * kPoll < 200; ++i) {
    const float t = float(i) * kPoll;
    auto by = [&](int k) { return c.lockedAt[size_t(k)] >= 0 && t >= c.lockedAt[size_t(k)]; };
    const Level7Hint hint = schedule.Poll(t, {by(0), by(1), by(2), by(3)});
    if (hint == Level7Hint::None) continue;
    // None was skipped above, so hints count from 1 in the order of the arrays: value 1 goes to
    // started[0].
    const size_t k = size_t(hint) - 1;
    EXPECT_EQ(started[k], kNever) << c.what << ": hint " << k << " twice";
    started[k] = t;
  }
  // The tolerance of 0.1 is wider than one poll step (about 0.067), so a hint that comes one poll
  // late through float rounding still passes.
  for (size_t k = 0; k < 4; ++k) {
    if (c.hintAt[k] == kNever)
      EXPECT_EQ(started[k], kNever) << c.what << ": hint " << k;
    else
      EXPECT_NEAR(started[k], c.hintAt[k], 0.1f) << c.what << ": hint " << k;
  }
}

// The molecule typed at 5, with the saucepan still open, keeps its hint at 64, while typing all
// four words at 5 to 8 leaves no hint.
INSTANTIATE_TEST_SUITE_P(
    Cases, Level7HintScheduleTest,
    ::testing::Values(
        HintCase{"nothing typed", {kNever, kNever, kNever, kNever}, {20, 64, 118, 172}},
        // Its hint already set its flag at 20: the late word adds nothing.
        HintCase{"saucepan at 31 after its hint", {31, kNever, kNever, kNever},
                 {20, 64, 118, 172}},
        HintCase{"all four typed early", {5, 6, 7, 8}, {kNever, kNever, kNever, kNever}},
        HintCase{"saucepan at 10 only cancels its own",
                 {10, kNever, kNever, kNever}, {kNever, 64, 118, 172}},
        HintCase{"sheep typed never gets its hint", {kNever, kNever, kNever, 100},
                 {20, 64, 118, kNever}},
        HintCase{"molecule before the saucepan keeps its hint",
                 {kNever, 5, kNever, kNever}, {20, 64, 118, 172}}),
    test::NamedBy(&HintCase::what));

struct LiftCase {
  const char* what;
  float bubbleY;
  float lift;
};

class Level7KeyboardLiftTest : public ::testing::TestWithParam<LiftCase> {};

TEST_P(Level7KeyboardLiftTest, LiftsThePictureAboveTheKeyboard) {
  EXPECT_EQ(Level7KeyboardLift::ForPicture(GetParam().bubbleY), GetParam().lift);
}

// The expected lift is 502 minus the bubble's y, held at zero: -300 gives 802, 501 gives 1, and
// 700 gives 0.
INSTANTIATE_TEST_SUITE_P(Bubbles, Level7KeyboardLiftTest,
                         ::testing::Values(LiftCase{"low bubble", -300, 802},
                                           LiftCase{"at the origin", 0, 502},
                                           LiftCase{"just under the line", 501, 1},
                                           LiftCase{"high bubble stays", 700, 0}),
                         test::NamedBy(&LiftCase::what));

TEST(Level7KeyboardLiftMachineTest, MachineWordsLiftHalfTheScreen) {
  EXPECT_EQ(Level7KeyboardLift::ForMachine(), 768);
}

}  // namespace
}  // namespace pb
