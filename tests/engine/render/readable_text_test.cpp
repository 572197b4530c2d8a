#include "engine/render/readable_text.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace pb {
namespace {

struct ReadableCase {
  const char* name;
  Vector3 scale;
  float degrees;
  // Whether the letters must be turned back on each axis.
  bool turnX, turnY;
};

const ReadableCase kCases[] = {
    {"upright", {1, 1, 1}, 0, false, false},
    {"mirrored like a fly facing left", {-1, 1, 1}, 0, true, false},
    {"turned over", {0.7f, -1, 1}, 0, false, true},
    {"mirrored and turned over", {-1.75f, -1.9f, 1}, 0, true, true},
    {"tilted but upright", {2, 2, 1}, 30, false, false},
};

class ReadableTextTest : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableTextTest, KeepsTheBoxAndTurnsOnlyTheLetters) {
  const ReadableCase& c = GetParam();
  const Matrix4 m = Matrix4::TRS({300, -40, 0}, Quaternion::Euler({0, 0, c.degrees}), c.scale);
  const Vector2 lo{-240, -100}, hi{260, 100};
  const Matrix4 r = ReadableTextMatrix(m, (lo + hi) / 2);

  // Each corner of the box lands on a corner of the same world box.
  const Vector2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  for (Vector2 corner : corners) {
    Vector3 drawn = r.MultiplyPoint(Vector3(corner));
    bool found = false;
    for (Vector2 other : corners) {
      Vector3 laidOut = m.MultiplyPoint(Vector3(other));
      found |= (drawn - laidOut).magnitude() < 1e-3f;
    }
    EXPECT_TRUE(found) << corner.x << "," << corner.y;
  }
  // The letters run right and up on screen.
  EXPECT_GT(r.MultiplyVector({1, 0, 0}).x, 0);
  EXPECT_GT(r.MultiplyVector({0, 1, 0}).y, 0);
  // The local axes turned are the reversed ones, no others.
  EXPECT_EQ(r.MultiplyVector({1, 0, 0}).x * m.MultiplyVector({1, 0, 0}).x < 0, c.turnX);
  EXPECT_EQ(r.MultiplyVector({0, 1, 0}).y * m.MultiplyVector({0, 1, 0}).y < 0, c.turnY);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadableTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return test::CaseName(info.param.name); });

}  // namespace
}  // namespace pb
