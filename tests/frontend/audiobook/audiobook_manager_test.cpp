/*
 * Exercises the audiobook scene from the arithmetic of the lamp's swing up to whole visits by a
 * user. The swing is checked as a pure function over a table of moves. The other tests load the
 * real scene, dismiss the help panel and then tap or drag, comparing the story's playback, the
 * book's animation, the slider handle and the screen's sleep setting. These four have to change
 * together whenever the story starts, pauses, ends or is abandoned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/render/sprite_renderer.h"
#include "framework/scene/persisted_settings.h"
#include "tests/frontend/audiobook/audiobook_test_support.h"

namespace pb {
namespace {

using test::AudiobookScene;

// ---- the swing, as the algorithm gives it ----

struct SwingCase {
  const char* name;
  // Whole degrees: the lamp's angle before the move, the finger's turn, and the overshoot carried
  // in from earlier moves.
  int z0, delta, accumulated;
  int angle, accumulatedAfter;
};
// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.name; }

class AudiobookSwing : public ::testing::TestWithParam<SwingCase> {};

// The limits are -60 and 0. Beyond a limit the angle stands still and turns add up in the
// accumulator: -10 and then -5 give -15. Turning back pays that off first: with -10 carried, a
// turn of 15 leaves 5, so the lamp goes from -60 to -55 and the accumulator returns to 0. Decimal
// values are compared exactly, with no tolerance.
TEST_P(AudiobookSwing, FollowsTheTurnWithinTheLimitsAndCarriesTheOvershoot) {
  const SwingCase& c = GetParam();
  auto swing = AudiobookManager::SwingStep(c.z0, c.delta, c.accumulated, -60, 0);
  EXPECT_EQ(swing.angle, Decimal(c.angle));
  EXPECT_EQ(swing.accumulated, Decimal(c.accumulatedAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, AudiobookSwing,
    ::testing::Values(SwingCase{"Within", -20, -10, 0, -30, 0},
                      // The crossing move gives the accumulator its whole turn.
                      SwingCase{"CrossingTheLowLimit", -55, -10, 0, -60, -10},
                      SwingCase{"FurtherBeyond", -60, -5, -10, -60, -15},
                      SwingCase{"BackByLessThanTheOvershoot", -60, 5, -15, -60, -10},
                      SwingCase{"BackBeyondTheOvershoot", -60, 15, -10, -55, 0},
                      // Back at exactly 0 accumulated: z0 + delta.
                      SwingCase{"BackToExactlyZero", -60, 10, -10, -50, 0},
                      SwingCase{"CrossingTheHighLimit", -5, 10, 0, 0, 10},
                      // One large move would land at 67: held at the limit.
                      SwingCase{"LargeMoveClamped", -60, 70, -3, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the scene ----

class AudiobookManagerTest : public AudiobookScene {
 protected:
  void SetUp() override { LoadAudiobook(); }
};

TEST_F(AudiobookManagerTest, FourLampTapsStepTheLightDownAndBack) {
  StartAndDismissHelp();
  // Read before the first tap, because the expected glow of each step is a share of this resting
  // value: 0.62 * 0.7 = 0.434, then 0.62 * 0.45 = 0.279, then 0.
  const float glow0 = m->lampGlow->color().a;
  EXPECT_FLOAT_EQ(glow0, 0.62f);
  struct Step {
    float fade, glow;
  };
  // The fourth step equals the resting state, so the levels form a cycle of four.
  const Step steps[] = {{0.35f, glow0 * 0.7f}, {0.63f, glow0 * 0.45f}, {0.85f, 0}, {0, glow0}};
  const Vector2 lamp = At("LampPart1");
  for (const Step& s : steps) {
    Tap(lamp);
    Seconds(0.3);
    EXPECT_NEAR(m->fadePanelOpacity, s.fade, 1e-3);
    EXPECT_FLOAT_EQ(m->lampGlow->color().a, s.glow);
    EXPECT_FLOAT_EQ(m->lampGlow->color().r, 1);  // its colour kept
  }
}

TEST_F(AudiobookManagerTest, DraggingTheLampSwingsItAroundItsPivotWithinTheLimits) {
  StartAndDismissHelp();
  const Vector3 pivot = m->lampPart1->transform().position();
  // Gives the world point 400 units from the pivot at an angle counted counter-clockwise from the
  // right, so -90 is straight below the pivot.
  auto onCircle = [&](float degrees) {
    float r = degrees * float(M_PI) / 180;
    return Vector2{pivot.x + 400 * std::cos(r), pivot.y + 400 * std::sin(r)};
  };
  // Euler angles may come back as 0 to 360, while the limits are signed: 340 is read as -20.
  auto z = [&] {
    float a = m->lampPart1->transform().eulerAngles().z;
    return a > 180 ? a - 360 : a;
  };
  Begin(onCircle(-90));
  struct Turn {
    float finger, lamp;
  };
  // The first move only tells the drag from a tap.
  for (Turn mv : {Turn{-95, 0}, Turn{-110, -20}, Turn{-130, -40}, Turn{-160, -60}, Turn{-150, -60},
                  Turn{-120, -50}}) {
    // The finger starts at -90, so at -110 the lamp has turned -20. The move from -130 to -160
    // crosses the limit and puts its whole -30 into the accumulator. Going back to -150 leaves
    // -20, and the lamp stays at -60. The last 30 degrees leave 10 over, so it ends at -60 + 10 =
    // -50.
    Move(onCircle(mv.finger));
    EXPECT_NEAR(z(), mv.lamp, 0.01) << mv.finger;
  }
  End(onCircle(-120));
  EXPECT_TRUE(m->_lampAccumulatedOutsideAngle.IsZero());
  EXPECT_EQ(m->_lampFadeLevel, 0);  // a drag is not a tap
  EXPECT_GT(log.Count(LogLevel::Info), 0);
}

TEST_F(AudiobookManagerTest, TheBookPlaysPausesAndResumesInPlaceKeepingTheScreenAwakeMeanwhile) {
  StartAndDismissHelp();
  Tap("Book");
  EXPECT_TRUE(story().isPlaying());
  // The book shows what a tap would do next, so "pause" goes with a playing story and "play" with
  // a resting one.
  EXPECT_EQ(BookAnimation(), "pause");
  EXPECT_TRUE(NeverSleep());
  Seconds(2);
  Tap("Book");
  EXPECT_FALSE(story().isPlaying());
  EXPECT_EQ(BookAnimation(), "play");
  EXPECT_FALSE(NeverSleep());
  const float at = story().time();
  EXPECT_NEAR(at, 2, 0.1);
  // A second goes by while paused. If the clip kept running or restarted on resume, the time read
  // after the next tap would be off by a second or more.
  Seconds(1);
  Tap("Book");
  EXPECT_NEAR(story().time(), at, 0.05);  // from where it stood
  EXPECT_TRUE(NeverSleep());
  // While it plays the handle follows.
  Seconds(1);
  const float length = story().clip()->length();
  EXPECT_GT(length, 60);
  const float fraction = story().time() / length;
  const auto& track = m->sliderScript->points();
  // The handle's x runs linearly from the first track point to the last, by the played share of
  // the clip.
  EXPECT_NEAR(HandlePosition().x, track.front().x + (track.back().x - track.front().x) * fraction,
              0.5);
}

TEST_F(AudiobookManagerTest, TheStoryEndingByItselfRewindsOnceAndLetsTheScreenSleep) {
  StartAndDismissHelp();
  Tap("Book");
  const float length = story().clip()->length();
  story().SetTime(length - 0.5f);
  // Counted after playback has started, so the difference checked below covers the ending alone.
  const int sleeps = SleepCalls(false);
  Seconds(1.5);
  EXPECT_FALSE(story().isPlaying());
  EXPECT_EQ(story().time(), 0);
  EXPECT_EQ(BookAnimation(), "play");
  EXPECT_FALSE(NeverSleep());
  EXPECT_EQ(SleepCalls(false), sleeps + 1);  // once
  EXPECT_EQ(HandlePosition(), m->sliderScript->points().front());
  Tap("Book");  // plays again from the start
  Seconds(0.5);
  EXPECT_NEAR(story().time(), 0.5, 0.05);
}

TEST_F(AudiobookManagerTest, LeavingWhilePlayingLetsTheScreenSleepAndLoadsHomeOnce) {
  StartAndDismissHelp();
  Tap("Book");
  ASSERT_TRUE(NeverSleep());
  // The Home scene has to exist before the button is pressed, since the last check waits for it to
  // load.
  test::EnsureHomeScene();
  for (int i = 0; i < 4; ++i) Tap("HomeButton");  // a storm
  EXPECT_FALSE(NeverSleep());
  Tap("Book");  // swallowed by the blocker
  EXPECT_FALSE(NeverSleep());
  // Brackets the delay: nothing has loaded after 0.8 s, and 0.4 s later Home has loaded exactly
  // once in spite of four presses.
  Seconds(0.8);
  EXPECT_EQ(Count("scene name=Home"), 0);
  Seconds(0.4);
  EXPECT_EQ(Count("scene name=Home"), 1);
}

TEST_F(AudiobookManagerTest, TheManagerDestroyedWhilePlayingLetsTheScreenSleep) {
  StartAndDismissHelp();
  Tap("Book");
  ASSERT_TRUE(NeverSleep());
  // Nothing pauses the story here, so only the manager's own destruction can release the screen.
  // After this, m points to a dead object and must not be used.
  engine.Destroy(m->gameObject());
  Seconds(0.1);
  EXPECT_FALSE(NeverSleep());
}

TEST_F(AudiobookManagerTest, ALanguageSwitchRestartsTheStoryInTheOtherLanguage) {
  StartAndDismissHelp();
  struct Case {
    const char* name;
    bool playing;
  };
  int lang = 0;
  for (Case c : {Case{"playing", true}, Case{"paused", false}}) {
    SCOPED_TRACE(c.name);
    Tap("Book");
    Seconds(2);
    if (!c.playing) Tap("Book");
    // Goes to 1 for the playing case and back to 0 for the paused one, so both directions of the
    // switch are covered.
    lang = 1 - lang;
    // Saved before the event is raised, so a listener that reads the store finds the new index.
    SettingsStore::Save({.langIdx = lang});
    PersistedSettings::OnEventUpdateLang.Raise(lang);
    EXPECT_NE(story().clip()->name().find(lang ? "_bg" : "_en"), std::string::npos);
    EXPECT_EQ(story().isPlaying(), c.playing);
    EXPECT_LT(story().time(), 0.05);
    EXPECT_EQ(BookAnimation(), c.playing ? "pause" : "play");
    EXPECT_EQ(NeverSleep(), c.playing);
    EXPECT_EQ(HandlePosition(), m->sliderScript->points().front());
    // Each round begins with a tap that must start the story, so it has to be at rest when the
    // round ends.
    if (c.playing) Tap("Book");  // paused for the next case
  }
}

TEST_F(AudiobookManagerTest, WithoutItsStoryClipTheBookDoesNothingAndSaysSoOnce) {
  StartAndDismissHelp();
  // Removed only after the scene has started, so the missing clip is met at the tap. The second
  // tap must not log the message again.
  story().SetClip(nullptr);
  Tap("Book");
  Tap("Book");
  EXPECT_FALSE(story().isPlaying());
  EXPECT_FALSE(NeverSleep());
  int logged = 0;
  for (const auto& line : log.lines) logged += line.find("no story clip") != std::string::npos;
  EXPECT_EQ(logged, 1);
}

TEST_F(AudiobookManagerTest, NarratorTapsShowTheHelpOnlyWhenTheStoryRestsAndNoPanelRuns) {
  Seconds(0.1);
  Tap("Ladybird");  // before the first panel: ignored
  Seconds(1);
  Tap("Ladybird");  // over the panel: ignored
  // Both early taps have been made by now. Either of them taking effect would raise these counts
  // to 2.
  EXPECT_EQ(Count("sfx clip=COMMON_SFX_LADYBIRD_PANEL"), 1);
  EXPECT_EQ(Count("dialog_start clip=AUDIOBOOK_DIALOG_LADYBIRD_DIM_LIGHT"), 1);
  Tap(Vector2{0, 0});
  Seconds(0.5);

  Tap("Book");
  Tap("Ladybird");  // playing: nothing
  Seconds(1);
  EXPECT_FALSE(m->panel->activeInHierarchy());
  Tap("Book");
  Tap("Ladybird");  // paused: the help again, both lines
  Seconds(1);
  EXPECT_TRUE(m->panel->activeInHierarchy());
  EXPECT_EQ(Count("dialog_start clip=AUDIOBOOK_DIALOG_LADYBIRD_DIM_LIGHT"), 2);
  // Both lines: longer than the first one alone.
  Seconds(10);
  // Two starts and a single end: about 11 s into the second showing its dialogue is still running.
  // The wait below then sees it finish.
  EXPECT_EQ(Count("dialog_end clip=AUDIOBOOK_DIALOG_LADYBIRD_DIM_LIGHT"), 1);
  EXPECT_TRUE(RunUntil(
      [&] { return Count("dialog_end clip=AUDIOBOOK_DIALOG_LADYBIRD_DIM_LIGHT") == 2; }, 10));
}

}  // namespace
}  // namespace pb
