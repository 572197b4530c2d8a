/*
 * Checks how Lubka turns a finger's drag into a walk along linked route nodes. A drag first picks
 * a neighbouring node, further drags extend, shorten or reverse the queue of nodes, and the
 * walking routine then carries her along it frame by frame. Most tests call the drag handlers
 * directly and read the queue at once, letting frames run only where her position, animation or
 * parent matters. Drag lengths are measured from a boundary point that moves each time a node is
 * gained, so the order of the drags in a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/levels/level01/meadow_fixture.h"

namespace pb {
namespace {

using test::Chain;
using test::CurrentAnimation;
using test::NodeSpec;

// Angles run counterclockwise from the positive x axis: 150.5 degrees at length 300 gives about
// (-261, 148), which is 29.5 degrees away from straight left.
Vector2 AtAngle(float degrees, float length) {
  float r = degrees * Mathf::Deg2Rad;
  return {std::cos(r) * length, std::sin(r) * length};
}

class LubkaWalkTest : public test::MeadowScene {};

TEST_F(LubkaWalkTest, StartsOnNodeZeroWithItsSorting) {
  auto nodes = Chain(3, {-200, -300}, {200, 0});
  nodes[0].sortingOrder = 7;
  BuildLubka(nodes);
  EXPECT_EQ(LubkaAt(), Vector2(-200, -300));
  EXPECT_EQ(lubka->GetComponent<Renderer>()->sortingOrder, 7);
  EXPECT_EQ(walk->currentDirectionIndex, -1);
  EXPECT_TRUE(walk->IsRoutineRunning("WalkLubka"));
}

// Standing on the middle node of a chain (-200, 0) - (0, 0) - (200, 0), or on
// a fork whose two links lie at the same angle, or on a dead end.
struct FirstStepCase {
  const char* name;
  int route;  // 0 chain, 1 fork, 2 dead end
  // Relative to the point where the finger went down.
  Vector2 drag;
  int expectedTarget;  // -1: she stays
  // Compared only when a target is expected; the cases with -1 leave it unread.
  bool forward;
};

class LubkaFirstStepTest : public LubkaWalkTest,
                           public ::testing::WithParamInterface<FirstStepCase> {};

TEST_P(LubkaFirstStepTest, ChoosesTheSegmentTheDragPointsAlong) {
  const FirstStepCase& c = GetParam();
  std::vector<NodeSpec> nodes;
  if (c.route == 0) {
    // Each node gives its position, then its previous and next index. She starts on node 0, so
    // that one is placed in the middle: backward leads to node 1 and forward to node 2.
    nodes = {{{0, 0}, 1, 2}, {{-200, 0}, -1, 0}, {{200, 0}, 0, -1}};
  } else if (c.route == 1) {
    nodes = {{{0, 0}, 1, 2}, {{200, -100}, -1, 0}, {{200, 100}, 0, -1}};
  } else {
    nodes = {{{0, 0}, -1, -1}, {{200, 0}, -1, -1}};
  }
  BuildLubka(nodes);
  // The finger starts off the node on purpose: the choice depends on the drag vector, while the
  // boundary point takes the absolute finger position, here from + drag.
  Vector2 from{10, 20};
  Drag(from, {from + c.drag});
  EXPECT_EQ(walk->currentDirectionIndex, c.expectedTarget);
  if (c.expectedTarget < 0) {
    EXPECT_TRUE(walk->nextPointIndicesOnRoute.empty());
    EXPECT_EQ(reports->Count("LubkaIsBeingDragged"), 0);
  } else {
    EXPECT_EQ(walk->nextPointIndicesOnRoute, std::vector<int>{c.expectedTarget});
    EXPECT_EQ(walk->isLubkaWalkingForward, c.forward);
    EXPECT_EQ(walk->_lubkaTouchBoundaryPoint, from + c.drag);
    EXPECT_EQ(reports->Count("LubkaIsBeingDragged"), 1);
  }
}

// A segment qualifies when the drag is at least as long as it and within thirty degrees of it. The
// fork's links lie at about +26.6 and -26.6 degrees and are about 224 long. A drag of (300, 60)
// points to 11.3 degrees, 15.3 from node 2 but 37.9 from node 1, so only node 2 qualifies. With
// (300, -10) both do, at 24.7 for node 1 and 28.5 for node 2, and the smaller angle wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, LubkaFirstStepTest,
    ::testing::Values(FirstStepCase{"Forward", 0, {250, 0}, 2, true},
                      FirstStepCase{"Backward", 0, {-250, 0}, 1, false},
                      FirstStepCase{"LongEnoughExactly", 0, {200, 0}, 2, true},
                      FirstStepCase{"TooShort", 0, {199, 0}, -1, false},
                      FirstStepCase{"JustInsideThirtyDegrees", 0, AtAngle(29.9f, 300), 2, true},
                      FirstStepCase{"JustOutsideThirtyDegrees", 0, AtAngle(30.1f, 300), -1, false},
                      FirstStepCase{"BackwardInsideThirty", 0, AtAngle(150.5f, 300), 1, false},
                      FirstStepCase{"Across", 0, {0, 300}, -1, false},
                      FirstStepCase{"ZeroDrag", 0, {0, 0}, -1, false},
                      FirstStepCase{"ForkOnlyForward", 1, {300, 60}, 2, true},
                      FirstStepCase{"ForkBothQualifyCloserWins", 1, {300, -10}, 1, false},
                      FirstStepCase{"ForkTieStays", 1, {300, 0}, -1, false},
                      FirstStepCase{"DeadEnd", 2, {300, 0}, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LubkaWalkTest, WalksAStraightChainAndStopsIdleOnTheLastQueuedNode) {
  BuildLubka(Chain(4, {0, 0}, {200, 0}));
  // The first extension is measured from the node she left (0 -> 2 = 400).
  Drag({0, 0}, {{250, 0}, {500, 0}});
  // The first step moved the boundary point to 250, so the drag to 500 counts as 250, short of the
  // 400 needed.
  EXPECT_EQ(walk->nextPointIndicesOnRoute, std::vector<int>{1});
  // 650 - 250 is exactly 400, which is enough, and the boundary point moves on to 650.
  walk->OnDrag({650, 0}, {});
  EXPECT_EQ(walk->nextPointIndicesOnRoute, (std::vector<int>{1, 2}));
  // Later ones from the last queued node (2 -> 3 = 200).
  walk->OnDrag({849, 0}, {});
  // 849 - 650 is 199, one unit short; 850 gives the full 200.
  EXPECT_EQ(walk->nextPointIndicesOnRoute, (std::vector<int>{1, 2}));
  walk->OnDrag({850, 0}, {});
  EXPECT_EQ(walk->nextPointIndicesOnRoute, (std::vector<int>{1, 2, 3}));
  // Lifting the finger does not stop her: she still walks through every queued node.
  walk->OnDragFinish();

  Idle(3);
  EXPECT_TRUE(walk->isLubkaCurrentlyWalking);
  EXPECT_EQ(CurrentAnimation(*lubka), "walk_f");
  Vector2 early = LubkaAt();
  Idle(30);  // half a second at 300 units/s
  // Thirty frames make 150 units; the tolerance of 6 allows for one frame's step of 5.
  EXPECT_NEAR(LubkaAt().x - early.x, 150, 6);

  WalkUntilStanding();
  EXPECT_EQ(walk->currentStartIndex, 3);
  EXPECT_EQ(LubkaAt(), Vector2(600, 0));
  EXPECT_FALSE(walk->isLubkaCurrentlyWalking);
  EXPECT_EQ(CurrentAnimation(*lubka), "front_idle");
  EXPECT_EQ(reports->Count("LubkaIsBeingDragged"), 1);
}

TEST_F(LubkaWalkTest, ASecondWalkDoesNotTellTheManagerAgain) {
  BuildLubka(Chain(3, {0, 0}, {200, 0}));
  Drag({0, 0}, {{250, 0}});
  WalkUntilStanding();
  Drag({200, 0}, {{450, 0}});
  EXPECT_EQ(walk->currentDirectionIndex, 2);
  // The first walk has already been reported, so the count stays at one although she sets off
  // again.
  EXPECT_EQ(reports->Count("LubkaIsBeingDragged"), 1);
}

TEST_F(LubkaWalkTest, TurnsAroundWhenTheFingerGoesBehindTheNodeSheLeft) {
  auto nodes = Chain(3, {0, 0}, {200, 0});
  // Mirrors her on the way back from node 1, which the flip checks below rely on.
  nodes[1].backwardFlipped = true;
  BuildLubka(nodes);
  Drag({0, 0}, {{250, 0}});
  // Ten frames at 5 units each take her about 50 units out, so the turn happens in the middle of
  // the segment.
  Idle(10);
  // Finger still ahead of node 0: no turn.
  walk->OnDrag({1, 0}, {});
  EXPECT_TRUE(walk->isLubkaWalkingForward);
  // The finger is now left of node 0, and the drag from the boundary point at 250 points straight
  // back. Start and target trade places, so she returns to node 0 without reaching node 1.
  walk->OnDrag({-10, 0}, {});
  EXPECT_FALSE(walk->isLubkaWalkingForward);
  EXPECT_EQ(walk->currentStartIndex, 1);
  EXPECT_EQ(walk->currentDirectionIndex, 0);
  EXPECT_EQ(walk->nextPointIndicesOnRoute, std::vector<int>{1});
  EXPECT_EQ(walk->_lubkaTouchBoundaryPoint, Vector2(250, 0));  // unchanged
  EXPECT_TRUE(script->isFlipped());
  EXPECT_EQ(CurrentAnimation(*lubka), "walk_b");

  WalkUntilStanding();
  // Back on the node she left; unmirroring leaves her 150 units left of it.
  EXPECT_EQ(walk->currentStartIndex, 0);
  EXPECT_FALSE(script->isFlipped());
  EXPECT_NEAR(LubkaAt().x, -150, 1e-3);
}

TEST_F(LubkaWalkTest, TurnAroundNeedsTheDragToPointBack) {
  BuildLubka(Chain(3, {0, 0}, {200, 0}));
  Drag({0, 0}, {{250, 0}});
  // Behind node 0 but the drag from the boundary point is 60 degrees off.
  Vector2 p = Vector2(250, 0) + AtAngle(120, 600);
  // p is about (-50, 520): its x lies behind node 0, but the drag points to 120 degrees while the
  // way back is at 180, too far off to turn her.
  walk->OnDrag(p, {});
  EXPECT_TRUE(walk->isLubkaWalkingForward);
  EXPECT_EQ(walk->currentDirectionIndex, 1);
}

TEST_F(LubkaWalkTest, KeepsOrDropsTheLastQueuedNode) {
  BuildLubka(Chain(5, {0, 0}, {200, 0}));
  Drag({0, 0}, {{250, 0}, {650, 0}});
  ASSERT_EQ(walk->nextPointIndicesOnRoute, (std::vector<int>{1, 2}));
  // Past node 2 and still pointing on: kept.
  walk->OnDrag({700, 0}, {});
  EXPECT_EQ(walk->nextPointIndicesOnRoute, (std::vector<int>{1, 2}));
  // A zero drag vector drops it (every angle is 90).
  walk->OnDrag({650, 0}, {});
  EXPECT_EQ(walk->nextPointIndicesOnRoute, (std::vector<int>{1}));
  // Dropping a node leaves the boundary point where it was, so the next extension is still
  // measured from 650.
  EXPECT_EQ(walk->_lubkaTouchBoundaryPoint, Vector2(650, 0));

  walk->OnDrag({1050, 0}, {});  // 400 from node 0 to node 2 again
  ASSERT_EQ(walk->nextPointIndicesOnRoute, (std::vector<int>{1, 2}));
  // Pulled back short of node 2: dropped.
  walk->OnDrag({300, 0}, {});
  EXPECT_EQ(walk->nextPointIndicesOnRoute, (std::vector<int>{1}));
}

TEST_F(LubkaWalkTest, FingerNearAQueuedNodeSwitchesToTrackingFromLubka) {
  test::LogCapture log;
  BuildLubka(Chain(4, {0, 0}, {200, 0}));
  Drag({0, 0}, {{250, 0}});
  // While this flag is true, drags are measured from the boundary point; once it is false, from
  // Lubka herself.
  EXPECT_TRUE(walk->_isTrackingRelativeToLubka);
  // The distance to node 1 at (200, 0) is about 31.6.
  walk->OnDrag({230, 10}, {});  // within 40 of node 1
  EXPECT_FALSE(walk->_isTrackingRelativeToLubka);
  EXPECT_TRUE(log.Contains("switching to path tracking"));
  // Measured from Lubka (still near node 0), a drag to 450 reaches node 2.
  walk->OnDrag({450, 0}, {});
  // From the boundary point at 250 the same drag would be only 200 long, short of the 400 to node
  // 2.
  EXPECT_EQ(walk->nextPointIndicesOnRoute, (std::vector<int>{1, 2}));
  // A new drag measures from the boundary point again.
  walk->OnDragStart({450, 0, 0});
  EXPECT_TRUE(walk->_isTrackingRelativeToLubka);
}

TEST_F(LubkaWalkTest, LookAheadExaminesTenNodesFromTheLastQueuedOne) {
  BuildLubka(Chain(12, {0, 0}, {100, 0}));
  // The walking state is set by hand so that the queue ends at node 1, which makes nodes 1 to 10
  // the ones examined.
  walk->currentDirectionIndex = 1;
  walk->nextPointIndicesOnRoute = {1};
  walk->isLubkaWalkingForward = true;
  // Far above the route, so no drag below extends or turns her.
  walk->_lubkaTouchBoundaryPoint = {1050, 600};
  // The finger lies exactly on node 11, so only the limit of the look-ahead can keep the flag from
  // changing.
  walk->OnDrag({1100, 0}, {});  // node 11 = c + 10: not examined
  EXPECT_TRUE(walk->_isTrackingRelativeToLubka);
  walk->OnDrag({1000, 0}, {});  // node 10 = c + 9
  EXPECT_FALSE(walk->_isTrackingRelativeToLubka);
}

TEST_F(LubkaWalkTest, TakesTheParentAndSortingOfEachSegment) {
  GameObject* hill = nullptr;
  {
    Engine::BuildScope scope(engine);
    hill = engine.CreateObject("Hill");
    hill->transform().SetPosition({1000, 0, 0});
  }
  std::vector<NodeSpec> nodes = Chain(3, {0, 0}, {200, 0});
  nodes[1].parent = hill;
  nodes[1].at = {-800, 0};  // world (200, 0)
  nodes[1].sortingOrder = 12;
  nodes[2].parent = hill;
  // World (400, 0), since the hill stands at x = 1000.
  nodes[2].at = {-600, 0};
  BuildLubka(nodes);
  Drag({0, 0}, {{250, 0}, {650, 0}});
  Idle(2);
  // On the first segment she still hangs under the parent of node 0, although node 1 belongs to
  // the hill.
  EXPECT_EQ(lubka->transform().parent(), &meadow->transform());
  EXPECT_EQ(lubka->GetComponent<Renderer>()->sortingOrder, 12);  // larger of the two ends
  WalkUntilStanding();
  EXPECT_EQ(lubka->transform().parent(), &hill->transform());
  EXPECT_NEAR(LubkaAt().x, 400, 1e-3);
}

TEST_F(LubkaWalkTest, DragsThroughTheTouchPathAndTapsTellTheManager) {
  BuildLubka(Chain(3, {0, -300}, {200, 0}));
  script->level1Manager = reports;
  // Node 0 is at (0, -300), so the touch lands 50 units above it. The move to 100 is too short for
  // the 200-unit segment; the one to 300 starts the walk.
  Begin({0, -250});
  Move({100, -250});
  Move({300, -250});
  End({300, -250});
  EXPECT_EQ(walk->currentDirectionIndex, 1);
  EXPECT_EQ(reports->Count("LubkaIsBeingDragged"), 1);
  WalkUntilStanding();
  Begin({200, -250});
  End({200, -250});
  // Exactly one press: the tap counts, the earlier drag does not.
  EXPECT_EQ(reports->Count("LubkaWasPressed"), 1);
}

TEST(LubkaRoutePointTest, CopyDropsTheLinksAndTextListsTheFields) {
  LubkaRoutePoint p;
  p.localPosition = {1, 2};
  p.position = {3, 4};
  p.prevNodeIndex = 5;
  p.nextNodeIndex = 6;
  p.sortingOrder = 9;
  LubkaRoutePoint copy = LubkaRoutePoint::CopiedFrom(p);
  // -1 means no link, so a copy belongs to no route until it is linked again.
  EXPECT_EQ(copy.prevNodeIndex, -1);
  EXPECT_EQ(copy.nextNodeIndex, -1);
  EXPECT_EQ(copy.sortingOrder, 9);
  EXPECT_EQ(p.ToString(), "localPos: (1.0, 2.0)\npos: (3.0, 4.0)\nb index: 5\nf index: 6\n");

  LubkaPath path;
  // Links neighbours by their place in the list: node 0 leads on to 1, and node 1 back to 0.
  path.Initialize();
  EXPECT_EQ(path.nodes[0].nextNodeIndex, 1);
  EXPECT_EQ(path.nodes[1].prevNodeIndex, 0);
}

}  // namespace
}  // namespace pb
