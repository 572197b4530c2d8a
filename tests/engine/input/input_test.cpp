/*
 * Feeds raw touch and mouse events to Input and checks what each frame then reports. Fed events
 * become visible through BeginFrame, so the tests feed first, begin a frame and then read. Several
 * events may arrive between two frames, and none of the phases a game relies on may get lost.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace pb {
namespace {

TEST(InputTest, TapBetweenTwoFramesShowsBeganThenEnded) {
  Input input;
  input.FeedTouchBegan(3, {10, 20});
  input.FeedTouchMoved(3, {12, 20});
  input.FeedTouchEnded(3, {12, 20});
  std::vector<TouchPhase> phases;
  Vector2 last;
  for (int i = 0; i < 4; ++i) {
    input.BeginFrame();
    for (auto& t : input.touches()) phases.push_back(t.phase), last = t.position;
  }
  // Began and Ended arrive on separate frames although both were fed before the first; the last
  // two frames report nothing.
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
  EXPECT_EQ(last, (Vector2{12, 20}));
}

TEST(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
  Input input;
  input.SetMultiTouchEnabled(false);
  input.FeedTouchBegan(1, {0, 0});
  input.FeedTouchBegan(2, {5, 5});
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 1);
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST(InputTest, CancelAllEndsEveryStartedTouch) {
  Input input;
  input.FeedTouchBegan(1, {0, 0});
  input.BeginFrame();
  input.FeedTouchBegan(2, {5, 5});  // not yet reported
  input.CancelAllTouches();
  // Several frames, so that anything still queued for either finger has time to come out.
  input.BeginFrame();
  input.BeginFrame();
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.HasLiveTouch(1));
  EXPECT_FALSE(input.HasLiveTouch(2));
}

TEST(InputTest, MouseButtonEdges) {
  Input input;
  input.FeedMouse({1, 1}, true);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown());
  input.BeginFrame();
  // The down edge lasts one frame, while the held state stays until release.
  EXPECT_FALSE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetMouseButton());
  input.FeedMouse({1, 1}, false);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp());
}

}  // namespace
}  // namespace pb
