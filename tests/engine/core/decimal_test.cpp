/*
 * Checks that decimal numbers keep their digits through parsing, arithmetic, comparison and
 * printing, and that bad input throws.
 */
#include "engine/core/decimal.h"

#include <gtest/gtest.h>

namespace pb {
namespace {

TEST(DecimalTest, KeepsDecimalDigitsExactly) {
  const Decimal pi = Decimal::Parse("3.14159274101257");
  EXPECT_EQ(pi.ToString(), "3.14159274101257");
  EXPECT_EQ(Decimal::FromDouble(3.14159274101257), pi);  // 15 significant digits
  EXPECT_EQ((Decimal::Parse("0.1") + Decimal::Parse("0.2")).ToString(), "0.3");
  EXPECT_EQ((Decimal(-60) + Decimal(-3)).ToString(), "-63");
  EXPECT_EQ((pi + pi).ToString(), "6.28318548202514");
  // The exact product ends in 4547120; the text drops the last zero.
  EXPECT_EQ((Decimal::Parse("-2.5") * Decimal::Parse("57.2957801818848")).ToString(),
            "-143.239450454712");
  EXPECT_EQ((Decimal(1) / Decimal(3)).ToString(), "0.3333333333333333333333333333");
  EXPECT_EQ((Decimal(-1) / Decimal(8)).ToString(), "-0.125");
  // These differ in the last place alone; compared as doubles, both would round to -60.
  EXPECT_LT(Decimal(-60), Decimal::Parse("-59.9999999999999999999999999999"));
  EXPECT_NEAR(Decimal::Parse("-12.75").ToDouble(), -12.75, 1e-12);
  EXPECT_THROW(Decimal::Parse("12a"), std::invalid_argument);
  EXPECT_THROW(Decimal(1) / Decimal(0), std::domain_error);
}

}  // namespace
}  // namespace pb
