#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace pb::test {

// A parameterised case's name from free text: every run of characters other
// than ASCII letters and digits becomes one '_' ("radius 0 is no hole" ->
// "radius_0_is_no_hole"), so ctest names stay readable and stable.
inline std::string CaseName(std::string_view text) {
  std::string out;
  for (char ch : text) {
    bool word = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (word) {
      out += ch;
    } else if (!out.empty() && out.back() != '_') {
      out += '_';
    }
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out.empty() ? "unnamed" : out;
}

// Joins the parts of a name: CaseNameOf("OutExpo", "at", 0.5f) -> "OutExpo_at_0_5".
template <class... Parts>
std::string CaseNameOf(const Parts&... parts) {
  std::ostringstream text;
  ((text << parts << ' '), ...);
  return CaseName(text.str());
}

// Names each case by one of its fields:
//   INSTANTIATE_TEST_SUITE_P(Holes, HoleTest, ValuesIn(kCases), test::NamedBy(&HoleCase::what));
template <class Case, class Field>
auto NamedBy(Field Case::*field) {
  return [field](const ::testing::TestParamInfo<Case>& info) { return CaseName(info.param.*field); };
}

}  // namespace pb::test
