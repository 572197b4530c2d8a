/*
 * Drives small UI components through a fake touch scene and checks what a player would notice:
 * sounds, particle state, positions and object lifetime. The fixture supplies a recording audio
 * component and a one-second shine template, both in place before a test creates a star. Touch
 * tests put a collider at the origin and tap there, then let engine time run and read the state
 * back. The position aligner needs no scene, so its cases call the calculation directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "framework/ui/auto_destruct_particles.h"
#include "framework/ui/parallax.h"
#include "framework/ui/position_aligner.h"
#include "framework/ui/pressable_object.h"
#include "framework/ui/star_press_handler.h"
#include "tests/engine/core/test_support.h"
#include "tests/framework/input/touch_test_support.h"
#include "tests/framework/ui/navigation_test_support.h"

namespace pb {
namespace {

using Calls = std::vector<std::string>;

class SmallComponentsTest : public test::TouchScene {
 public:
  // The shine is one second long and does not loop, which the waits in the star test rely on. It
  // must not play on awake, or a star would shine before it was tapped.
  SmallComponentsTest() {
    audio = engine.CreateObject("Audio")->AddComponent<test::NavigationAudio>();
    SceneRegistry::RegisterTemplate(StarPressHandler::kShineTemplate, [](Engine& e) {
      auto* shine = e.CreateObject("StarShine");
      auto* p = shine->AddComponent<ParticleSystem>();
      p->duration = 1;
      p->loop = false;
      p->playOnAwake = false;
      return shine;
    });
  }
  // The object is left at its default position, so its 100 by 100 box lies under the {0, 0} that
  // Tap uses. Moving it would make Tap miss.
  GameObject* Tappable(const char* name) {
    auto* o = engine.CreateObject(name);
    o->AddComponent<BoxCollider2D>()->size = {100, 100};
    return o;
  }
  void Tap() {
    Begin({0, 0});
    End({0, 0});
  }
  test::NavigationAudio* audio = nullptr;
};

TEST_F(SmallComponentsTest, StarShinesOnceAtATimeWithTheSortingSetLater) {
  auto* star = Tappable("Star")->AddComponent<StarPressHandler>();
  ASSERT_NE(star->shine(), nullptr);
  EXPECT_EQ(star->shine()->transform().parent(), &star->transform());
  // The night sky sets the sorting right after creating the star.
  star->sortingLayerName = "Sky";
  // The shine already exists at this point, so the checks below pass only if values assigned after
  // creation still reach its renderer.
  star->sortingOrder = 7;
  Tap();
  EXPECT_TRUE(star->isBusyShining());
  EXPECT_TRUE(star->shine()->isPlaying());
  EXPECT_EQ(star->shine()->renderer()->sortingLayerName, "Sky");
  EXPECT_EQ(star->shine()->renderer()->sortingOrder, 7);
  EXPECT_EQ(audio->calls, (Calls{"sfx 4 0.120000"}));

  // Half of the one-second shine has passed, so the second tap finds the star busy. The 0.6 s that
  // follow bring the total past 1.1 s, and the star is free again.
  engine.RunSeconds(0.5);
  Tap();  // taken and ignored
  EXPECT_EQ(audio->calls.size(), 1u);
  engine.RunSeconds(0.6);
  EXPECT_FALSE(star->isBusyShining());
  Tap();
  EXPECT_EQ(audio->calls.size(), 2u);

  star->touchesEnabled = false;
  // Lets the second shine run out first, so that the silence after the next tap comes from
  // touchesEnabled and not from a busy star.
  engine.RunSeconds(1.1);
  Tap();
  EXPECT_EQ(audio->calls.size(), 2u);
}

// The list is read right after SetEnabled with no frame in between, so the subscription has to go
// at once. The size is asserted before element 0 is read.
TEST_F(SmallComponentsTest, StarSubscribesOnlyWhileEnabled) {
  auto* star = Tappable("Star")->AddComponent<StarPressHandler>();
  ASSERT_EQ(TouchDispatcher::subscribers().size(), 1u);
  EXPECT_EQ(TouchDispatcher::subscribers()[0].priority, 200);
  star->SetEnabled(false);
  EXPECT_TRUE(TouchDispatcher::subscribers().empty());
}

TEST_F(SmallComponentsTest, PressableWithoutSkeletonLogsOnceAndStillSounds) {
  test::LogCapture log;
  auto* cue = engine.CreateObject("Cue")->AddComponent<ParticleSystem>();
  cue->Stop();
  PressableObject* toy;
  {
    // The toy's fields are assigned while the build scope is open. Once it closes, the cue stopped
    // above must be emitting again, so the toy has to see its particleSystem by then.
    Engine::BuildScope scope(engine);
    toy = Tappable("Toy")->AddComponent<PressableObject>();
    toy->particleSystem = cue;
    toy->sfx = 1005;
    toy->sfxVolume = 0.7f;
  }
  EXPECT_TRUE(cue->isEmitting());
  Tap();
  Tap();
  EXPECT_FALSE(cue->isEmitting());
  EXPECT_EQ(audio->calls, (Calls{"sfx 1005 0.700000", "sfx 1005 0.700000"}));
  int lines = 0;
  // Each comparison adds 0 or 1, so this counts matching lines. Two taps were made, and a warning
  // on each tap would give 2.
  for (auto& l : log.lines) lines += l.find("has no skeleton") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// Without percentage, a side anchor measures from the screen edge: 1200 - 100 = 1100 on the right,
// -1200 + 100 = -1100 on the left. Right wins when both sides are set, and Top alone leaves x as
// it is. With percentage and no anchor, x scales with the half width over 1024: 512 * 1224 / 1024
// = 612. The last case equals 100 + 0.5 * (1224 - 1024) = 200.
TEST(PositionAlignerTest, AlignsXForWiderScreens) {
  struct Case {
    PositionAlignerAnchor anchor;
    float offset;
    bool percentage;
    float percent;
    float x, halfWidth, expected;
  } cases[] = {
      {PositionAlignerAnchor::Right, -100, false, 0, 500, 1200, 1100},
      {PositionAlignerAnchor::TopLeft, 100, false, 0, 500, 1200, -1100},
      {PositionAlignerAnchor(int(PositionAlignerAnchor::Left) | int(PositionAlignerAnchor::Right)),
       0, false, 0, 5, 1200, 1200},
      {PositionAlignerAnchor::Top, 50, false, 0, 300, 1200, 300},
      {PositionAlignerAnchor::None, 0, true, 0, 512, 1024, 512},
      {PositionAlignerAnchor::None, 0, true, 0, 512, 1224, 612},
      {PositionAlignerAnchor::None, 0, true, 0, -512, 1224, -612},
      {PositionAlignerAnchor::None, 0, true, 0, 0, 1224, 0},
      {PositionAlignerAnchor::Right, 0, true, 0.5f, 100, 1224, 200},
  };
  for (const auto& c : cases) {
    PositionAligner a;
    a.anchor = c.anchor;
    a.horizontalOffset = c.offset;
    a.shouldPlaceAtPercentage = c.percentage;
    a.horizontalPercent = c.percent;
    EXPECT_FLOAT_EQ(a.AlignedX(c.x, c.halfWidth), c.expected) << int(c.anchor) << " " << c.x;
  }
}

// The rates count as 1 and 0 here. A camera move of 300 takes x from 10 to 10 - 300 = -290, where
// an unclamped 1.5 would give -440. The camera's 40 upwards leaves y at 20.
TEST_F(SmallComponentsTest, ParallaxRatesAreClamped) {
  auto* layer = engine.CreateObject("Hills");
  layer->transform().SetPosition({10, 20, 5});
  auto* parallax = layer->AddComponent<ParallaxLinear>();
  parallax->horizontalRate = 1.5f;
  parallax->verticalRate = -2;
  Idle(1);
  camera->transform().SetPosition({300, 40, -10});
  Idle(1);
  EXPECT_EQ(layer->transform().position(), Vector3(-290, 20, 5));
}

TEST_F(SmallComponentsTest, AutoDestructWaitsHalfASecondEvenForADeadEffect) {
  auto* puff = engine.CreateObject("Puff");
  puff->AddComponent<ParticleSystem>()->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  // The raw pointer dangles once the object is destroyed, so its end is observed through the Ref,
  // which then tests false.
  Ref<GameObject> ref = puff;
  puff->AddComponent<AutoDestructParticles>();
  engine.RunSeconds(0.4);
  EXPECT_TRUE(ref);
  engine.RunSeconds(0.2);
  EXPECT_FALSE(ref);

  auto* spark = engine.CreateObject("Spark");
  spark->AddComponent<ParticleSystem>()->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  // With OnlyDeactivate the object outlives its effect, so reading it through the plain pointer
  // afterwards is valid.
  spark->AddComponent<AutoDestructParticles>()->OnlyDeactivate = true;
  engine.RunSeconds(0.6);
  EXPECT_FALSE(spark->activeSelf());
}

TEST_F(SmallComponentsTest, AutoDestructWithoutEffectLogsAndKeepsTheObject) {
  test::LogCapture log;
  auto* o = engine.CreateObject("Bare");
  o->AddComponent<AutoDestructParticles>();
  // Runs well past the half second after which an object with an effect would be gone.
  engine.RunSeconds(1.5);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_TRUE(log.Contains("has no particle effect"));
}

}  // namespace
}  // namespace pb
