/*
 * Checks the curve maths behind the hinting arrow, then the arrow built on it. The curve tests
 * compare the class's own lengths with a brute-force sum of chords, on shapes that include
 * straight, folded and single-point curves. The arrow tests put an arrow on an object of a
 * headless engine, set its start and end, and read the pieces from segments() straight away.
 * Engine time is run where a fade or a delayed callback matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/ui/fast_bezier.h"
#include "framework/ui/hinting_arrow.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

using FastBezier::Bezier2;
using FastBezier::Bezier3;

// An independent length: many chords in double precision.
double NumericLength(const Bezier2& c) {
  // The quadratic in Bernstein form, worked out in doubles here so that it shares no arithmetic
  // with the class under test.
  auto p = [&](double t) {
    double u = 1 - t;
    return std::pair{u * u * c.A.x + 2 * t * u * c.B.x + t * t * c.C.x,
                     u * u * c.A.y + 2 * t * u * c.B.y + t * t * c.C.y};
  };
  double sum = 0;
  auto prev = p(0);
  for (int i = 1; i <= 100000; ++i) {
    auto next = p(i / 100000.0);
    sum += std::hypot(next.first - prev.first, next.second - prev.second);
    prev = next;
  }
  return sum;
}

struct CurveCase {
  const char* name;
  Bezier2 curve;
};

TEST(FastBezierTest, LengthsAgreeWithNumericLength) {
  // The folded and collapsed shapes are the hard ones. endsMeet runs from x = 10 out to 60 and
  // back, since x = 10 + 200t(1 - t), so its length is 100 although its ends are 0 apart.
  const CurveCase cases[] = {
      {"bowed", {{0, 0, 0}, {200, 133.333f, 0}, {400, 0, 0}}},
      {"straight", {{0, 0, 0}, {50, 50, 0}, {100, 100, 0}}},
      {"controlOnStart", {{0, 0, 0}, {0, 0, 0}, {300, 0, 0}}},
      {"controlOnEnd", {{0, 0, 0}, {300, 40, 0}, {300, 40, 0}}},
      {"endsMeet", {{10, 10, 0}, {110, 10, 0}, {10, 10, 0}}},
      {"long", {{-5000, 0, 0}, {0, 3000, 0}, {5000, 0, 0}}},
      {"point", {{7, 7, 0}, {7, 7, 0}, {7, 7, 0}}},
  };
  for (const auto& c : cases) {
    double expected = NumericLength(c.curve);
    // Relative for long curves, with a floor for the zero-length one: a length of 500 allows 0.51,
    // a length of 0 allows 0.01.
    double tolerance = 1e-3 * expected + 0.01;
    float exact = c.curve.Length();
    float summed = c.curve.InterpolatedLength();
    EXPECT_TRUE(std::isfinite(exact)) << c.name;
    EXPECT_NEAR(exact, expected, tolerance) << c.name;
    EXPECT_NEAR(summed, expected, tolerance) << c.name;
  }
  // A straight curve with the control point at the midpoint is the distance.
  EXPECT_FLOAT_EQ((Bezier2({0, 0, 0}, {150, 200, 0}, {300, 400, 0}).Length()), 500.0f);
}

TEST(FastBezierTest, CubicLengthAndSplit) {
  Bezier3 s({0, 0, 0}, {100, 300, 0}, {400, -200, 0}, {500, 100, 0});
  auto halves = s.SplitAt(0.3f);
  // Each half has its own t from 0 to 1. For t = 0.5 the first half must match the whole at 0.15
  // and the second at 0.65; both must meet at 0.3.
  for (float t : {0.0f, 0.5f, 1.0f}) {
    EXPECT_NEAR(Vector3::Distance(halves[0].P(t), s.P(0.3f * t)), 0, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(halves[1].P(t), s.P(0.3f + 0.7f * t)), 0, 1e-3f);
  }
  EXPECT_NEAR(s.Length(), s.InterpolatedLength(), 0.5f);
  EXPECT_NEAR(halves[0].Length() + halves[1].Length(), s.Length(), 0.5f);
  // Degenerate cubics end too.
  Bezier3 point({1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0});
  EXPECT_EQ(point.Length(), 0);
  EXPECT_EQ(point.InterpolatedLength(), 0);
}

// The platform is declared before the engine, so it is constructed first and outlives it.
class HintingArrowTest : public ::testing::Test {
 public:
  HintingArrow* MakeArrow(Vector3 start, Vector3 end, float circleWidth) {
    auto* arrow = engine.CreateObject("Item")->AddComponent<HintingArrow>();
    // Set before the positions, because the width affects the dash count and the pieces are
    // already there when SetEndPos returns.
    arrow->circleWidth = circleWidth;
    arrow->SetStartPos(start);
    arrow->SetEndPos(end);
    return arrow;
  }
  // One character for each piece in order from start to end, so a whole arrow compares as a string
  // such as "o-->".
  static std::string Kinds(const HintingArrow& arrow) {
    std::string out;
    for (auto& s : arrow.segments()) {
      const std::string& path = s->GetComponent<SpriteRenderer>()->spritePath();
      out += path == HintingArrow::kCircleSprite ? 'o'
             : path == HintingArrow::kTipSprite  ? '>'
                                                 : '-';
    }
    return out;
  }

  ScopedHeadlessPlatform platform;
  Engine engine;
};

struct DashCase {
  Vector3 end;
  float circleWidth;
  const char* pieces;
  bool straight;
};

TEST_F(HintingArrowTest, DashCountsFollowTheCurveLength) {
  // A wider circle leaves less curve for dashes: 400 units give two dashes at width 0 but one at
  // width 200. Where no dash fits the bowed curve, the arrow is straight.
  const DashCase cases[] = {
      {{400, 0, 0}, 0, "o-->", false},         {{400, 0, 0}, 200, "o->", false},
      {{1000, 0, 0}, 300, "o------->", false}, {{150, 0, 0}, 0, "o>", true},
      {{200, 0, 0}, 60, "o>", true},
  };
  for (const auto& c : cases) {
    auto* arrow = MakeArrow({0, 0, 0}, c.end, c.circleWidth);
    EXPECT_EQ(Kinds(*arrow), c.pieces) << c.end.x << " / " << c.circleWidth;
    const Bezier2& curve = arrow->curve();
    if (c.straight) {
      // The fallback is the straight line: its length is the distance.
      EXPECT_NEAR(curve.Length(), NumericLength(curve), 0.01);
      EXPECT_NEAR(curve.Length(), c.end.x, 0.01);
      EXPECT_NEAR(arrow->segments().back()->transform().position().y, 0, 1e-3f);
    } else {
      EXPECT_NEAR(curve.B.y, c.end.x / 3, 0.01f);  // bows to the left (up)
    }
  }
}

TEST_F(HintingArrowTest, PiecesLieAlongTheCurveAndPointAlongIt) {
  auto* arrow = MakeArrow({0, 0, 0}, {400, 0, 0}, 0);
  ASSERT_EQ(arrow->segments().size(), 4u);
  EXPECT_EQ(arrow->segments()[0]->transform().position(), Vector3(0, 0, 0));
  EXPECT_EQ(arrow->circle, arrow->segments()[0]);
  // The first dash climbs, the tip comes down towards the end.
  float first = arrow->segments()[1]->transform().eulerAngles().z;
  // The angle wraps to 0..360, so a downward slope reads as a large number. The curve's end
  // tangent is (200, -133.3), about -33.7 degrees, which reads as 326.3.
  float tip = arrow->segments()[3]->transform().eulerAngles().z;
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 90);
  EXPECT_GT(tip, 270);
  for (auto& s : arrow->segments()) {
    // Pieces start invisible until Show. The fade is kept in opacity, apart from the colour's own
    // alpha, which stays 1.
    EXPECT_EQ(s->GetComponent<SpriteRenderer>()->opacity(), 0);
    EXPECT_EQ(s->GetComponent<SpriteRenderer>()->color(), (Color{1, 0, 0, 1}));
    // The pieces have no parent, so destroying the arrow's object does not take them along through
    // the hierarchy.
    EXPECT_EQ(s->transform().parent(), nullptr);
  }
}

TEST_F(HintingArrowTest, TooShortOrCoincidentKeepsThePiecesBuiltBefore) {
  test::LogCapture log;
  auto* arrow = MakeArrow({0, 0, 0}, {400, 0, 0}, 0);
  // A copy of the list, so the last check compares the very same objects and not just their
  // number.
  auto before = arrow->segments();
  arrow->SetEndPos({100, 0, 0});
  arrow->SetEndPos({0, 0, 0});  // start = end: no normal, no curve
  EXPECT_TRUE(log.Contains(
      "WARNING! Hinting arrow curve length is less than a single segment length for object Item"));
  EXPECT_EQ(arrow->segments(), before);
}

TEST_F(HintingArrowTest, ShowFadesInOneAfterAnotherAndHideDeactivates) {
  auto* arrow = MakeArrow({0, 0, 0}, {400, 0, 0}, 0);
  arrow->Show();
  auto alpha = [&](int i) {
    return arrow->segments()[size_t(i)]->GetComponent<SpriteRenderer>()->opacity();
  };
  // The fades are staggered: at 0.05 s the first piece is under way and the second untouched, at
  // 0.15 s the second has begun and the fourth has not.
  engine.RunSeconds(0.05);
  EXPECT_GT(alpha(0), 0.3f);
  EXPECT_EQ(alpha(1), 0);
  engine.RunSeconds(0.1);
  EXPECT_GT(alpha(1), 0);
  EXPECT_EQ(alpha(3), 0);
  engine.RunSeconds(1);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(alpha(i), 1, 1e-3f);

  arrow->Hide();
  engine.RunSeconds(0.5);
  for (auto& s : arrow->segments()) EXPECT_FALSE(s->activeSelf());
  arrow->Show();
  for (auto& s : arrow->segments()) EXPECT_TRUE(s->activeSelf());
}

TEST_F(HintingArrowTest, SortingReachesEveryPieceNowAndLater) {
  auto* arrow = MakeArrow({0, 0, 0}, {400, 0, 0}, 0);
  arrow->SetSortingLayerName("OverAll");
  arrow->SetSortingOrder(99);
  for (auto& s : arrow->segments()) {
    EXPECT_EQ(s->GetComponent<SpriteRenderer>()->sortingOrder, 99);
    EXPECT_EQ(s->GetComponent<SpriteRenderer>()->sortingLayerName, "OverAll");
  }
  // The longer curve needs more dashes than before, and the new ones must take the order set
  // earlier.
  arrow->SetEndPos({1000, 0, 0});
  for (auto& s : arrow->segments()) EXPECT_EQ(s->GetComponent<SpriteRenderer>()->sortingOrder, 99);
}

TEST_F(HintingArrowTest, PiecesGoWithTheArrow) {
  auto* arrow = MakeArrow({0, 0, 0}, {400, 0, 0}, 0);
  // These handles outlive the arrow, and each turns false once its piece is destroyed.
  auto pieces = arrow->segments();
  arrow->Hide();  // a pending callback must not reach a freed arrow
  engine.Destroy(arrow->gameObject());
  engine.RunSeconds(0.5);
  for (auto& p : pieces) EXPECT_FALSE(p);
}

}  // namespace
}  // namespace pb
