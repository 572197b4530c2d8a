/*
 * Checks the scene's game manager: fading and dimming its two panels, launching fireworks, playing
 * the end sound and leaving for another level. Build() creates the audio, the manager and the
 * chosen panels, and each test then calls the manager and lets simulated time pass. Fades are
 * tweens on the manager's object, so counting the tweens there shows what is still running.
 * Leaving a level joins these parts: it starts a fade out, quiets the audio, blocks touches and
 * loads the scene when the time is up.
 */
#include "framework/scene/game_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/scene/global_manager.h"
#include "tests/engine/core/test_support.h"
#include "tests/framework/scene/scene_test_support.h"

namespace pb {
namespace {

// Share of the change done by the default easing after t of T seconds.
float OutExpo(double t, double total) { return 1.0f - float(std::pow(2.0, -10.0 * t / total)); }

class GameManagerTest : public test::SceneTest {
 public:
  // Built in one scope, as scene data is, so Awake sees the fields.
  void Build(bool withFadePanel = true, bool withDimPanel = true, float fadeAlpha = 1) {
    Engine::BuildScope scope(engine);
    audio = engine.CreateObject("AudioManager")->AddComponent<test::FakeSceneAudio>();
    auto* managerObject = engine.CreateObject("GameManagerSettings");
    manager = managerObject->AddComponent<GameManager>();
    // A panel left out keeps the manager's field and the fixture's own pointer null, so such a
    // test must not use fade or dim.
    if (withFadePanel) {
      fade = engine.CreateObject("FadePanel")->AddComponent<SpriteRenderer>();
      fade->SetOpacity(fadeAlpha);
      manager->fadePanel = fade;
    }
    if (withDimPanel) {
      dim = engine.CreateObject("DimPanel")->AddComponent<SpriteRenderer>();
      dim->SetOpacity(0);
      manager->dimPanel = dim;
    }
  }
  float DrawnAlpha(SpriteRenderer* r) const { return r->drawColor().a; }

  test::FakeSceneAudio* audio = nullptr;
  GameManager* manager = nullptr;
  SpriteRenderer* fade = nullptr;
  SpriteRenderer* dim = nullptr;
};

// The manager takes its starting opacity from the panel, not from a fixed value. Creating it does
// not bring a GlobalManager into being.
TEST_F(GameManagerTest, ReadsTheFadePanelAlphaWhenCreated) {
  Build(true, true, 0.75f);
  EXPECT_FLOAT_EQ(manager->fadePanelOpacity, 0.75f);
  EXPECT_EQ(manager->fadePanelObject(), fade->gameObject());
  EXPECT_EQ(GlobalManager::Instance(), nullptr);
}

// One scripted run: startFade is the panel's alpha before the manager wakes, and fade and dim are
// the opacities expected once the script has run.
struct TimingCase {
  const char* name;
  float startFade;
  std::function<void(GameManager&, test::SceneTest&)> script;
  float fade, dim;
};

class FadeTimingTest : public GameManagerTest, public ::testing::WithParamInterface<TimingCase> {};

// Both the manager's own number and the alpha drawn by the panel are compared, so the two cannot
// drift apart unnoticed. The tolerance of 2e-3 leaves room for the easing formula, which reaches
// only 1 - 2^-10, about 0.999, at the full time.
TEST_P(FadeTimingTest, DefaultEasingAndStops) {
  const TimingCase& c = GetParam();
  Build(true, true, c.startFade);
  c.script(*manager, *this);
  EXPECT_NEAR(manager->fadePanelOpacity, c.fade, 2e-3f);
  EXPECT_NEAR(DrawnAlpha(fade), c.fade, 2e-3f);
  EXPECT_EQ(fade->drawColor().r, 1.0f);
  EXPECT_NEAR(manager->dimPanelOpacity(), c.dim, 2e-3f);
  EXPECT_NEAR(DrawnAlpha(dim), c.dim, 2e-3f);
  // Dimming turns the panel black while fading leaves its panel's colour alone. The colour is
  // checked only where the run ends with some dimming.
  if (c.dim != 0) {
    EXPECT_EQ(dim->drawColor().r, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Fades, FadeTimingTest,
                         ::testing::Values(TimingCase{"FadeInHalfWayAfterATenth", 1,
                                                      [](GameManager& m, test::SceneTest& t) {
                                                        // A tenth of the time covers 1 - 2^-1, which is half
                                                        // the change, so 1 has dropped to 0.5.
                                                        m.FadeIn(1);
                                                        t.Seconds(0.1);
                                                      },
                                                      0.5f, 0},
                                           TimingCase{"FadeInEndsAtZero", 1,
                                                      [](GameManager& m, test::SceneTest& t) {
                                                        m.FadeIn(1);
                                                        t.Seconds(1.05);
                                                      },
                                                      0, 0},
                                           TimingCase{"FadeToFromZero", 0,
                                                      [](GameManager& m, test::SceneTest& t) {
                                                        // Again a tenth of the time, so half of the way from
                                                        // 0 to 0.4 is done: 0.2.
                                                        m.FadeTo(0.4f, 0.5f);
                                                        t.Seconds(0.05);
                                                      },
                                                      0.4f * OutExpo(0.05, 0.5), 0},
                                           TimingCase{"StopFadeKeepsTheOpacityOfThatMoment", 0,
                                                      [](GameManager& m, test::SceneTest& t) {
                                                        m.FadeOut(1, 1.2f);
                                                        t.Seconds(0.2);
                                                        // After 0.2 of 1.2 seconds the opacity is 1 -
                                                        // 2^(-1.67), about 0.685. The 1.5 seconds that
                                                        // follow outlast the fade, so a tween that survived
                                                        // the stop would show as 1.
                                                        m.StopFade();
                                                        t.Seconds(1.5);
                                                      },
                                                      OutExpo(0.2, 1.2), 0},
                                           TimingCase{"StopFadeAtOnceLeavesItWhereItWas", 0.3f,
                                                      [](GameManager& m, test::SceneTest& t) {
                                                        m.FadeOut(1, 1.2f);
                                                        // Stopping before any frame has run must leave the
                                                        // starting 0.3, neither jumping to the end value nor
                                                        // back to 0.
                                                        m.StopFade();
                                                        t.Seconds(1.5);
                                                      },
                                                      0.3f, 0},
                                           TimingCase{"ForceFadeDuringAFadeIsOverwrittenByIt", 0,
                                                      [](GameManager& m, test::SceneTest& t) {
                                                        m.FadeOut(1, 1);
                                                        t.Seconds(0.1);
                                                        // The forced 0 lasts only until the running fade
                                                        // writes again. The fade keeps its own start and
                                                        // end, so it still finishes at 1.
                                                        m.ForceFade(0);
                                                        t.Seconds(1);
                                                      },
                                                      1, 0},
                                           TimingCase{"DimToHalfWayAfterATenth", 0,
                                                      [](GameManager& m, test::SceneTest& t) {
                                                        // Half of the way from 0 to 0.7 gives 0.35.
                                                        m.DimTo(0.7f, 1);
                                                        t.Seconds(0.1);
                                                      },
                                                      0, 0.35f},
                                           TimingCase{"ASecondDimStopsTheFirst", 0,
                                                      [](GameManager& m, test::SceneTest& t) {
                                                        m.DimTo(0.7f, 1);
                                                        t.Seconds(0.2);
                                                        // The first dim had 0.8 seconds left and this one
                                                        // takes 0.3. If the first went on, it would write
                                                        // last and leave 0.7 instead of 0.
                                                        m.DimTo(0, 0.3f);
                                                        t.Seconds(1.2);
                                                      },
                                                      0, 0},
                                           TimingCase{"ForceDimThenDim", 0,
                                                      [](GameManager& m, test::SceneTest& t) {
                                                        // The dim starts from the forced value: half of the
                                                        // way from 0.5 to 1 is 0.75.
                                                        m.ForceDim(0.5f);
                                                        m.DimTo(1, 1);
                                                        t.Seconds(0.1);
                                                      },
                                                      0, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike a second DimTo, a second fade does not stop the one before it. The durations of 1 and 2
// seconds differ so that at 1.1 seconds only the tween named FadeTo is left.
TEST_F(GameManagerTest, TwoFadesRunSideBySide) {
  Build(true, true, 0);
  manager->FadeOut(1, 1);
  manager->FadeTo(0.2f, 2);
  EXPECT_EQ(tween::Count(manager->gameObject()), 2);
  Seconds(1.1);
  // The first has ended; the second still runs.
  EXPECT_EQ(tween::Count(manager->gameObject()), 1);
  EXPECT_EQ(tween::Count(manager->gameObject(), "FadeTo"), 1);
}

// Without a panel the two kinds differ. A dim still runs but leaves the stored 0.5 as it was,
// while a fade does not start at all, so the tween count is 0 and the forced 0.6 stays. Two
// refused fades must give a single log line.
TEST_F(GameManagerTest, MissingPanelsKeepTheForcedValuesAndTheFadeIsLoggedOnce) {
  Build(false, false);
  test::LogCapture log;
  manager->ForceDim(0.5f);
  EXPECT_FLOAT_EQ(manager->dimPanelOpacity(), 0.5f);
  manager->DimTo(0, 1);  // starts from 0.5; its updates change nothing
  Seconds(1.1);
  EXPECT_FLOAT_EQ(manager->dimPanelOpacity(), 0.5f);

  manager->ForceFade(0.6f);
  manager->FadeIn(1);
  manager->FadeOut(1, 1);
  EXPECT_FLOAT_EQ(manager->fadePanelOpacity, 0.6f);
  EXPECT_EQ(tween::Count(manager->gameObject()), 0);
  int logged = 0;
  for (auto& l : log.lines) logged += l.find("has no fade panel") != std::string::npos;
  EXPECT_EQ(logged, 1);
}

TEST_F(GameManagerTest, FireworksLaunchOneASecondUntilStopped) {
  Build();
  auto* firework = engine.CreateObject("Firework");
  firework->SetActive(false);
  manager->fireworksTemplate = firework;
  // Counts the clones by name, which leaves out the inactive template, and checks that each is
  // active and within 400 units of the origin on both axes. Clones are not removed in between, so
  // the count adds up over both runs.
  auto launched = [&] {
    int n = 0;
    for (auto& o : engine.objects()) {
      if (o->name != "Firework(Clone)") continue;
      ++n;
      EXPECT_TRUE(o->activeSelf());
      Vector3 p = o->transform().position();
      EXPECT_LE(std::abs(p.x), 400.0f);
      EXPECT_LE(std::abs(p.y), 400.0f);
      EXPECT_EQ(p.z, 0.0f);
    }
    return n;
  };
  // The first launch comes at once and others follow at 1 and 2 seconds, so stopping at 2.5 gives
  // three, and the next 3 seconds must add none.
  manager->StartFireworks();
  EXPECT_EQ(launched(), 1);
  Seconds(2.5);
  manager->StopFireworks();
  Seconds(3);
  EXPECT_EQ(launched(), 3);

  // Left alone, a run ends by itself after five launches: 3 + 5 = 8, although 6 seconds would have
  // room for more.
  manager->StartFireworks();
  Seconds(6);
  EXPECT_EQ(launched(), 8);
  EXPECT_FALSE(manager->IsRoutineRunning("FireworksCoroutine"));
}

TEST_F(GameManagerTest, GameEndSoundGoesToTheRegisteredAudio) {
  Build();
  manager->PlayGameEndSFX(0.5f);
  EXPECT_EQ(audio->calls, (std::vector<std::string>{"play 2 0.500000 once"}));
  engine.Destroy(audio->gameObject());
  // The frame lets the destruction take effect, after which no audio is registered any more.
  Frames(1);
  EXPECT_EQ(SceneAudio::Current(), nullptr);
  manager->PlayGameEndSFX(0.5f);  // nothing to play on, nothing breaks
}

// Build() comes first because the global manager must find the game manager as soon as it is
// added.
TEST_F(GameManagerTest, GlobalManagerPublishesItselfAndTheSceneManager) {
  Build();
  auto* object = engine.CreateObject("Global");
  auto* global = object->AddComponent<GlobalManager>();
  EXPECT_EQ(GlobalManager::Instance(), global);
  EXPECT_EQ(global->gameManager.get(), manager);
  engine.Destroy(object);
  Frames(1);
  EXPECT_EQ(GlobalManager::Instance(), nullptr);
}

// The blocker is a touch recognizer on the fade panel that starts switched off; leaves tells
// whether the request should be carried out.
struct LeaveCase {
  const char* name;
  LevelID level;
  bool blocker;
  bool leaves;
};

class LeaveTest : public GameManagerTest, public ::testing::WithParamInterface<LeaveCase> {};

// Only Level2 is registered as a scene, so NONE and Level4 must both be refused. A refusal has to
// change nothing but the log: no fade, no sound call and the blocker still off, even 2 seconds
// later. An accepted request switches the blocker on and starts the fade and the audio calls at
// once, before any frame runs.
TEST_P(LeaveTest, LeavesByLevelIDAfterOnePointTwoSeconds) {
  const LeaveCase& c = GetParam();
  test::ScopedScenes scenes({"Level2"});
  Build(true, true, 0);
  PressGestureRecognizer* blocker = nullptr;
  if (c.blocker) {
    blocker = fade->gameObject()->AddComponent<PressGestureRecognizer>();
    blocker->touchesEnabled = false;
  }
  test::LogCapture log;
  manager->LoadAnotherLevel(c.level);
  if (!c.leaves) {
    EXPECT_TRUE(log.Contains("[LoadAnotherLevel] level " + LevelIDName(c.level)));
    EXPECT_EQ(tween::Count(manager->gameObject()), 0) << "no fade";
    if (blocker) {
      EXPECT_FALSE(blocker->touchesEnabled) << "no blocking";
    }
    EXPECT_TRUE(audio->calls.empty());
    Seconds(2);
    // An empty name means that the scene the test started in is still the current one.
    EXPECT_EQ(engine.sceneName(), "");
    EXPECT_FLOAT_EQ(manager->fadePanelOpacity, 0);
    return;
  }
  if (blocker) {
    EXPECT_TRUE(blocker->touchesEnabled);
  }
  EXPECT_EQ(tween::Count(manager->gameObject(), "FadeOut"), 1);
  EXPECT_EQ(audio->calls, (std::vector<std::string>{"fade sfx out", "stop music 1.200000"}));
  // The load is due at 1.2 seconds, so it is checked from both sides: at 1.15 the old scene is
  // still there with the fade almost done, and at 1.25 the new one has replaced it.
  Seconds(1.15);
  EXPECT_EQ(engine.sceneName(), "");
  EXPECT_NEAR(manager->fadePanelOpacity, OutExpo(1.15, 1.2), 2e-3f);
  Seconds(0.1);
  EXPECT_EQ(engine.sceneName(), "Level2");
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LeaveTest,
    ::testing::Values(LeaveCase{"WithBlocker", LevelID::Level2, true, true},
                      LeaveCase{"WithoutBlocker", LevelID::Level2, false, true},
                      LeaveCase{"None", LevelID::NONE, true, false},
                      LeaveCase{"LevelWithoutScene", LevelID::Level4, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pb
