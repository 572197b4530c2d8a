/*
 * Checks which clickable objects react to a tap, and in what order. ClickScene adds a
 * SimpleOnClickManager to a touch scene, and its helpers stack boxes at the origin and feed a
 * finger down and up. Probes append their labels to one shared journal, so the tests compare it as
 * a list of who was asked. The later tests swap the probe for the audio and skeleton reactions and
 * check what those start or stop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/audio_on_click_behaviour.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/input/simple_on_click_manager.h"
#include "framework/input/skeleton_on_click_behaviour.h"
#include "framework/ui/adult_verification_control.h"
#include "tests/engine/core/test_support.h"
#include "tests/framework/input/gesture_recorder.h"
#include "tests/framework/input/touch_test_support.h"
#include "tests/framework/ui/navigation_test_support.h"

namespace pb {
namespace {

using Calls = std::vector<std::string>;

// Writes its name to the journal and answers as told.
class ClickProbe : public SimpleOnClickBehaviour {
  PB_COMPONENT(ClickProbe, SimpleOnClickBehaviour)
 public:
  std::string label;
  bool answer = true;
  bool OnClicked() override {
    test::Journal().push_back(label);
    return answer;
  }
};

// An aggregate filled by position, so a table row may stop early: {"a"} alone means tagged, drawn
// at order 0 and handling the click.
struct Clickable {
  const char* label;
  bool interactable = true;
  bool renderer = true;
  int order = 0;
  bool answer = true;
};

class ClickScene : public test::TouchScene {
 public:
  ClickScene() {
    // The journal is not a member of the scene, so entries left by an earlier test would otherwise
    // count in this one.
    test::Journal().clear();
    engine.CreateObject("Clicks")->AddComponent<SimpleOnClickManager>();
  }
  // Every object is a 200 x 200 box at the origin, in creation order.
  GameObject* Add(const Clickable& c) {
    auto* o = engine.CreateObject(c.label);
    if (c.interactable) o->tag = SimpleOnClickManager::kInteractableTag;
    o->AddComponent<BoxCollider2D>()->size = {200, 200};
    if (c.renderer) o->AddComponent<SpriteRenderer>()->sortingOrder = c.order;
    auto* probe = o->AddComponent<ClickProbe>();
    probe->label = c.label;
    probe->answer = c.answer;
    return o;
  }
  void Tap(Vector2 world, int finger = 1) {
    Begin(world, finger);
    End(world, finger);
  }
};

struct ClickCase {
  const char* name;
  std::vector<Clickable> objects;
  Calls expected;
};

class ClickOrder : public ClickScene, public ::testing::WithParamInterface<ClickCase> {};

// The boxes all cover the origin, so one tap hits the whole stack and the journal lists those
// asked, up to the first that answers true.
TEST_P(ClickOrder, FirstHandlingInteractableWins) {
  for (const auto& c : GetParam().objects) Add(c);
  Tap({0, 0});
  EXPECT_EQ(test::Journal(), GetParam().expected);
}

// Where the expected list has two names, the first one declined. NoRendererLast uses order -5 to
// show that an object without a sprite comes after even a negative order, rather than counting as
// 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ClickOrder,
    ::testing::Values(
        ClickCase{"HigherOrderOnly", {{"low", true, true, 1}, {"high", true, true, 5}}, {"high"}},
        ClickCase{"BelowWhenTopDeclines",
                  {{"low", true, true, 1}, {"high", true, true, 5, false}},
                  {"high", "low"}},
        ClickCase{
            "UntaggedOnTopSkipped", {{"low", true, true, 1}, {"plain", false, true, 9}}, {"low"}},
        ClickCase{"NoRendererLast",
                  {{"bare", true, false, 0, false}, {"drawn", true, true, -5, false}},
                  {"drawn", "bare"}},
        ClickCase{"TieGoesToLaterObject",
                  {{"first", true, true, 3, false}, {"second", true, true, 3, false}},
                  {"second", "first"}},
        ClickCase{"NothingHandles", {{"a", true, true, 0, false}}, {"a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickScene, EveryReactionOfTheObjectRuns) {
  auto* o = Add({"one", true, true, 0, false});
  auto* second = o->AddComponent<ClickProbe>();
  // This probe keeps answer at true while "one" declines; a single true among an object's
  // reactions is enough to end the search.
  second->label = "two";
  Add({"below", true, true, -1});
  Tap({0, 0});
  // "two" answered true: the object below gets nothing.
  EXPECT_EQ(test::Journal(), (Calls{"one", "two"}));
}

TEST_F(ClickScene, TwoFingersInOneFrameClickTwice) {
  Add({"a"});
  // Both touches are fed before the one Step so that they begin in the same frame. Neither is
  // lifted, so the clicks come from the touch going down, and the idle frames add no more.
  engine.input().FeedTouchBegan(1, Pixel({0, 0}));
  engine.input().FeedTouchBegan(2, Pixel({50, 50}));
  engine.Step(kFrame);
  Idle(2);
  EXPECT_EQ(test::Journal(), (Calls{"a", "a"}));
}

TEST_F(ClickScene, DispatcherBlockersDoNotStopThePath) {
  auto* blocker = engine.CreateObject("Blocker");
  blocker->AddComponent<BoxCollider2D>()->size = {4000, 4000};
  TouchDispatcher::Subscribe(blocker->AddComponent<PressGestureRecognizer>(), -200);
  Add({"a"});
  Tap({0, 0});
  EXPECT_EQ(test::Journal(), (Calls{"a"}));
  // The single entry is the blocker's, so the click manager holds no subscription of its own.
  EXPECT_TRUE(TouchDispatcher::subscribers().size() == 1u);
}

TEST_F(ClickScene, AnOpenParentalGateTakesNoClicks) {
  Add({"a"});
  auto* parent = engine.CreateObject("Home");
  AdultVerificationControl::Present([](bool) {}, &parent->transform(), "OverAll", 400);
  Idle(1);
  // An assertion that stops the test, since an empty journal proves nothing unless the gate is
  // open.
  ASSERT_TRUE(AdultVerificationControl::IsGateOpen());
  Tap({0, 0});
  EXPECT_TRUE(test::Journal().empty());
}

TEST_F(ClickScene, AudioReactionPlaysItsNamedClipOrOnlyLogs) {
  test::LogCapture log;
  auto* audio = engine.CreateObject("Audio")->AddComponent<test::NavigationAudio>();
  auto* named = engine.CreateObject("Bell");
  named->tag = SimpleOnClickManager::kInteractableTag;
  named->AddComponent<BoxCollider2D>()->size = {100, 100};
  named->AddComponent<SpriteRenderer>()->sortingOrder = 1;
  auto* bell = named->AddComponent<AudioOnClickBehaviour>();
  bell->audioOnClickName = "bell_ring";
  bell->delay = 0.25f;
  Tap({0, 0});
  EXPECT_EQ(audio->calls, (Calls{"run bell_ring 0.250000"}));

  bell->audioOnClickName.clear();
  // Bell at order 1 lies above this one at 0, so a probe entry would mean that Bell let the click
  // through.
  Add({"below", true, true, 0});
  Tap({0, 0});
  EXPECT_EQ(audio->calls.size(), 1u);
  EXPECT_TRUE(log.Contains("Playing.."));
  EXPECT_TRUE(test::Journal().empty());  // still handled
}

TEST_F(ClickScene, SkeletonReactionPlaysClickThenIdleAndStopsTheCue) {
  auto* o = engine.CreateObject("Wheel");
  o->tag = SimpleOnClickManager::kInteractableTag;
  o->AddComponent<BoxCollider2D>()->size = {100, 100};
  auto* skeleton = o->AddComponent<SkeletonAnimation>();
  skeleton->SetSkeletonData(ParseSkeletonData(
      R"({"animations": {"idle": {"duration": 1}, "spin": {"duration": 0.5}}})", "wheel"));
  auto* cue = engine.CreateObject("Cue")->AddComponent<ParticleSystem>();
  cue->Play();
  auto* reaction = o->AddComponent<SkeletonOnClickBehaviour>();
  reaction->skeletonOnClickAnimationName = "spin";
  reaction->skeletonIdleAnimationName = "idle";
  reaction->visualCue = cue;
  Tap({0, 0});
  TrackEntry* current = skeleton->state()->GetCurrent(0);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->animationName(), "spin");
  EXPECT_FALSE(current->loop);
  // The idle animation waits as the next entry on the same track: spin plays once, then idle
  // loops.
  ASSERT_NE(current->next(), nullptr);
  EXPECT_EQ(current->next()->animationName(), "idle");
  EXPECT_TRUE(current->next()->loop);
  EXPECT_FALSE(cue->isEmitting());
}

}  // namespace
}  // namespace pb
