/*
 * Builds a level 6 road by hand and checks how its two lanes send their markers off, then checks
 * the point test of the target area's rects. The lane tests give the road its marker lists inside
 * a build scope, then step frames and compare when and where the markers move with a 2.7 second
 * cycle. The rect test needs no scene, only the component itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "levels/level06/level6_highway.h"
#include "levels/level06/level6_low_flying_target_area.h"
#include "tests/framework/scene/scene_test_support.h"

namespace pb::test {
namespace {

struct LaneCase {
  const char* name;
  int left, right;
  // Marker i of n sets off i * 2.7 / n seconds in: four markers give steps of 0.675, two give
  // 1.35. Each list needs one entry per marker, because the test indexes it by marker.
  std::vector<double> leftDelays, rightDelays;
};

class Level6HighwayTest : public SceneTest, public ::testing::WithParamInterface<LaneCase> {
 public:
  std::vector<Ref<GameObject>> Markers(const char* lane, int n) {
    std::vector<Ref<GameObject>> out;
    for (int i = 0; i < n; ++i) {
      GameObject* o = engine.CreateObject(std::string(lane) + std::to_string(i));
      // This spot is far from both lanes, so a marker found at a lane's start was moved there by
      // the road.
      o->transform().SetPosition({5000, 5000, 0});  // put at the lane's start by the road
      out.emplace_back(o);
    }
    return out;
  }
};

// When each marker first leaves its lane's start.
std::vector<double> SetOffTimes(const std::vector<Ref<GameObject>>& markers, Vector3 start,
                                const std::vector<double>& seen) {
  // A negative entry means not seen moving yet. Once a time is stored it stays, so later frames
  // can't overwrite it.
  std::vector<double> out = seen;
  for (size_t i = 0; i < markers.size(); ++i)
    if (out[i] < 0 && Vector3::Distance(markers[i]->transform().position(), start) > 1e-3f)
      out[i] = Time::time();
  return out;
}

TEST_P(Level6HighwayTest, EachLaneSpacesItsOwnMarkersOverOneCycle) {
  const LaneCase& c = GetParam();
  const Vector3 leftStart{-908, -825, 0}, rightStart{282, -837, 0};
  auto left = Markers("Left", c.left), right = Markers("Right", c.right);
  double begin = Time::time();
  {
    // The scope holds back waking until the lists are set; the road would otherwise wake with
    // empty lanes.
    Engine::BuildScope scope(engine);
    auto* road = engine.CreateObject("Road")->AddComponent<Level6Highway>();
    road->leftBalls = left;
    road->rightBalls = right;
  }
  // No frame has run yet, so the markers must already be in place when the scope closes.
  for (auto& m : left) EXPECT_EQ(m->transform().position(), leftStart);
  for (auto& m : right) EXPECT_EQ(m->transform().position(), rightStart);
  std::vector<double> l(left.size(), -1), r(right.size(), -1);
  // The frames must reach past the longest delay, 2.025 s. A marker that never leaves keeps -1 and
  // fails the comparison below.
  for (int f = 0; f < 160; ++f) {
    Frames(1);
    l = SetOffTimes(left, leftStart, l);
    r = SetOffTimes(right, rightStart, r);
  }
  for (size_t i = 0; i < l.size(); ++i) EXPECT_NEAR(l[i] - begin, c.leftDelays[i], 2 * kFrame);
  for (size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i] - begin, c.rightDelays[i], 2 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Road, Level6HighwayTest,
    ::testing::Values(LaneCase{"FourEach", 4, 4, {0, 0.675, 1.35, 2.025}, {0, 0.675, 1.35, 2.025}},
                      LaneCase{"None", 0, 0, {}, {}},
                      LaneCase{"FewerOnTheRight", 4, 2, {0, 0.675, 1.35, 2.025}, {0, 1.35}},
                      LaneCase{"MoreOnTheRight", 2, 4, {0, 1.35}, {0, 0.675, 1.35, 2.025}},
                      LaneCase{"OnlyTheRight", 0, 2, {}, {0, 1.35}}),
    [](const auto& info) { return std::string(info.param.name); });

class Level6HighwayLoopTest : public SceneTest {};

TEST_F(Level6HighwayLoopTest, AMarkerAtTheFarEndStartsAgainFullSize) {
  GameObject* ball = engine.CreateObject("Left0");
  {
    Engine::BuildScope scope(engine);
    engine.CreateObject("Road")->AddComponent<Level6Highway>()->leftBalls = {ball};
  }
  // Half of the 2.7 s cycle: the marker is 420 units along and at half size.
  Seconds(1.35);
  EXPECT_NEAR(ball->transform().localScale().x, 0.5f, 0.02f);
  EXPECT_NEAR(ball->transform().position().x, -908 + 420, 10);
  // The two extra frames carry it just past the wrap, so it is near the start but no longer
  // exactly there.
  Seconds(1.35 + 2 * kFrame);
  // Back near the start and growing smaller again.
  EXPECT_LT(ball->transform().position().x, -908 + 30);
  EXPECT_GT(ball->transform().localScale().x, 0.95f);
  Seconds(2.7);
  EXPECT_LT(ball->transform().position().x, -908 + 30) << "still running";
}

TEST(Level6LowFlyingTargetArea, RectsAreHalfOpenAndTriedInOrder) {
  Level6LowFlyingTargetArea area;
  EXPECT_FALSE(area.ContainsPoint({0, 0, 0})) << "no rects";
  // Each rect is x, y, width, height. The first covers x from 100 up to but not including 150, and
  // y from 200 up to but not including 240, so 149.9 is in and 150 is out. The point with z = 5
  // shows that depth is ignored.
  area.rects = {{100, 200, 50, 40}, {-300, -300, 100, 100}};
  struct Case {
    Vector3 p;
    bool in;
  };
  const Case cases[] = {{{100, 200, 0}, true},  {{149.9f, 239.9f, 0}, true},
                        {{150, 220, 0}, false}, {{120, 240, 0}, false},
                        {{99.9f, 220, 0}, false}, {{-250, -250, 5}, true},
                        {{-200, -250, 0}, false}};
  for (const Case& c : cases) EXPECT_EQ(area.ContainsPoint(c.p), c.in) << c.p.x << ", " << c.p.y;
}

}  // namespace
}  // namespace pb::test
