/*
 * Plays small JSON animations written to a temporary content folder through Animator and
 * FrameAnimation, and checks the results after whole stretches of engine time. Events in the data
 * name methods that Panel registers in Describe, and Panel sits on the same object as the player
 * and records the calls. The content root is set before any component is made, because paths such
 * as Anim/panel are looked up under it. Expected values follow from time multiplied by speed,
 * measured from the last Play.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/anim/frame_animation.h"
#include "engine/anim/loop_rounds.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/core/test_support.h"
#include "tests/engine/platform/platform_test_support.h"

namespace pb {
namespace {
using test::LogCapture;

class Panel : public Component {
  PB_COMPONENT(Panel, Component)
 public:
  static void Describe(ClassBuilder<Panel>& c) {
    c.method("DidShow", &Panel::DidShow).method("Step", &Panel::Step);
  }
  void DidShow(float v) { shown.push_back(v); }
  void Step() { ++steps; }
  std::vector<float> shown;
  int steps = 0;
};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    platform.platform().resources->SetContentRoot(dir.path());
    dir.Write("Anim/panel.json", R"({
      "default": "Idle",
      "states": {
        "Idle": {"duration": 1, "loop": true, "events": [{"time": 0.5, "method": "Step"}]},
        "ShowSettings": {"duration": 0.5, "next": "Idle",
                         "events": [{"time": 0.5, "method": "DidShow", "float": 2}]},
        "Pulse": {"duration": 1, "loop": true,
                  "opacity": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0.2},
                              {"time": 1, "value": 1}]},
        "FadeAway": {"duration": 0.5, "opacity": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]}
      }})");
    dir.Write("Anim/star.json", R"({"default": "StarBlinkAnimationb",
      "clips": {"StarBlinkAnimationb": {"duration": 1, "loop": true, "frames": 4},
                "Once": {"duration": 0.5}}})");
  }
  template <class T>
  T* Make(std::string path) {
    auto* o = engine.CreateObject("O");
    // Open until Make returns, so the path is already set on the component when the scope closes.
    Engine::BuildScope scope(engine);
    // Each call replaces panel, so a test must read the counts of an earlier object before making
    // another.
    panel = o->AddComponent<Panel>();
    auto* c = o->AddComponent<T>();
    if constexpr (std::is_same_v<T, Animator>) {
      c->controllerPath = path;
    } else {
      c->clipsPath = path;
    }
    return c;
  }

  ScopedHeadlessPlatform platform;
  testing::TempDir dir;
  Engine engine;
  Panel* panel = nullptr;
};

TEST_F(AnimatorTest, PlaysStatesFromTheirStartAndCallsEventsByName) {
  Animator* a = Make<Animator>("Anim/panel");
  EXPECT_EQ(a->currentState(), "Idle");
  // Step is due at 0.5 s of each 1 s round, so it falls at 0.5 and 1.5, and the next would be at
  // 2.5.
  engine.RunSeconds(2.1);
  EXPECT_EQ(panel->steps, 2);  // once per loop
  a->Play("ShowSettings");
  engine.RunSeconds(0.25);
  a->Play("ShowSettings");  // from its start again
  // That is 0.55 s after the first Play but only 0.3 s after the second, short of the event at
  // 0.5.
  engine.RunSeconds(0.3);
  EXPECT_TRUE(panel->shown.empty());
  engine.RunSeconds(0.25);
  EXPECT_EQ(panel->shown, (std::vector<float>{2}));
  EXPECT_EQ(a->currentState(), "Idle");  // went on to its next state
  a->speed = 2;
  a->Play("ShowSettings");
  // At double speed 0.26 s covers 0.52 s of the state, just past its event and end.
  engine.RunSeconds(0.26);
  EXPECT_EQ(panel->shown.size(), 2u);
}

TEST_F(AnimatorTest, LoopsOfTinyDurationsOrHugeSpeedsStayBounded) {
  dir.Write("Anim/tiny.json", R"({"default": "Tick", "states": {
    "Tick": {"duration": 1e-38, "loop": true, "events": [{"time": 0, "method": "Step"}]}}})");
  LogCapture log;
  Animator* a = Make<Animator>("Anim/tiny");
  EXPECT_FLOAT_EQ(a->data()->FindState("Tick")->duration, kMinAnimationDuration);
  engine.RunSeconds(1);
  EXPECT_NEAR(panel->steps, 60, 10);  // about once a frame
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "told when read, not every frame";

  Animator* fast = Make<Animator>("Anim/panel");
  // Nothing is expected of the values here; the run only has to come back, however many rounds fit
  // into one frame.
  fast->speed = 1e30f;
  engine.RunSeconds(1);
}

TEST_F(AnimatorTest, OpacityKeysActOnTheObjectsSpriteAndOthersLeaveItAlone) {
  Animator* a = Make<Animator>("Anim/panel");
  auto* sprite = a->gameObject()->AddComponent<SpriteRenderer>();
  // A value that no key holds, so any write by Idle would show.
  sprite->SetOpacity(0.3f);
  engine.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(sprite->opacity(), 0.3f) << "Idle keys no opacity";
  a->Play("Pulse");
  engine.RunSeconds(1.25);  // a quarter into the second round
  // Halfway between the keys 1 at 0 s and 0.2 at 0.5 s, which gives 0.6.
  EXPECT_NEAR(sprite->opacity(), 0.6f, 0.03f);
  a->Play("FadeAway");
  engine.RunSeconds(1);
  EXPECT_FLOAT_EQ(sprite->opacity(), 0) << "held at its last key";
}

TEST_F(AnimatorTest, MissingDataOrStateIsLoggedAndHarmless) {
  // Set up before Make so that a message logged while the data is read is caught too.
  LogCapture log;
  Animator* a = Make<Animator>("Anim/none");
  a->Play("ShowSettings");
  engine.RunSeconds(0.5);
  EXPECT_TRUE(log.Contains("Anim/none"));
  EXPECT_EQ(a->currentState(), "");
  Animator* b = Make<Animator>("Anim/panel");
  b->Play("Nope");
  EXPECT_TRUE(log.Contains("Nope"));
  EXPECT_EQ(b->currentState(), "Idle");
}

TEST_F(AnimatorTest, FrameAnimationClipSpeedCanBeSetByName) {
  FrameAnimation* f = Make<FrameAnimation>("Anim/star");
  EXPECT_TRUE(f->IsPlaying("StarBlinkAnimationb"));
  f->SetSpeed("StarBlinkAnimationb", 0.5f);
  engine.RunSeconds(1.1);
  FrameClipState* clip = (*f)["StarBlinkAnimationb"];
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->time, 0.55f, 1e-3f);
  // At half speed 1.1 s becomes 0.55 s, and 0.55 of 4 frames is 2.2, so frame 2 shows.
  EXPECT_EQ(clip->frame(), 2);
  EXPECT_TRUE(f->Play("Once"));
  // Enough for the 0.5 s clip only at full speed, so the half speed set above belongs to the other
  // clip alone.
  engine.RunSeconds(0.6);
  EXPECT_FALSE(f->isPlaying());  // a clip that does not loop stops at its end
  LogCapture log;
  EXPECT_FALSE(f->Play("Missing"));
  EXPECT_EQ((*f)["Missing"], nullptr);
  FrameAnimation* none = Make<FrameAnimation>("Anim/none");
  EXPECT_FALSE(none->Play());
  EXPECT_TRUE(log.Contains("Anim/none"));
}

}  // namespace
}  // namespace pb
