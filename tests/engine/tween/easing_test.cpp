/*
 * Checks easing curves two ways. A table of ease, input and expected output feeds one
 * parameterised test that evaluates each row, and a plain test turns names into eases and back.
 * The expected numbers come from the curves' formulas, so a row fails when a curve's shape
 * changes.
 */
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/case_names.h"

namespace pb {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EasingValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingValues, MatchTheStandardCurves) {
  const EaseCase& c = GetParam();
  // The tolerance absorbs float rounding in curves with roots, powers or sines. InExpo at 0.5 is
  // 2^(10 * 0.5 - 10) = 2^-5 = 0.03125, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
  EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease) << " at " << c.t;
}

// Each case is named from its ease and its t, and names within a suite must be unique, so a new
// row needs a pair not yet listed.
INSTANTIATE_TEST_SUITE_P(
    Families, EasingValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
        EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
        EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
        EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
        EaseCase{Ease::InQuart, 0.5f, 0.0625f}, EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
        EaseCase{Ease::InOutQuart, 0.75f, 0.96875f}, EaseCase{Ease::InQuint, 0.5f, 0.03125f},
        EaseCase{Ease::OutQuint, 0.5f, 0.96875f}, EaseCase{Ease::InOutQuint, 0.25f, 0.015625f},
        EaseCase{Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
        EaseCase{Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        EaseCase{Ease::InOutSine, 0.5f, 0.5f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f},
        EaseCase{Ease::OutExpo, 0.1f, 0.5f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
        EaseCase{Ease::InOutExpo, 0.25f, 0.015625f}, EaseCase{Ease::InCirc, 0.6f, 0.2f},
        EaseCase{Ease::OutCirc, 0.4f, 0.8f}, EaseCase{Ease::InOutCirc, 0.5f, 0.5f},
        EaseCase{Ease::OutBounce, 0.2f, 0.3025f}, EaseCase{Ease::OutBounce, 1.0f, 1.0f},
        EaseCase{Ease::InBounce, 0.8f, 0.6975f}, EaseCase{Ease::InOutBounce, 0.5f, 0.5f},
        EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.5f, 0.5f}, EaseCase{Ease::InElastic, 0.0f, 0.0f},
        EaseCase{Ease::InElastic, 1.0f, 1.0f}, EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
        EaseCase{Ease::InOutElastic, 0.5f, 0.5f}, EaseCase{Ease::Spring, 0.0f, 0.0f},
        EaseCase{Ease::Spring, 1.0f, 1.0f}),
    [](const auto& info) { return test::CaseNameOf(EaseName(info.param.ease), "at", info.param.t); });

TEST(EasingNames, ReadByNameWhateverTheCaseAndRejectUnknownNames) {
  EXPECT_EQ(EaseFromName("easeInOutSine"), Ease::InOutSine);
  EXPECT_EQ(EaseFromName("EASEOUTEXPO"), Ease::OutExpo);
  EXPECT_EQ(EaseFromName("linear"), Ease::Linear);
  EXPECT_EQ(EaseFromName("punch"), std::nullopt);
  // The round trip runs over the numeric values from 0 up to and including InOutElastic; an
  // enumerator numbered above that is not visited.
  for (int i = 0; i <= int(Ease::InOutElastic); ++i)
    EXPECT_EQ(EaseFromName(EaseName(Ease(i))), Ease(i));
  EXPECT_EQ(kDefaultEase, Ease::OutExpo);
}

}  // namespace
}  // namespace pb
