/*
 * Checks that an AudioSource keeps its position by the game clock and needs no sound device to do
 * so. Sources get silent clips of a chosen length, the engine is stepped, and the tests read back
 * the position and the playing and paused states. One test compares the end of a line with a
 * routine waiting for the same time, as dialogue code depends on both falling in the same frame.
 * The last one installs a mixer that records its calls, to pin down which changes are passed on
 * and in what order.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

// Writes what the mixer is told, as "<call> <clip>".
class RecordingMixer : public AudioMixer {
 public:
  // The list is held by reference and belongs to the test, so it must be alive whenever the mixer
  // is called.
  explicit RecordingMixer(std::vector<std::string>& out) : out_(out) {}
  void Play(const AudioSource& s) override { Note("play", s); }
  void Pause(const AudioSource& s) override { Note("pause", s); }
  void Stop(const AudioSource& s) override { Note("stop", s); }
  void Changed(const AudioSource& s) override { Note("changed", s); }

 private:
  void Note(const char* what, const AudioSource& s) {
    out_.push_back(std::string(what) + " " + (s.clip() ? s.clip()->name() : "-"));
  }
  std::vector<std::string>& out_;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  // Play on awake is switched off unless asked for, because a source has it on by default and
  // would not wait for the test's own Play.
  AudioSource* MakeSource(float clipLength, bool playOnAwake = false) {
    auto* s = engine.CreateObject("Speaker")->AddComponent<AudioSource>();
    s->SetPlayOnAwake(playOnAwake);
    s->SetClip(AudioClip::Create("line", clipLength));
    return s;
  }
  // Steps exactly one frame, for tests that count frames rather than seconds.
  void Frame() { engine.Step(Engine::kFixedStep); }

  Engine engine;
};

// Waits in a routine next to a playing line, for the frame it resumes in.
class LineWatcher : public Component {
  PB_COMPONENT(LineWatcher, Component)
 public:
  float seconds = 0;
  // Stays -1 until the wait is over, so a routine that never resumes can't match a real frame
  // number.
  int64_t resumedFrame = -1;
  Routine Wait() {
    co_await wait(seconds);
    resumedFrame = Time::frameCount();
  }
};

// At 60 frames a second the lengths should take 60, 30 and 165 frames. The shortest, 0.01 s, comes
// to 0.6 of a frame, and even the briefest line lasts one whole frame.
TEST_F(AudioSourceTest, LineEndsInTheFrameAWaitOfItsLengthResumes) {
  for (float length : {1.0f, 0.5f, 2.75f, 0.01f}) {
    SCOPED_TRACE(length);
    auto* s = MakeSource(length);
    auto* watcher = s->gameObject()->AddComponent<LineWatcher>();
    watcher->seconds = length;
    Frame();
    s->Play();
    watcher->StartRoutine(watcher->Wait());
    int64_t started = Time::frameCount();
    int64_t endedFrame = -1;
    // The cap of 400 frames is well above the 165 of the longest line, so a source that never ends
    // fails the test instead of hanging it.
    for (int i = 0; i < 400 && endedFrame < 0; ++i) {
      Frame();
      if (!s->isPlaying()) endedFrame = Time::frameCount();
    }
    EXPECT_EQ(endedFrame, watcher->resumedFrame);
    EXPECT_EQ(endedFrame - started, std::max<int64_t>(1, std::llround(length * 60)));
    EXPECT_EQ(s->time(), 0);
  }
}

// Playing 0.75 s of a half-second loop leaves the position at 0.25. At half speed the next 0.4 s
// add only 0.2, which makes 0.45.
TEST_F(AudioSourceTest, PositionFollowsTheGameClockAndLoopsWrap) {
  auto* s = MakeSource(0.5f);
  s->SetLoop(true);
  s->Play();
  engine.RunSeconds(0.75);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25, 1e-4);
  engine.SetTimeScale(0.5f);  // the game clock, not the wall clock
  engine.RunSeconds(0.4);
  EXPECT_NEAR(s->time(), 0.45, 1e-4);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayRestarts) {
  auto* s = MakeSource(2);
  s->Play();
  engine.RunSeconds(0.5);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  engine.RunSeconds(3);  // longer than the clip: a paused line does not end
  EXPECT_TRUE(s->isPaused());
  EXPECT_NEAR(s->time(), 0.5, 1e-4);
  s->UnPause();
  engine.RunSeconds(1.0);
  EXPECT_NEAR(s->time(), 1.5, 1e-4);
  // Play on a source that is already playing starts over from 0, unlike Play on a paused one,
  // which resumes.
  s->Play();
  EXPECT_EQ(s->time(), 0);
  engine.RunSeconds(0.25);
  EXPECT_NEAR(s->time(), 0.25, 1e-4);
  // Moving to 1.9 while playing leaves 0.1 s of the clip, so 0.2 s later it has ended. UnPause
  // then does nothing, as it revives a paused source but not a stopped one.
  s->SetTime(1.9f);
  engine.RunSeconds(0.2);
  EXPECT_FALSE(s->isPlaying());
  s->Stop();  // stopping a stopped source is harmless
  s->UnPause();
  EXPECT_FALSE(s->isPlaying());
}

// The story player's road: pause and play resumes in place, a place set while
// stopped is where play starts, stop and the end rewind.
TEST_F(AudioSourceTest, PlayResumesAPausedSourceAndStartsAStoppedOneWhereItWasCued) {
  auto* s = MakeSource(2);
  s->Play();
  engine.RunSeconds(0.5);
  s->Pause();
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  engine.RunSeconds(0.25);
  EXPECT_NEAR(s->time(), 0.75, 1e-4);

  s->Stop();
  EXPECT_EQ(s->time(), 0);
  // Setting the time on a stopped source doesn't start it. The place is kept for the next Play:
  // 1.5 + 0.25 = 1.75, and another 0.5 s runs past the end at 2.
  s->SetTime(1.5f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_NEAR(s->time(), 1.5, 1e-4);
  s->Play();
  engine.RunSeconds(0.25);
  EXPECT_NEAR(s->time(), 1.75, 1e-4);
  engine.RunSeconds(0.5);  // past the end: rewound
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);

  s->SetTime(1);
  s->Stop();  // a stop forgets the cue
  s->Play();
  EXPECT_EQ(s->time(), 0);
  s->Stop();
  s->SetTime(1);
  s->SetClip(AudioClip::Create("other", 3));  // a new clip starts at 0
  s->Play();
  EXPECT_EQ(s->time(), 0);
}

TEST_F(AudioSourceTest, DisabledSourceDoesNotPlayAndDisablingStops) {
  test::LogCapture log;
  auto* s = MakeSource(5);
  s->SetEnabled(false);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
  s->SetEnabled(true);
  s->Play();
  // Deactivating the object stops the source rather than pausing it. It plays again below because
  // play on awake was switched on in between.
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->SetPlayOnAwake(true);
  s->gameObject()->SetActive(true);  // play on awake starts it on each enable
  EXPECT_TRUE(s->isPlaying());
}

// Taking the clip away stops playback, and Play without a clip is ignored. The source remains
// usable once it gets a new clip.
TEST_F(AudioSourceTest, MissingClipPlaysNothingAndANewClipStopsTheOldOne) {
  auto* s = MakeSource(5);
  s->Play();
  s->SetClip(nullptr);
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  s->SetClip(AudioClip::Create("other", 1));
  s->Play();
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndIsTheVolumeControl) {
  auto* s = MakeSource(1);
  VolumeControl* v = s->gameObject()->GetComponent<VolumeControl>();
  // The source is itself the VolumeControl, so code that knows only the base type changes the real
  // volume.
  ASSERT_EQ(v, s);
  // NaN has its own case because comparisons with it are false, and a plain clamp would let it
  // through.
  for (auto [in, out] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}, {NAN, 0.0f}}) {
    v->SetVolume(in);
    EXPECT_EQ(s->volume(), out);
  }
}

TEST_F(AudioSourceTest, PlayOnAwakeWithSceneDataAndSeveralSourcesPerObject) {
  SceneRegistry::RegisterScene("AudioSourceScene", [](Engine& e) {
    auto* o = e.CreateObject("Music");
    auto* a = o->AddComponent<AudioSource>();
    a->SetClip(AudioClip::Create("music", 10));
    a->SetLoop(true);
    auto* b = o->AddComponent<AudioSource>();
    b->SetClip(AudioClip::Create("quiet", 10));
    b->SetPlayOnAwake(false);
  });
  ASSERT_TRUE(engine.LoadSceneNow("AudioSourceScene"));
  // The sources come in the order they were added: the first kept the default and plays by itself,
  // the second had it turned off.
  auto sources = engine.Find("Music")->GetComponents<AudioSource>();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_TRUE(sources[0]->isPlaying());
  EXPECT_FALSE(sources[1]->isPlaying());
  engine.Find("Music")->SendMessage("Play");  // by name reaches both
  EXPECT_TRUE(sources[1]->isPlaying());
}

TEST_F(AudioSourceTest, MixerHearsOfEveryChangeAndOfSourcesGoingAway) {
  std::vector<std::string> calls;
  engine.Service<AudioService>().SetMixer(std::make_unique<RecordingMixer>(calls));
  auto* s = MakeSource(1);
  s->SetVolume(0.5f);  // not playing: nothing to tell
  s->Play();
  s->SetVolume(0.25f);
  s->SetMute(true);
  s->SetMute(true);  // unchanged
  s->Pause();
  s->UnPause();
  // Runs past the one-second clip, so reaching the end tells the mixer "stop" just as a call to
  // Stop would.
  engine.RunSeconds(1.1);  // the end
  s->Play();
  engine.Destroy(s->gameObject());
  // The destroyed object gets a frame to go away in before the list is read.
  Frame();
  // Resuming is told as another "play", as the mixer has no separate call for it. The volume set
  // before the first Play and the repeated mute leave no entry.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"play line", "changed line", "changed line", "pause line",
                                      "play line", "stop line", "play line", "stop line"}));
}

}  // namespace
}  // namespace pb
