/*
 * Drives the dialog queue of the audio manager and checks which line plays, which waits, which is
 * dropped and who is told. Tests load clips of known length, make requests through PlayDialog,
 * step the engine with Frame, and then read the listener messages in calls or the frame of an
 * event through FrameOf. A request never starts inside the call that makes it, while a stop tells
 * its listeners at once, so many checks are made both before and after a step. The table test
 * covers priorities, and the later ones cover pauses, bad input, listeners that call back into the
 * manager, and teardown.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/test_support.h"
#include "tests/narration/audio/audio_manager_fixture.h"
#include "tests/support/case_names.h"

namespace pb {
namespace {

using P = AudioDialogPriority;
using test::AudioManagerTest;

// Five different ids, so each event can be traced to one item by its clip name alone.
constexpr AudioClipID kPlaying = AudioClipID::LEVEL1_DIALOG_LADYBIRD_HALLO;
constexpr AudioClipID kWaitLow = AudioClipID::LEVEL1_DIALOG_LUBKA_LINE_1;
constexpr AudioClipID kWaitMedium = AudioClipID::LEVEL1_DIALOG_LUBKA_LINE_2;
constexpr AudioClipID kWaitHigh = AudioClipID::LEVEL1_DIALOG_LUBKA_LINE_3;
constexpr AudioClipID kRequest = AudioClipID::LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1;

// Gives each priority a waiter of its own. Callers pass Low, Medium or High, as anything else
// would yield kWaitHigh.
AudioClipID WaiterAt(P p) {
  return p == P::Low ? kWaitLow : p == P::Medium ? kWaitMedium : kWaitHigh;
}

// When the request is expected to start: one frame after the call, in the frame where the waiter
// ahead of it ends, or not at all.
enum class Starts { NextStep, AfterSamePriorityWaiter, Never };

// One row of the table: the state before the call, the request, and what must follow. answer is
// the return value of PlayDialog. A waiter whose priority is missing from waitersDropped must
// still be queued after the call.
struct ArbitrationCase {
  P current;  // None: nothing plays
  P requested;
  bool interrupt;
  bool answer;
  bool currentStopped;            // its listeners told inside the call
  std::vector<P> waitersDropped;  // of the waiters queued at and below `current`
  Starts starts;
};

class AudioManagerArbitrationTest : public AudioManagerTest,
                                    public ::testing::WithParamInterface<ArbitrationCase> {};

// The playing item A runs at `current` with one waiter queued at each
// priority up to `current`; then the request is made.
TEST_P(AudioManagerArbitrationTest, AnswersStopsDropsAndStarts) {
  const ArbitrationCase& c = GetParam();
  for (AudioClipID id : {kPlaying, kWaitLow, kWaitMedium, kWaitHigh, kRequest}) Clip(id, 0.5f);
  auto* playingListener = Listener();
  auto* requestListener = Listener();

  std::vector<P> waiters;
  if (c.current != P::None) {
    ASSERT_TRUE(
        manager->PlayDialog(kPlaying, 0.5f, playingListener, playingListener, c.current, false));
    // Low is 0, so Medium queues two waiters and High three. They are all queued before the first
    // Frame, while nothing plays yet: once kPlaying ran at High, a further High request would stop
    // it instead of waiting.
    for (int p = 0; p <= int(c.current); ++p) {
      waiters.push_back(P(p));
      // Waiters have no listeners, so calls holds only messages about the playing item and the
      // request.
      ASSERT_TRUE(manager->PlayDialog(WaiterAt(P(p)), 0.5f, nullptr, nullptr, P(p), false));
    }
    Frame();
    ASSERT_EQ(manager->currentAudioItem()->clipIDs[0], kPlaying);
  }
  // Drops the start message from the setup, so what remains was sent inside the call under test.
  calls.clear();
  const int64_t requestFrame = engine.time().frameCount;

  bool answer = manager->PlayDialog(kRequest, 0.5f, requestListener, requestListener, c.requested,
                                    c.interrupt);

  EXPECT_EQ(answer, c.answer);
  std::vector<std::string> expectedCalls;
  if (c.currentStopped)
    expectedCalls = {"stop LEVEL1_DIALOG_LADYBIRD_HALLO", "finish LEVEL1_DIALOG_LADYBIRD_HALLO"};
  EXPECT_EQ(calls, expectedCalls) << "inside the call";
  if (c.current != P::None) {
    // Skipped for None, where kPlaying was never requested and would wrongly be expected to be
    // present.
    EXPECT_EQ(manager->IsCurrentOrQueued(kPlaying), !c.currentStopped);
  }
  for (P w : waiters) {
    bool dropped =
        std::find(c.waitersDropped.begin(), c.waitersDropped.end(), w) != c.waitersDropped.end();
    EXPECT_EQ(manager->IsCurrentOrQueued(WaiterAt(w)), !dropped) << "waiter " << ToString(w);
  }
  // An accepted request counts as queued as soon as the call returns, and a refused one leaves no
  // trace.
  EXPECT_EQ(manager->IsCurrentOrQueued(kRequest), c.answer);
  EXPECT_FALSE(FrameOf("dialog_start", kRequest) >= 0) << "never starts inside the call";

  // Must be long enough for the playing item, the waiter ahead and the request to run one after
  // another at 0.5 s each.
  Frame(200);
  int64_t started = FrameOf("dialog_start", kRequest);
  switch (c.starts) {
    case Starts::NextStep:
      EXPECT_EQ(started, requestFrame + 1);
      break;
    case Starts::AfterSamePriorityWaiter:
      // With Medium over Medium the order is kPlaying, kWaitMedium, kRequest. The request starts
      // in the very frame where the waiter ends, with no idle frame between them.
      EXPECT_EQ(started, FrameOf("dialog_end", WaiterAt(c.requested)));
      // Shows that the playing item ran on after the call and was not cut short by it.
      EXPECT_GT(FrameOf("dialog_end", kPlaying), requestFrame + 1);
      break;
    case Starts::Never:
      EXPECT_EQ(started, -1);
      EXPECT_TRUE(std::find(calls.begin(), calls.end(), "stop LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1") ==
                  calls.end())
          << "a refused request's listeners are never called";
      break;
  }
}

// Fields in order: current, requested, interrupt, answer, currentStopped, waitersDropped, starts.
// In the Medium over Medium row with interrupt, the Low waiter is not listed as dropped and so
// must survive, whereas High over Medium clears both.
INSTANTIATE_TEST_SUITE_P(
    Table, AudioManagerArbitrationTest,
    ::testing::Values(
        // Nothing plays.
        ArbitrationCase{P::None, P::Low, false, true, false, {}, Starts::NextStep},
        ArbitrationCase{P::None, P::High, true, true, false, {}, Starts::NextStep},
        // Lower than what plays: refused, also with interrupt.
        ArbitrationCase{P::Medium, P::Low, false, false, false, {}, Starts::Never},
        ArbitrationCase{P::Medium, P::Low, true, false, false, {}, Starts::Never},
        ArbitrationCase{P::High, P::Medium, true, false, false, {}, Starts::Never},
        // Same Low / Medium: waits behind the waiter of its priority.
        ArbitrationCase{P::Low, P::Low, false, true, false, {}, Starts::AfterSamePriorityWaiter},
        ArbitrationCase{
            P::Medium, P::Medium, false, true, false, {}, Starts::AfterSamePriorityWaiter},
        // Same with interrupt: stops it and drops the queue of its priority.
        ArbitrationCase{P::Medium, P::Medium, true, true, true, {P::Medium}, Starts::NextStep},
        // Higher: stops it, drops its queue and every lower one.
        ArbitrationCase{P::Low, P::Medium, false, true, true, {P::Low}, Starts::NextStep},
        ArbitrationCase{
            P::Medium, P::High, false, true, true, {P::Low, P::Medium}, Starts::NextStep},
        ArbitrationCase{P::Low, P::High, true, true, true, {P::Low}, Starts::NextStep},
        // High over High: stops it and drops the High queue only.
        ArbitrationCase{P::High, P::High, false, true, true, {P::High}, Starts::NextStep},
        ArbitrationCase{P::High, P::High, true, true, true, {P::High}, Starts::NextStep}),
    [](const auto& info) {
      const ArbitrationCase& c = info.param;
      // GoogleTest needs unique case names. The last part separates rows with the same two
      // priorities, such as Low over Medium with and without interrupt.
      return test::CaseNameOf(ToString(c.requested), "over", ToString(c.current),
                              c.interrupt ? "interrupting" : "");
    });

// ---- Lines, pauses and listeners ----

TEST_F(AudioManagerTest, LinesWithPausesAndOneStartAndStopPerItem) {
  const AudioClipID ids[] = {AudioClipID::LEVEL1_DIALOG_LUBKA_LINE_1,
                             AudioClipID::LEVEL1_DIALOG_LUBKA_LINE_2,
                             AudioClipID::LEVEL1_DIALOG_LUBKA_LINE_3};
  // One pause per gap: three lines take two values, and the bad-request test shows that a single
  // one is too few.
  const float pauses[] = {0.5f, 0.f};
  for (AudioClipID id : ids) Clip(id, 0.25f);
  auto* l = Listener();
  ASSERT_TRUE(manager->PlayDialog(ids, pauses, 0.5f, l, l, P::Medium, false));

  std::vector<std::pair<std::string, double>> lineStarts;
  std::string last;
  for (int i = 0; i < 120; ++i) {
    Frame();
    std::string now = VoiceClip();
    // Sampled once per frame. Silence during a pause is ignored, and a line counts as new only if
    // its name differs from the last one heard, so neighbouring lines must use different clips.
    if (!now.empty() && now != last) lineStarts.push_back({now, engine.time().time});
    if (!now.empty()) last = now;
  }
  ASSERT_EQ(lineStarts.size(), 3u);
  EXPECT_EQ(manager->dialogsAudioSource()->volume(), 0.5f);
  // Line 1 plays 0.25 s, is found ended a frame later, then 0.5 s of pause.
  double gap12 = lineStarts[1].second - lineStarts[0].second;
  // The two extra steps are the frame that finds the clip ended and the one that finds the pause
  // over. Starts are seen only at frame boundaries, hence a tolerance of just over one step.
  EXPECT_NEAR(gap12, 0.25 + 0.5 + 2 * Engine::kFixedStep, Engine::kFixedStep * 1.01);
  // No pause after line 2: line 3 starts in the frame line 2 is found ended.
  double gap23 = lineStarts[2].second - lineStarts[1].second;
  EXPECT_NEAR(gap23, 0.25 + Engine::kFixedStep, Engine::kFixedStep * 1.01);
  // The three lines form one item, which reports once and under the name of its first clip.
  EXPECT_EQ(calls, (std::vector<std::string>{"start LEVEL1_DIALOG_LUBKA_LINE_1",
                                             "stop LEVEL1_DIALOG_LUBKA_LINE_1",
                                             "finish LEVEL1_DIALOG_LUBKA_LINE_1"}));
  EXPECT_EQ(manager->currentAudioItem(), nullptr);
}

TEST_F(AudioManagerTest, MissingClipIsLoggedSilentForOneFrameAndStillReported) {
  test::LogCapture log;
  auto* l = Listener();
  const AudioClipID id = AudioClipID::LEVEL1_DIALOG_LADYBIRD_HALLO;
  // No clip was loaded for this id, yet the request is accepted. The log then lists the file names
  // of both languages.
  ASSERT_TRUE(manager->PlayDialog(id, 0.5f, l, l, P::Low, false));
  EXPECT_TRUE(log.Contains("clip for \"lv01_ladybird_hallo_en\" is null."));
  EXPECT_TRUE(log.Contains("clipsByName: lv01_ladybird_hallo_bg -> "));
  EXPECT_TRUE(log.Contains("clipsByName: lv01_ladybird_hallo_en -> "));

  // With nothing to play, the item starts in one frame and ends in the next. Its listeners still
  // get all three messages, so code waiting for the finish can go on.
  Frame();
  EXPECT_EQ(calls, std::vector<std::string>{"start LEVEL1_DIALOG_LADYBIRD_HALLO"});
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"start LEVEL1_DIALOG_LADYBIRD_HALLO",
                                             "stop LEVEL1_DIALOG_LADYBIRD_HALLO",
                                             "finish LEVEL1_DIALOG_LADYBIRD_HALLO"}));
}

TEST_F(AudioManagerTest, BadRequestsThrowAndChangeNothing) {
  Clip(kPlaying, 1.f);
  auto* l = Listener();
  ASSERT_TRUE(manager->PlayDialog(kPlaying, 0.5f, l, l, P::Low, false));
  Frame();
  calls.clear();

  struct Bad {
    std::vector<AudioClipID> ids;
    std::vector<float> pauses;
    const char* message;
  };
  const std::vector<Bad> cases = {
      {{}, {}, "[PlayDialog] clipIDs has no elements."},
      {{kRequest, kRequest, kRequest},
       {0.f},
       "[PlayDialog] pausesAfterClips has too few elements."},
      {{kRequest, AudioClipID::NONE}, {0.f}, "[PlayDialog] clipIDs contains an unknown ID."},
      {{AudioClipID(4242)}, {0.f}, "[PlayDialog] clipIDs contains an unknown ID."},
  };
  for (const Bad& bad : cases) {
    try {
      // High with interrupt would stop the Low item if it were accepted, so the unchanged state
      // checked below proves that arguments are validated before anything is touched.
      manager->PlayDialog(bad.ids, bad.pauses, 0.5f, nullptr, nullptr, P::High, true);
      ADD_FAILURE() << "no error for " << bad.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), bad.message);
    }
  }
  // None stands for nothing playing and cannot be requested.
  EXPECT_THROW(manager->PlayDialog(kRequest, 0.5f, nullptr, nullptr, P::None, false),
               std::invalid_argument);
  EXPECT_TRUE(calls.empty());
  ASSERT_NE(manager->currentAudioItem(), nullptr);
  EXPECT_EQ(manager->currentAudioItem()->clipIDs[0], kPlaying);
}

// ---- Listeners that re-enter the manager ----

TEST_F(AudioManagerTest, HigherRequestFromFinishListenerTellsOnceAndPlaysNext) {
  Clip(kPlaying, 0.2f);
  Clip(kRequest, 0.2f);
  Clip(kWaitMedium, 0.2f);
  auto* l = Listener();
  auto* next = Listener();
  // The finishing item still counts as current while its listener runs, so a Low request is
  // measured against its Medium priority and refused.
  l->onFinish = [&](AudioClipID) {
    // Lower than what finishes: refused; higher: pre-empts.
    EXPECT_FALSE(manager->PlayDialog(kWaitLow, 0.5f, nullptr, nullptr, P::Low, false));
    EXPECT_TRUE(manager->PlayDialog(kRequest, 0.5f, next, next, P::High, false));
  };
  ASSERT_TRUE(manager->PlayDialog(kPlaying, 0.5f, l, l, P::Medium, false));
  ASSERT_TRUE(manager->PlayDialog(kWaitMedium, 0.5f, nullptr, nullptr, P::Medium, false));
  Frame(40);
  // The High request stops an item whose end is already being reported. Its stop and finish must
  // not be sent a second time.
  EXPECT_EQ(
      calls,
      (std::vector<std::string>{
          "start LEVEL1_DIALOG_LADYBIRD_HALLO", "stop LEVEL1_DIALOG_LADYBIRD_HALLO",
          "finish LEVEL1_DIALOG_LADYBIRD_HALLO", "start LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1",
          "stop LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1", "finish LEVEL1_DIALOG_STRIPED_FLY_BZZZ_1"}));
  EXPECT_EQ(FrameOf("dialog_start", kWaitMedium), -1) << "the Medium waiter went with the stop";
}

TEST_F(AudioManagerTest, HighOverHighFromStopListenerDoesNotRecurse) {
  Clip(kPlaying, 0.2f);
  Clip(kRequest, 0.2f);
  auto* l = Listener();
  int requests = 0;
  l->onStop = [&](AudioClipID) {
    // High over High stops the current item, which could call this listener again without end. The
    // cap turns such a loop into a failed count instead of a stack overflow.
    if (++requests > 3) return;
    EXPECT_TRUE(manager->PlayDialog(kRequest, 0.5f, nullptr, nullptr, P::High, false));
  };
  ASSERT_TRUE(manager->PlayDialog(kPlaying, 0.5f, l, l, P::High, false));
  Frame();
  manager->StopCurrentDialog();
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"start LEVEL1_DIALOG_LADYBIRD_HALLO",
                                             "stop LEVEL1_DIALOG_LADYBIRD_HALLO",
                                             "finish LEVEL1_DIALOG_LADYBIRD_HALLO"}));
  // The accepted request is not current yet, since starting is left to a later step.
  EXPECT_EQ(manager->currentAudioItem(), nullptr);
}

TEST_F(AudioManagerTest, SamePriorityRequestsFromListeners) {
  Clip(kPlaying, 0.2f);
  Clip(kRequest, 0.2f);
  auto* l = Listener();
  // From the per-frame finish: queued, starts at the next step.
  l->onFinish = [&](AudioClipID) {
    EXPECT_TRUE(manager->PlayDialog(kRequest, 0.5f, nullptr, nullptr, P::Low, false));
  };
  ASSERT_TRUE(manager->PlayDialog(kPlaying, 0.5f, l, l, P::Low, false));
  Frame(30);
  // One frame later than for an item already waiting, which starts in the frame where its
  // predecessor ends.
  EXPECT_EQ(FrameOf("dialog_start", kRequest), FrameOf("dialog_end", kPlaying) + 1);

  // From a stop: queued, then dropped by that same stop.
  ASSERT_TRUE(manager->PlayDialog(kPlaying, 0.5f, l, l, P::Low, false));
  Frame();
  // The listeners run first and queue kRequest at Low, then the stop clears the Low queue.
  // PlayDialog returned true all the same, so acceptance does not promise that a line will play.
  manager->StopCurrentDialog();
  EXPECT_FALSE(manager->IsCurrentOrQueued(kRequest));
}

TEST_F(AudioManagerTest, ClearedAndDeadListenersAreSkipped) {
  Clip(kPlaying, 0.2f);
  Clip(kRequest, 0.2f);
  auto* cleared = Listener();
  auto* dead = Listener();
  ASSERT_TRUE(manager->PlayDialog(kPlaying, 0.5f, cleared, cleared, P::Medium, false));
  ASSERT_TRUE(manager->PlayDialog(kRequest, 0.5f, dead, dead, P::Medium, false));
  // Removes the listener only as animation target, which receives start and stop. It stays
  // registered for the finish, the one message expected below.
  manager->ClearAnimationTarget(cleared);
  // The manager still refers to this listener when its item starts and ends, and must pass over it
  // without a call.
  engine.Destroy(dead->gameObject());
  Frame(60);
  EXPECT_EQ(calls, std::vector<std::string>{"finish LEVEL1_DIALOG_LADYBIRD_HALLO"});
  // Losing its listener does not cancel the item, which still plays to its end.
  EXPECT_EQ(FrameOf("dialog_end", kRequest) > 0, true);
}

TEST_F(AudioManagerTest, StopDialogLooksOnlyAtTheCurrentItem) {
  Clip(kPlaying, 1.f);
  Clip(kRequest, 1.f);
  ASSERT_TRUE(manager->PlayDialog(kPlaying, 0.5f, nullptr, nullptr, P::Low, false));
  ASSERT_TRUE(manager->PlayDialog(kRequest, 0.5f, nullptr, nullptr, P::Low, false));
  Frame();
  // kRequest is only queued, so this call changes nothing.
  manager->StopDialog(kRequest);
  EXPECT_EQ(manager->currentAudioItem()->clipIDs[0], kPlaying);
  manager->StopDialog(kPlaying);
  EXPECT_EQ(manager->currentAudioItem(), nullptr);
  EXPECT_FALSE(manager->IsCurrentOrQueued(kRequest)) << "the queue of its priority went too";
}

TEST_F(AudioManagerTest, TeardownTellsNoListenerAndClearsInstance) {
  Clip(kPlaying, 1.f);
  Clip(kRequest, 1.f);
  auto* l = Listener();
  ASSERT_TRUE(manager->PlayDialog(kPlaying, 0.5f, l, l, P::Low, false));
  ASSERT_TRUE(manager->PlayDialog(kRequest, 0.5f, l, l, P::Low, false));
  Frame();
  EXPECT_EQ(AudioManager::Instance(), manager);
  // Clears the start message, so anything found later was caused by the teardown.
  calls.clear();
  engine.Destroy(object);
  // Runs a further frame, so a message sent late would be caught as well.
  Frame();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(AudioManager::Instance(), nullptr);
  EXPECT_EQ(SceneAudio::Current(), nullptr);
}

TEST_F(AudioManagerTest, DurationOfLoadedClipsOnly) {
  Clip(AudioClipID::LEVEL10_DIALOG_CAT, 1.5f);
  EXPECT_FLOAT_EQ(manager->GetDurationForClipID(AudioClipID::LEVEL10_DIALOG_CAT), 1.5f);
  // A clip that was not loaded gives zero, not an error.
  EXPECT_EQ(manager->GetDurationForClipID(kRequest), 0.f);
  // The cat has one "any" record, so the same loaded clip is found in Bulgarian too.
  AudioClipsManager::SetLanguageSource([] { return std::string("bg"); });
  EXPECT_FLOAT_EQ(manager->GetDurationForClipID(AudioClipID::LEVEL10_DIALOG_CAT), 1.5f);
  // The source is static and would outlive this test, so the "bg" lambda is replaced before
  // leaving.
  AudioClipsManager::SetLanguageSource({});
}

}  // namespace
}  // namespace pb
