/*
 * Checks the audiobook's slider: where its track lies on different screens, how the handle follows
 * the story, and how touching or dragging the handle controls playback. Touches go through the
 * scene's input to the handle, and the results are read from the handle's position and the story's
 * time. The track is a path of points, so expected positions are computed from those points and
 * not written down as constants. Each test loads the scene itself, because some need another width
 * or a changed path.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_path.h"
#include "tests/frontend/audiobook/audiobook_test_support.h"

namespace pb {
namespace {

class AudiobookSliderTest : public test::AudiobookScene {
 protected:
  AudiobookSlider& slider() { return *m->sliderScript; }
  // Prefers the path of the loaded sprite, falls back to the path set on the renderer, and gives
  // an empty string when there is no renderer.
  std::string HandleSprite() {
    auto* s = slider().handle->GetComponent<SpriteRenderer>();
    return s && s->sprite() ? s->sprite()->path : s ? s->spritePath() : "";
  }
  // Plays the story, then drags the handle to x (through the real touch path).
  void DragHandleTo(float x) {
    // The first move of 20 units turns the touch into a drag, and the second carries the finger to
    // x at the same height. The finger stays down, so the caller has to call End.
    Vector2 from = HandlePosition().xy();
    Begin(from);
    Move(from + Vector2{20, 0});
    Move({x, from.y});
  }
};

// The track's picture, its path and the handle move together: on any
// screen the handle rests on the path's start, over the picture, in view.
TEST_F(AudiobookSliderTest, OnAWideScreenTheTrackKeepsItsDistanceFromTheRightEdge) {
  LoadAudiobook(2048);
  Seconds(0.1);
  // Copied by value, because loading the scene again replaces the slider that owns the points.
  const std::vector<Vector3> narrow = slider().points();
  const float narrowTrack = engine.FindPath("SliderTrack")->transform().position().x;
  EXPECT_FLOAT_EQ(HandlePosition().x, narrow.front().x);
  LoadAudiobook(2731);  // 16:9 of 1536: half width 1365.5
  Seconds(0.1);
  ASSERT_EQ(slider().points().size(), narrow.size());
  for (size_t i = 0; i < narrow.size(); ++i) {
    // The half width grows from 1024 to 1365.5, and the whole track moves right by the difference,
    // 341.5. Heights stay the same.
    EXPECT_FLOAT_EQ(slider().points()[i].x, narrow[i].x + 341.5f);
    EXPECT_EQ(slider().points()[i].y, narrow[i].y);
  }
  EXPECT_FLOAT_EQ(engine.FindPath("SliderTrack")->transform().position().x, narrowTrack + 341.5f);
  EXPECT_FLOAT_EQ(HandlePosition().x, slider().points().front().x);
  for (int width : {2048, 2731}) {
    LoadAudiobook(width);
    Seconds(0.1);
    const Bounds track = engine.FindPath("SliderTrack")->GetComponent<SpriteRenderer>()->bounds();
    const Rect view = Camera::main(engine)->worldRect();
    EXPECT_LE(track.max().x, view.x + view.width) << width;
    const Vector3 handle = HandlePosition();
    EXPECT_TRUE(handle.x >= track.min().x && handle.x <= track.max().x &&
                handle.y >= track.min().y && handle.y <= track.max().y)
        << width;
  }
}

TEST_F(AudiobookSliderTest, AtAQuarterOfTheStoryTheHandleStandsAQuarterAlongTheBentTrack) {
  LoadAudiobook();
  StartAndDismissHelp();
  Tap("Book");
  story().SetTime(story().clip()->length() * 0.25f);
  // One frame is enough for the handle to follow the new time, and short enough for the story to
  // stay at about a quarter.
  Seconds(1.0 / 60);
  const float expected = slider().startWorldX() + 0.25f * slider().sliderLength();
  EXPECT_NEAR(HandlePosition().x, expected, 0.5);
  // On the bent track: y between the two points around it, on their line.
  const auto& p = slider().points();
  size_t i = 0;
  while (p[i + 1].x < HandlePosition().x) ++i;
  // The loop above stops at the segment holding the handle, and t is the handle's share of that
  // segment. At a quarter of the track the handle lies before the last point, so i + 1 stays in
  // range.
  float t = (HandlePosition().x - p[i].x) / (p[i + 1].x - p[i].x);
  EXPECT_NEAR(HandlePosition().y, p[i].y + (p[i + 1].y - p[i].y) * t, 0.01);
  // On a level segment the height check would hold for a handle that ignored the bend, so this one
  // must slope.
  EXPECT_NE(p[i + 1].y, p[i].y);
}

TEST_F(AudiobookSliderTest, DraggedBeyondEitherEndTheHandleSitsOnTheEndPoint) {
  LoadAudiobook();
  StartAndDismissHelp();
  Tap("Book");
  Seconds(3);
  DragHandleTo(-2000);
  EXPECT_EQ(HandlePosition(), slider().points().front());
  EXPECT_EQ(story().time(), 0);  // fraction 0
  EXPECT_EQ(HandleSprite(), AudiobookSlider::kHandlePressedSprite);
  // The drag to the left end leaves the story at 0 but not ended, so lifting the finger resumes
  // it. At the right end below, the story has ended and the release must not start it.
  End({-2000, 0});
  EXPECT_TRUE(story().isPlaying());
  EXPECT_EQ(HandleSprite(), AudiobookSlider::kHandleSprite);

  Seconds(1);
  DragHandleTo(3000);
  EXPECT_EQ(HandlePosition(), slider().points().back());
  // Fraction 1 is the end: rewound, the book shows play, the screen may sleep.
  EXPECT_FALSE(story().isPlaying());
  EXPECT_EQ(story().time(), 0);
  EXPECT_EQ(BookAnimation(), "play");
  EXPECT_FALSE(NeverSleep());
  End({3000, 0});
  EXPECT_FALSE(story().isPlaying());
  EXPECT_EQ(HandlePosition(), slider().points().front());
}

TEST_F(AudiobookSliderTest, ATouchWithoutADragPausesAndResumesInPlace) {
  LoadAudiobook();
  StartAndDismissHelp();
  Tap("Book");
  Seconds(2);
  Begin(HandlePosition().xy());
  const float held = story().time();
  EXPECT_FALSE(story().isPlaying());
  // A second under the finger must not advance the story, and the release must continue from the
  // held time.
  Seconds(1);
  EXPECT_FLOAT_EQ(story().time(), held);
  End(HandlePosition().xy());
  EXPECT_TRUE(story().isPlaying());
  EXPECT_NEAR(story().time(), held, 0.05);
}

TEST_F(AudiobookSliderTest, ATrackWithoutWidthLogsOnceReportsTheStartAndLeavesTheHandle) {
  LoadAudiobook();
  // A single point gives a track with no span in x, so no fraction can be worked out from it. It
  // has to be replaced before the first frames run.
  slider().path->nodes = {{800, -600, 0}};  // before the slider starts
  StartAndDismissHelp();
  const Vector3 before = HandlePosition();
  Tap("Book");
  Seconds(1);
  DragHandleTo(700);
  EXPECT_EQ(HandlePosition(), before);
  // The story had played for a second, so 0 shows that the drag reported the start of the track.
  EXPECT_EQ(story().time(), 0);
  End({700, -600});
  int logged = 0;
  for (const auto& line : log.lines)
    logged += line.find("two points with different x") != std::string::npos;
  EXPECT_EQ(logged, 1);
}

}  // namespace
}  // namespace pb
