/*
 * Plays small hand-written skeletons on a real engine and checks bones, colour, track entries and
 * callbacks after simulated time has passed. The fixture writes JSON files into a temporary
 * content root, and Make builds an object whose SkeletonAnimation loads one of them by its path
 * without the extension. Tests then drive the AnimationState by hand and let Seconds step the
 * engine, because track times, queued entries and callbacks advance with frames. The expected
 * numbers come from the durations, keys and bone offsets in kSkeleton, so a change there shifts
 * expectations in several tests. The last test needs no engine and feeds the parser directly.
 */
#include "engine/anim/skeleton_animation.h"

#include <gtest/gtest.h>

#include "engine/anim/loop_rounds.h"
#include "engine/core/scene_registry.h"
#include "engine/platform/platform.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/core/test_support.h"
#include "tests/engine/platform/platform_test_support.h"

namespace pb {
namespace {
using test::LogCapture;

// Bone offsets are relative to the parent: hand rests at 10 + 5 = 15 across and 20 up. The keys of
// "wave" are added to the setup position rather than replacing it, so arm goes from x 10 to x 20
// in half a second. Only "boom" has opacity keys, and its first one comes at 0.5, which leaves a
// stretch before it to test.
constexpr const char* kSkeleton = R"({
  "bounds": [-50, 0, 50, 200],
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 20},
    {"name": "hand", "parent": "arm", "x": 5, "y": 0}
  ],
  "animations": {
    "idle": {"duration": 1.0, "events": [{"name": "blink", "time": 0.5}]},
    "wave": {"duration": 0.5, "bones": {"arm": [{"time": 0, "x": 0}, {"time": 0.5, "x": 10}]}},
    "talk": {"duration": 2.0, "events": [{"name": "start", "time": 0}, {"name": "mid", "time": 1}]},
    "boom": {"duration": 1.0, "opacity": [{"time": 0.5, "value": 1}, {"time": 1, "value": 0}]}
  }
})";

class SkeletonTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the content root can point at the
  // temporary folder before a test loads anything. They are destroyed in reverse order: the engine
  // goes first, while the folder and the platform it used still exist.
  SkeletonTest() {
    platform.platform().resources->SetContentRoot(dir.path());
    dir.Write("Anim/girl.json", kSkeleton);
    dir.Write("Anim/girl_bg.json", R"({"animations": {"idle_bg": {"duration": 3}}})");
  }
  // The path serves as the object's name too. The renderer is added before the skeleton component,
  // and the three fields are filled in while the BuildScope is alive. The scope closes on return,
  // and callers find the data loaded and the initial animation on track 0. An empty animation name
  // leaves the track for the test to fill.
  SkeletonAnimation* Make(const char* path, const char* animation = "", bool loop = false) {
    auto* o = engine.CreateObject(path);
    o->AddComponent<MeshRenderer>();
    Engine::BuildScope scope(engine);
    auto* s = o->AddComponent<SkeletonAnimation>();
    s->skeletonDataPath = path;
    s->animationName = animation;
    s->loop = loop;
    return s;
  }
  void Seconds(double s) { engine.RunSeconds(s); }

  ScopedHeadlessPlatform platform;
  testing::TempDir dir;
  Engine engine;
};

TEST_F(SkeletonTest, LoadsDataSetsTheInitialAnimationAndAnswersQueries) {
  SkeletonAnimation* s = Make("Anim/girl", "idle", true);
  ASSERT_TRUE(s->valid());
  TrackEntry* e = s->state()->GetCurrent(0);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->animationName(), "idle");
  EXPECT_TRUE(e->loop);
  EXPECT_TRUE(s->HasAnimation("wave"));
  EXPECT_FALSE(s->HasAnimation("run"));
  EXPECT_EQ(s->AnimationDuration("talk"), 2.0f);
  EXPECT_EQ(s->AnimationDuration("run"), 0.0f);
  // The far corner of the "bounds" in the file reaches the renderer as its local maximum.
  EXPECT_EQ(s->meshRenderer()->localMax(), Vector2(50, 200));
  // Track time keeps running over loops while animation time wraps: after 2.5 s of the one-second
  // "idle" they read 2.5 and 0.5.
  Seconds(2.5);
  EXPECT_NEAR(e->trackTime, 2.5f, 1e-3f);
  EXPECT_NEAR(e->animationTime(), 0.5f, 1e-3f);
}

// Follows one queue along the clock: wave from 0 to 0.5, idle from 0.5 to 0.7, then talk. The
// checks fall at 0.45, 0.55 and 0.75 s, each 0.05 s away from a switch, so frame rounding can't
// tip them.
TEST_F(SkeletonTest, QueueWithDelaysPlaysInOrderAndTellsStartsAndEnds) {
  SkeletonAnimation* s = Make("Anim/girl");
  std::vector<std::string> journal;
  AnimationState* st = s->state();
  st->onStart = [&](TrackEntry& e) { journal.push_back("start " + e.animationName()); };
  st->onEnd = [&](TrackEntry& e) { journal.push_back("end " + e.animationName()); };
  st->onComplete = [&](TrackEntry& e) { journal.push_back("complete " + e.animationName()); };
  st->SetAnimation(0, "wave", false);
  TrackEntry* idle = st->AddAnimation(0, "idle", false, 0);    // when wave ends (0.5 s)
  TrackEntry* talk = st->AddAnimation(0, "talk", true, 0.2f);  // 0.2 s into idle
  // A delay of 0 is resolved when the entry is queued: it becomes the 0.5 s duration of the entry
  // before it. A positive delay, like the 0.2 for talk, counts from the start of the previous
  // entry.
  EXPECT_FLOAT_EQ(idle->delay, 0.5f);
  EXPECT_EQ(st->GetCurrent(0)->next(), idle);
  EXPECT_EQ(idle->next(), talk);
  Seconds(0.45);
  EXPECT_EQ(st->GetCurrent(0)->animationName(), "wave");
  Seconds(0.1);
  EXPECT_EQ(st->GetCurrent(0)->animationName(), "idle");
  Seconds(0.2);
  EXPECT_EQ(st->GetCurrent(0)->animationName(), "talk");
  // Idle ends without a "complete" because talk cuts it off after 0.2 of its 1.0 s. On a switch
  // the old entry's end is told before the new one's start.
  EXPECT_EQ(journal, (std::vector<std::string>{"start wave", "complete wave", "end wave",
                                               "start idle", "end idle", "start talk"}));
}

TEST_F(SkeletonTest, SetReplacesTheQueueAndClearEmptiesTracks) {
  SkeletonAnimation* s = Make("Anim/girl", "idle", false);
  AnimationState* st = s->state();
  st->AddAnimation(0, "wave", false, 0);
  st->AddAnimation(0, "talk", false, 0);
  TrackEntry* e = st->SetAnimation(0, "talk", true);
  EXPECT_EQ(e->next(), nullptr);
  // Using track 2 grows the list to three tracks and leaves a hole at 1, so GetCurrent may return
  // null for an index below trackCount.
  st->SetAnimation(2, "wave", false);
  EXPECT_EQ(st->trackCount(), 3);
  EXPECT_EQ(st->GetCurrent(1), nullptr);
  st->ClearTrack(0);
  EXPECT_EQ(st->GetCurrent(0), nullptr);
  EXPECT_NE(st->GetCurrent(2), nullptr);
  st->ClearTracks();
  EXPECT_EQ(st->GetCurrent(2), nullptr);
  LogCapture log;
  // An unknown name and a negative track both give null instead of an entry, so a caller must
  // check before using the result.
  EXPECT_EQ(st->SetAnimation(0, "run", false), nullptr);
  EXPECT_EQ(st->SetAnimation(-1, "idle", false), nullptr);
  EXPECT_TRUE(log.Contains("run"));
}

// In 4.1 s the two-second loop passes its "start" event at 0, 2 and 4 and "mid" at 1 and 3, and it
// completes at 2 and 4. An event at time 0 therefore fires on the first play as well as after each
// wrap.
TEST_F(SkeletonTest, EventsFireOnEveryLoopAndEntryListenersCanBeGuarded) {
  SkeletonAnimation* s = Make("Anim/girl");
  std::vector<std::string> events;
  TrackEntry* e = s->state()->SetAnimation(0, "talk", true);
  e->onEvent = [&](TrackEntry&, const EventData& ev) { events.push_back(ev.name); };
  auto* owner = engine.CreateObject("Owner")->AddComponent<MeshRenderer>();
  int completes = 0;
  e->onComplete = GuardedBy(owner, [&](TrackEntry&) { ++completes; });
  Seconds(4.1);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "mid", "start", "mid", "start"}));
  EXPECT_EQ(completes, 2);
  engine.Destroy(owner->gameObject());
  // This takes the track to 6.1 s, past a third completion at 6, so an unguarded listener would
  // have raised the count to 3.
  Seconds(2);
  EXPECT_EQ(completes, 2);  // its owner is gone: skipped
}

// Damaged data may give any duration and any speed: the loop counts stay sane.
TEST_F(SkeletonTest, LoopsOfTinyDurationsOrHugeSpeedsStayBounded) {
  dir.Write("Anim/tiny.json", R"({"animations": {
    "tiny": {"duration": 1e-38, "events": [{"name": "tick", "time": 0}]},
    "once": {"duration": 0}}})");
  LogCapture log;
  SkeletonAnimation* s = Make("Anim/tiny");
  ASSERT_TRUE(s->state());
  EXPECT_TRUE(log.Contains("\"tiny\" lasts"));
  EXPECT_FLOAT_EQ(s->state()->data()->FindAnimation("tiny")->duration, kMinAnimationDuration);
  EXPECT_EQ(s->state()->data()->FindAnimation("once")->duration, 0.0f);

  int ticks = 0;
  TrackEntry* e = s->state()->SetAnimation(0, "tiny", true);
  e->onEvent = [&](TrackEntry&, const EventData&) { ++ticks; };
  Seconds(1);
  EXPECT_NEAR(ticks, 60, 10);  // about one a frame
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "told when read, not every frame";

  // No expectation follows: the test passes by returning at all. A scale of 1e30 covers far more
  // loops in a frame than could be walked one by one.
  Make("Anim/girl")->state()->SetAnimation(0, "talk", true)->timeScale = 1e30f;
  Seconds(1);
}

TEST_F(SkeletonTest, BonesFollowKeysFlipAndSetupPose) {
  SkeletonAnimation* s = Make("Anim/girl");
  s->gameObject()->transform().SetPosition({100, 0, 0});
  EXPECT_EQ(s->BoneLocalPosition("hand"), Vector2(15, 20));
  s->state()->SetAnimation(0, "wave", false);
  Seconds(0.25);
  // Halfway through wave the arm has moved 5 from its setup x of 10. It travels 10 in 30 frames,
  // about 0.33 a frame, so the tolerance of 0.5 allows for one frame of drift.
  EXPECT_NEAR(s->BoneLocalPosition("arm")->x, 15, 0.5f);
  Seconds(0.5);
  // Wave is over after 0.75 s and holds its last key: arm at 20 plus hand's 5 makes 25. The world
  // position adds the object's own x of 100.
  EXPECT_NEAR(s->BoneLocalPosition("hand")->x, 25, 1e-3f);  // held at the end
  EXPECT_NEAR(s->BoneWorldPosition("hand")->x, 125, 1e-3f);
  s->SetFlipX(true);
  EXPECT_NEAR(s->BoneLocalPosition("hand")->x, -25, 1e-3f);
  // The setup pose resets the bones but not the flip, hence -15 and not 15.
  s->SetToSetupPose();
  EXPECT_NEAR(s->BoneLocalPosition("hand")->x, -15, 1e-3f);
  EXPECT_EQ(s->BoneLocalPosition("nose"), std::nullopt);
  // Setting the track time and applying at once moves the pose without a frame.
  s->state()->GetCurrent(0)->trackTime = 0;
  s->ApplyPose();
  EXPECT_NEAR(s->BoneLocalPosition("arm")->x, -10, 1e-3f);
}

// An explosion fades out with its animation instead of resting on its last
// frame, and shows again when it is played anew; animations without opacity
// keys leave a tint the code set alone.
TEST_F(SkeletonTest, OpacityKeysFadeTheSkeletonAndOthersLeaveItAlone) {
  SkeletonAnimation* s = Make("Anim/girl", "idle", true);
  s->SetColor({1, 1, 1, 0.4f});
  Seconds(0.5);
  EXPECT_FLOAT_EQ(s->color().a, 0.4f);
  s->state()->SetAnimation(0, "boom", false);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(s->color().a, 1) << "held at the first key before it";
  Seconds(0.5);
  // At 0.75 s the fade is midway between its keys at 0.5 and 1. Alpha drops by about 0.033 a
  // frame, which the tolerance has to cover.
  EXPECT_NEAR(s->color().a, 0.5f, 0.05f);
  Seconds(1);
  EXPECT_FLOAT_EQ(s->color().a, 0) << "held at the last key after the end";
  s->state()->SetAnimation(0, "boom", false);
  // Applying the pose at once brings the alpha back from 0 to 1 without waiting for a frame.
  s->ApplyPose();
  EXPECT_FLOAT_EQ(s->color().a, 1);
  s->state()->SetAnimation(0, "wave", false);
  s->SetColor({1, 1, 1, 0.7f});
  Seconds(0.3);
  EXPECT_FLOAT_EQ(s->color().a, 0.7f);
}

TEST_F(SkeletonTest, SwappingDataOnAnInactiveObjectKeepsNothingQueued) {
  SkeletonAnimation* s = Make("Anim/girl", "idle", true);
  s->state()->AddAnimation(0, "talk", false, 0);
  s->gameObject()->SetActive(false);
  s->SetSkeletonDataPath("Anim/girl_bg");
  EXPECT_EQ(s->state()->GetCurrent(0), nullptr);
  EXPECT_FALSE(s->HasAnimation("idle"));
  EXPECT_TRUE(s->HasAnimation("idle_bg"));
  s->gameObject()->SetActive(true);
  TrackEntry* e = s->state()->SetAnimation(0, "idle_bg", false);
  e->trackTime = 2.3f;
  Seconds(0.2);
  EXPECT_NEAR(e->trackTime, 2.5f, 1e-3f);
}

// A component without data still has a state object, so callers may use state() without a check.
// What they must check is skeleton() and the entries returned by Set and AddAnimation, which are
// null here.
TEST_F(SkeletonTest, MissingDataLogsOnceAndEverythingStaysHarmless) {
  LogCapture log;
  SkeletonAnimation* s = Make("Anim/nobody", "idle", true);
  EXPECT_FALSE(s->valid());
  EXPECT_EQ(s->skeleton(), nullptr);
  EXPECT_EQ(s->state()->SetAnimation(0, "idle", true), nullptr);
  EXPECT_EQ(s->state()->AddAnimation(0, "idle", true, 0), nullptr);
  s->state()->ClearTracks();
  s->SetFlipX(true);
  s->SetToSetupPose();
  EXPECT_FALSE(s->HasAnimation("idle"));
  EXPECT_EQ(s->AnimationDuration("idle"), 0.0f);
  Seconds(0.5);
  int reports = 0;
  for (auto& l : log.lines) reports += l.find("Anim/nobody") != std::string::npos;
  EXPECT_EQ(reports, 2);  // not found, and no data: once each
}

// A crowd of one template parses its file once; the next scene reads it
// afresh, so an edit made between scenes shows.
TEST_F(SkeletonTest, OneSceneSharesParsedDataAndTheNextReadsTheFileAgain) {
  SkeletonAnimation* first = Make("Anim/girl", "idle");
  SkeletonAnimation* second = Make("Anim/girl", "idle");
  ASSERT_TRUE(first->valid());
  EXPECT_EQ(first->skeletonData(), second->skeletonData());
  // Kept in a local because first belongs to the scene about to be left and must not be read after
  // the load.
  SkeletonDataAsset before = first->skeletonData();

  dir.Write("Anim/girl.json", R"({"bones": [{"name": "root"}],
                                  "animations": {"jump": {"duration": 1}}})");
  SceneRegistry::RegisterScene("SkeletonNextScene", [](Engine&) {});
  ASSERT_TRUE(engine.LoadSceneNow("SkeletonNextScene"));
  SkeletonAnimation* later = Make("Anim/girl", "jump");
  ASSERT_TRUE(later->valid());
  EXPECT_NE(later->skeletonData(), before);
  EXPECT_TRUE(later->HasAnimation("jump"));
  EXPECT_FALSE(later->HasAnimation("idle"));
}

// One second at 2 times 0.5 advances the track by exactly one second.
TEST_F(SkeletonTest, TimeScalesOfComponentAndEntryMultiply) {
  SkeletonAnimation* s = Make("Anim/girl", "idle", true);
  s->timeScale = 2;
  s->state()->GetCurrent(0)->timeScale = 0.5f;
  Seconds(1);
  EXPECT_NEAR(s->state()->GetCurrent(0)->trackTime, 1.0f, 1e-3f);
}

// A parent that is not defined and keys for an unknown bone are both refused. An empty object is
// accepted: bones and animations are optional. The name passed in, "x", turns up in the error text
// so that a log can tell which file was bad.
TEST(SkeletonData, MalformedFilesAreRejectedWithAReason) {
  std::string error;
  EXPECT_FALSE(ParseSkeletonData("{", "x", &error));
  EXPECT_NE(error.find("x"), std::string::npos);
  EXPECT_FALSE(ParseSkeletonData(R"({"bones": [{"name": "a", "parent": "b"}]})", "x", &error));
  EXPECT_FALSE(ParseSkeletonData(
      R"({"animations": {"a": {"duration": 1, "bones": {"ghost": []}}}})", "x", &error));
  EXPECT_TRUE(ParseSkeletonData(R"({})", "x", &error));
}

}  // namespace
}  // namespace pb
