/*
 * Checks the JSON reader on a valid document, on malformed text and on extreme nesting.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <string>

namespace pb {
namespace {

TEST(Json, ReadsADocumentWithEveryKindOfValue) {
  auto doc = Json::Parse(
      R"({"a": 1.5, "b": [true, false, null], "c": {"d": "x\"y\\z\n"}, "e": -2e2,
          "u": "\u0431\ud83d\ude00"})");
  ASSERT_TRUE(doc);
  EXPECT_EQ((*doc)["a"].AsFloat(), 1.5f);
  EXPECT_EQ((*doc)["b"].size(), 3u);
  EXPECT_TRUE((*doc)["b"][0].AsBool());
  EXPECT_TRUE((*doc)["b"][2].isNull());
  EXPECT_EQ((*doc)["c"]["d"].AsString(), "x\"y\\z\n");
  EXPECT_EQ((*doc)["e"].AsInt(), -200);
  EXPECT_EQ((*doc)["u"].AsString(), "\xD0\xB1\xF0\x9F\x98\x80");
  // Reads of what is not there give the fallback.
  EXPECT_EQ((*doc)["missing"]["deeper"][3].AsFloat(7), 7);
  EXPECT_EQ((*doc)["a"].AsString("none"), "none");
}

TEST(Json, RejectsBadInputWithWhereAndWhy) {
  // Among these are a leading zero, half a surrogate pair, a number beyond the range of double and
  // a bare line break inside a string.
  for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "01", "1.", "\"abc", "\"\\x\"", "tru",
                          "{} x", "\"\\ud800\"", "1e999", "\"a\nb\""}) {
    JsonError error;
    EXPECT_FALSE(Json::Parse(bad, &error)) << bad;
    EXPECT_FALSE(error.message.empty()) << bad;
  }
  JsonError error;
  EXPECT_FALSE(Json::Parse("{\n  \"a\": ?\n}", &error));
  EXPECT_EQ(error.line, 2u);
  // Both counts start at 1: two spaces, three characters of key, a colon and a space put the
  // question mark in column 8.
  EXPECT_EQ(error.column, 8u);
}

TEST(Json, RefusesNestingDeepEnoughToExhaustTheStack) {
  std::string deep(100000, '[');
  EXPECT_FALSE(Json::Parse(deep));
  std::string ok = std::string(50, '[') + std::string(50, ']');
  EXPECT_TRUE(Json::Parse(ok));
}

}  // namespace
}  // namespace pb
