/*
 * Pins how recorded events are written as JSON lines and how event patterns match them. Each test
 * builds its events in memory and compares the result with literals, so a changed number format or
 * escape shows up here. No runner or file is involved.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/runner/event_log.h"

namespace pb::runner {
namespace {

// Event files are compared line by line across builds: a line's form must
// not move, whatever builds it.
TEST(EventLogTest, JsonLinesKeepTheirForm) {
  struct Case {
    RecordedEvent event;
    std::string line;
  };
  // Time is rounded to four decimals, 1.23456 to 1.2346, while other doubles keep six significant
  // digits, so 123456789.0 becomes 1.23457e+08. Quotes, backslashes and control characters are
  // escaped; Cyrillic stays as UTF-8.
  const Case cases[] = {
      {{0, 0, "start", {}}, R"({"t":0.0000,"frame":0,"event":"start"})"},
      {{1.23456, 74, "tap", {{"x", 12.5}, {"n", 3}, {"ok", true}, {"no", false}}},
       R"({"t":1.2346,"frame":74,"event":"tap","x":12.5,"n":3,"ok":true,"no":false})"},
      {{2, -1, "num",
        {{"tiny", 1e-7}, {"big", 123456789.0}, {"third", 1.0 / 3}, {"neg", -0.0}, {"i", -42}}},
       R"({"t":2.0000,"frame":-1,"event":"num","tiny":1e-07,"big":1.23457e+08,)"
       R"("third":0.333333,"neg":-0,"i":-42})"},
      {{3, 5, "say \"hi\"", {{"k\\ey", "a\"b\\c\nd\re\tf\x01g"}, {"bg", "Бабо"}}},
       R"({"t":3.0000,"frame":5,"event":"say \"hi\"","k\\ey":"a\"b\\c\nd\re\tf\u0001g",)"
       R"("bg":"Бабо"})"},
      {{4, 6, "odd", {{"inf", std::numeric_limits<double>::infinity()}, {"empty", ""}}},
       R"({"t":4.0000,"frame":6,"event":"odd","inf":inf,"empty":""})"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToJsonLine(c.event), c.line);
}

TEST(EventLogTest, NumbersMatchAsTheyAreWritten) {
  RecordedEvent e{0, 0, "drag", {{"dx", 150.25}, {"n", 7}, {"on", true}}};
  auto pattern = [](std::string anyValue, std::vector<EventPattern::Field> fields) {
    EventPattern p;
    p.event = "drag";
    p.anyValue = std::move(anyValue);
    p.fields = std::move(fields);
    return p;
  };
  EXPECT_TRUE(Matches(e, pattern("", {{"dx", "150.25", false}})));
  EXPECT_TRUE(Matches(e, pattern("", {{"n", "7", false}, {"on", "true", false}})));
  // Values compare as text: 150.250 is the same number but not what the line says.
  EXPECT_FALSE(Matches(e, pattern("", {{"dx", "150.250", false}})));
  EXPECT_TRUE(Matches(e, pattern("7", {})));
}

}  // namespace
}  // namespace pb::runner
