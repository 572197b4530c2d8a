/*
 * Tests the "Home" menu in two ways. HomeTest loads the scene into its own engine, calls the
 * button and click handlers directly and steps time, so that it can look at recognizers,
 * animations and opacity between frames. HomeRunnerTest writes a script and lets the runner play
 * it with real taps, for behaviour that depends on how touches are routed. Both register the
 * content before a scene loads, and the stored language must be set before the load as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/runner/runner.h"
#include "content/register_content.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/settings_manager.h"
#include "framework/ui/adult_verification_script.h"
#include "frontend/home/home_buttons.h"
#include "frontend/home/home_click_behaviours.h"
#include "frontend/home/home_manager.h"
#include "frontend/home/home_object_on_flower.h"
#include "tests/engine/core/test_support.h"
#include "tests/engine/platform/platform_test_support.h"
#include "tests/framework/scene/scene_test_support.h"
#include "tests/frontend/frontend_test_support.h"
#include "tools/contentgen/anim_data.h"

namespace pb {
namespace {

// The real menu, with the placeholder skeletons of the buttons and the flower.
class HomeTest : public test::SceneTest {
 public:
  HomeTest() {
    RegisterContent();
    TouchDispatcher::Reset();
    // Only the skeleton data under Home/ and Settings/ is written; rfind with position 0 tests for
    // a prefix.
    for (const auto& data : contentgen::AnimationDataFiles())
      if (data.path.rfind("Home/", 0) == 0 || data.path.rfind("Settings/", 0) == 0)
        dir.Write(data.path + ".json", data.json);
    // The music is timed by the manifest, so it plays (silently) and fades.
    dir.Write("clip_lengths.txt", "Home/Audio/Music/home_music 8.000\n");
    platform.platform().resources->SetContentRoot(dir.path());
  }
  ~HomeTest() override {
    // The subscriber list and the language event are static, so entries left here would leak into
    // the next test.
    TouchDispatcher::Reset();
    SettingsManager::OnEventUpdateLang.RemoveAll();
  }

  void Start(int langIdx = 0) {
    platform.preferences().SetInt("langIdx", langIdx);
    ASSERT_TRUE(engine.LoadSceneNow("Home"));
    Frames(1);
  }
  GameObject* Find(const char* path) const { return engine.FindPath(path, true); }
  template <class T>
  T* Button(const char* path) const {
    return Find(path)->GetComponent<T>();
  }
  // Calls the handler as if the gesture had just been recognized, past the touch path. The
  // recognizer is dereferenced, so it must exist already: the audiobook and info buttons have none
  // until the first frame has run.
  void Press(HomeButton* button) {
    button->PressWasRecognized(*button->recognizer(), *button->gameObject());
  }
  // Counts the button's entries in the dispatcher; 2 would mean that it subscribed twice. Without
  // a recognizer the result is 0, as the check keeps null from matching a null subscriber.
  int Entries(const HomeButton* button) const {
    int n = 0;
    for (auto& s : TouchDispatcher::subscribers())
      n += button->recognizer() && s.subscriber.get() == button->recognizer();
    return n;
  }
  // Gives -1 when the button has no entry.
  int PriorityOf(const HomeButton* button) const {
    for (auto& s : TouchDispatcher::subscribers())
      if (button->recognizer() && s.subscriber.get() == button->recognizer()) return s.priority;
    return -1;
  }
  // The name of the animation on track 0, or an empty string when nothing plays there.
  std::string Track0(const char* path) const {
    auto* skeleton = Find(path)->GetComponent<SkeletonAnimation>();
    TrackEntry* entry = skeleton->state()->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }

  testing::TempDir dir;
};

// The stored value is the language index and also picks the row in the title and moon position
// tables.
struct LangCase {
  const char* name;
  int stored;
};

std::ostream& operator<<(std::ostream& os, const LangCase& c) { return os << c.name; }

class HomeLangTest : public HomeTest, public ::testing::WithParamInterface<LangCase> {};

TEST_P(HomeLangTest, WhiteClearsAndTitleAndMoonStandForTheLanguageAndDriftAroundIt) {
  const int lang = GetParam().stored;
  platform.preferences().SetInt("langIdx", lang);
  // Loaded without Start, which would run a frame: the full opacity has to be seen before the fade
  // begins.
  ASSERT_TRUE(engine.LoadSceneNow("Home"));
  auto* home = HomeManager::Instance();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->fadePanelOpacity, 1);
  Frames(1);
  GameObject* title = Find("Title");
  GameObject* moon = Find("Moon");
  EXPECT_EQ(title->transform().position(), HomeManager::_titlePositionForLang[lang]);
  EXPECT_EQ(moon->transform().position(), HomeManager::_moonPositionForLang[lang]);
  Seconds(0.72);
  EXPECT_NEAR(home->fadePanelOpacity, 0, 1e-3f);

  // The other language moves both; the tilt then swings them around the new places.
  const int other = 1 - lang;
  // The new places are checked with no frame in between, so the move happens within the language
  // change itself.
  SettingsManager::Instance()->ToggleLanguage(other);
  const Vector3 titleAt = HomeManager::_titlePositionForLang[other];
  EXPECT_EQ(title->transform().position(), titleAt);
  EXPECT_EQ(moon->transform().position(), HomeManager::_moonPositionForLang[other]);
  engine.input().FeedAcceleration({0.5f, 0.4f, 0});
  Seconds(2);
  const Vector3 tilted = title->transform().position();
  // A tilt of 0.5 in x and 0.4 in y pushes the title left and up, by less than 20 units in x. The
  // start of the swing is the new language's place; with the old one kept, these bounds would be
  // off.
  EXPECT_LT(tilted.x, titleAt.x);
  EXPECT_GT(tilted.x, titleAt.x - 20);
  EXPECT_GT(tilted.y, titleAt.y);
  engine.input().FeedAcceleration({0, 0, 0});
  Seconds(3);
  // The way back is eased, so after three level seconds the title is near its place, not exactly
  // on it.
  EXPECT_NEAR(title->transform().position().x, titleAt.x, 0.5f);
  EXPECT_NEAR(title->transform().position().y, titleAt.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Stored, HomeLangTest,
                         ::testing::Values(LangCase{"english", 0}, LangCase{"bulgarian", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two kinds of button are told apart. Play, language and what-else have a recognizer from creation
// and drop their entry while disabled; audiobook and info get theirs by the end of the first frame
// and keep the entry while disabled. For the second kind, enabling again must not add another
// entry.
TEST_F(HomeTest, ButtonsTakeTouchesAtTheirPrioritiesFromTheirOwnMoments) {
  struct Case {
    const char* path;
    bool recognizerWhenCreated;
    int priority;
    bool subscribedWhileDisabled;
  } cases[] = {
      {"PlayButton", true, 150, false},     {"AudiobookButton", false, 50, true},
      {"InfoButton", false, 50, true},      {"LangButton", true, 150, false},
      {"WhatElseButton", true, 150, false},
  };
  platform.preferences().SetInt("langIdx", 0);
  ASSERT_TRUE(engine.LoadSceneNow("Home"));
  // Has to come before the first frame, after which all five have a recognizer.
  for (const Case& c : cases)
    EXPECT_EQ(Button<HomeButton>(c.path)->recognizer() != nullptr, c.recognizerWhenCreated)
        << c.path;
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto* button = Button<HomeButton>(c.path);
    EXPECT_EQ(Entries(button), 1);
    EXPECT_EQ(PriorityOf(button), c.priority);
    button->gameObject()->SetActive(false);
    EXPECT_EQ(Entries(button), c.subscribedWhileDisabled ? 1 : 0);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(Entries(button), 1);
  }

  // The exit button is hidden at the start and stays so.
  auto* exit = Button<HomeButtonExit>("ExitButton");
  EXPECT_FALSE(exit->gameObject()->activeSelf());
  EXPECT_EQ(Entries(exit), 0);
  Seconds(2);
  EXPECT_FALSE(exit->gameObject()->activeInHierarchy());
}

TEST_F(HomeTest, TheExitButtonEndsTheApplication) {
  Start();
  auto* exit = Button<HomeButtonExit>("ExitButton");
  // The button is hidden from the start, so it is switched on and given a frame before Press uses
  // its recognizer.
  exit->gameObject()->SetActive(true);
  Frames(1);
  Press(exit);
  EXPECT_EQ(platform.application().quitRequests, 1);
  EXPECT_EQ(Track0("ExitButton"), "pressed");
}

TEST_F(HomeTest, ADoubleTapOnPlayLoadsOnceAndAnimatesTwice) {
  Start();
  test::EventCapture events;
  auto* play = Button<HomeButtonPlay>("PlayButton");
  Press(play);
  Seconds(0.2);
  Press(play);
  EXPECT_EQ(Track0("PlayButton"), "pushed");
  // The second press came 0.2 seconds after the first. A track time below 0.05 shows that "pushed"
  // started over instead of playing on.
  EXPECT_LT(Find("PlayButton")->GetComponent<SkeletonAnimation>()->state()->GetCurrent(0)->trackTime,
            0.05f);
  // Leaving the menu emits a "music" event, so a single one means that the second press did not
  // start a second leaving.
  int stops = 0;
  for (auto& e : events.events) stops += e.name == "music";
  EXPECT_EQ(stops, 1) << "one leaving";
  // Now 1.4 seconds after the first press, and 1.6 after the next wait. The delay runs from the
  // first press: counted from the second, only 1.4 seconds would have passed at the end and the
  // menu would still be up.
  Seconds(1.2);
  EXPECT_EQ(engine.sceneName(), "Home");
  Seconds(0.2);
  EXPECT_EQ(engine.sceneName(), "Level1");
}

TEST_F(HomeTest, AnotherButtonWhileLeavingStartsItsOwnLoadButTheFirstWins) {
  Start();
  test::LogCapture log;
  Press(Button<HomeButtonPlay>("PlayButton"));
  Seconds(0.5);
  Press(Button<HomeButtonInfo>("InfoButton"));
  EXPECT_EQ(Track0("InfoButton"), "action");
  // The second button does start its own load, so what follows tests which load wins and not
  // whether the press was ignored.
  EXPECT_TRUE(Find("InfoButton")->GetComponent<HomeButtonInfo>()->IsRoutineRunning("LoadCredits"));
  Seconds(1.1);
  EXPECT_EQ(engine.sceneName(), "Level1");
  // Leaves time for the credits load to show up, had it outlived the menu.
  Seconds(1);
  EXPECT_EQ(engine.sceneName(), "Level1");
  EXPECT_FALSE(log.Contains("Credits"));
}

TEST_F(HomeTest, TheWheelTurnsOnceThenOpensThePanelAndDoesNothingWhileItIsOpen) {
  Start();
  auto* wheel = Button<KoleloClickBehaviour>("SettingsWheel");
  SettingsManager* settings = SettingsManager::Instance();
  EXPECT_TRUE(wheel->OnClicked());
  // Half way through the turn: the wheel is visibly off its rest angle and the panel is still
  // hidden. It opens by 1.05 seconds.
  Seconds(0.5);
  EXPECT_TRUE(settings->IsHidden());
  EXPECT_GT(std::abs(wheel->transform().eulerAngles().z), 1);
  Seconds(0.55);
  EXPECT_FALSE(settings->IsHidden());
  EXPECT_TRUE(Find("SettingsPanel/SettingsPanelContent")->activeInHierarchy());

  const Vector3 before = wheel->transform().localEulerAngles();
  EXPECT_TRUE(wheel->OnClicked()) << "consumed, though nothing happens";
  Seconds(0.5);
  // Compared exactly, since a click with the panel open must not start even a small turn.
  EXPECT_EQ(wheel->transform().localEulerAngles(), before);

  settings->HideSettings();
  Seconds(0.5);
  EXPECT_FALSE(Find("SettingsPanel/SettingsPanelContent")->activeInHierarchy());
}

TEST_F(HomeTest, TheFlowerDecorationRidesItsBone) {
  Start();
  auto* flower = Find("Flower")->GetComponent<SkeletonAnimation>();
  GameObject* decoration = Find("FlowerDecoration");
  const Vector3 bone0 = *flower->BoneWorldPosition("head");
  // The decoration need not sit on the bone itself, so the distance at the start is measured and
  // must then hold.
  const Vector3 offset = decoration->transform().position() - bone0;
  bool moved = false;
  for (int i = 0; i < 4; ++i) {
    Seconds(0.25);
    const Vector3 bone = *flower->BoneWorldPosition("head");
    moved = moved || std::abs(bone.x - bone0.x) > 0.5f;
    // It follows the pose of the frame before.
    EXPECT_NEAR(decoration->transform().position().x, bone.x + offset.x, 0.5f);
    EXPECT_NEAR(decoration->transform().position().y, bone.y + offset.y, 0.5f);
  }
  // Without this check a flower that stands still would pass the loop.
  EXPECT_TRUE(moved) << "the flower sways";
}

TEST_F(HomeTest, AFollowerWithoutItsBoneSaysSoOnceAndStays) {
  test::LogCapture log;
  // The menu is not loaded here, so there is no flower that could offer the "head" bone.
  GameObject* o = nullptr;
  {
    Engine::BuildScope scope(engine);
    o = engine.CreateObject("Leaf");
    o->transform().SetPosition({5, 6, 7});
    auto* follower = o->AddComponent<HomeObjectOnFlower>();
    follower->boneName = "head";
  }
  Frames(3);
  EXPECT_EQ(o->transform().position(), Vector3(5, 6, 7));
  // Three frames ran but there is one error: the message is not repeated per frame.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// A tap on the play control: "pushed", one load, a clear screen, then "Level8".
TEST_F(HomeTest, ThePlayControlLoadsItsSceneOnceThroughAClearScreen) {
  test::ScopedScenes scenes({"Level8"});
  Start();
  PlayClickBehaviour* control = nullptr;
  {
    Engine::BuildScope scope(engine);
    GameObject* o = engine.CreateObject("PlayControl");
    o->AddComponent<SkeletonAnimation>()->skeletonDataPath = "Home/Animations/button_play";
    control = o->AddComponent<PlayClickBehaviour>();
  }
  test::EventCapture events;
  EXPECT_TRUE(control->OnClicked());
  Frames(2);
  // The second click is consumed like the first, yet the single "music" event below shows that it
  // starts no second leaving.
  EXPECT_TRUE(control->OnClicked());
  EXPECT_EQ(control->GetComponent<SkeletonAnimation>()->state()->GetCurrent(0)->animationName(),
            "pushed");
  EXPECT_EQ(events.Count("music"), 1);
  Seconds(1.4);
  EXPECT_GT(HomeManager::Instance()->fadePanelOpacity, 0.8f);
  float lastOpacity = -1;
  // Steps one frame at a time, 20 at the most, and notes the opacity before each step. When the
  // scene changes, lastOpacity therefore holds the value from the menu's last frame, which could
  // no longer be read afterwards.
  for (int i = 0; i < 20 && engine.sceneName() == "Home"; ++i) {
    lastOpacity = HomeManager::Instance()->fadePanelOpacity;
    Frames(1);
  }
  EXPECT_EQ(lastOpacity, 0) << "the screen is cleared before the load";
  EXPECT_EQ(engine.sceneName(), "Level8");
}

// Plays `script` on the menu through the runner's real touch path.
class HomeRunnerTest : public ::testing::Test {
 public:
  HomeRunnerTest() : runner(&events, errors) { RegisterContent(); }
  // Writes the script to a temporary file, runs it on "Home" and returns the runner's exit code.
  // The process id in the name keeps tests running in parallel from overwriting each other's file.
  int Play(const std::string& script) {
    const std::string path =
        ::testing::TempDir() + "home_runner_" + std::to_string(::getpid()) + ".script";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // runner opens the file.
    std::ofstream(path) << script;
    runner::Options options;
    options.scene = "Home";
    options.scriptFile = path;
    const int code = runner.Run(options);
    std::remove(path.c_str());
    return code;
  }

  // Declared before the runner, which is given both in its constructor and so must be built after
  // them and destroyed first.
  std::ostringstream events, errors;
  runner::Runner runner;
};

// The tap that opens the gate is not taken as a tap on the gate.
TEST_F(HomeRunnerTest, WhatElsesOwnTouchDoesNotFailItsGate) {
  ASSERT_EQ(Play("wait 0.8\ntap WhatElseButton\nwait 0.3\n"), runner::kOk) << errors.str();
  auto* gate = runner.engine().FindObjectOfType<AdultVerificationScript>();
  ASSERT_NE(gate, nullptr);
  EXPECT_FALSE(gate->failed());
  // The gate hangs below the button that opened it, so the opening tap lies close to it; the gate
  // must neither fail nor let a url event out.
  EXPECT_EQ(gate->transform().parent()->gameObject()->name, "WhatElseButton");
  EXPECT_EQ(events.str().find("\"event\":\"url\""), std::string::npos);
}

TEST_F(HomeRunnerTest, ATapStormOnTheMenuLoadsOneScene) {
  std::string storm = "wait 0.3\n";
  // Four rounds of five taps. Play comes first in the first round, so its "Level1" is the load
  // that must win over the others.
  for (int i = 0; i < 4; ++i)
    storm += "tap PlayButton\ntap AudiobookButton\ntap InfoButton\ntap LangButton\n"
             "tap SettingsWheel\n";
  ASSERT_EQ(Play(storm + "until scene:Level1 timeout 3\nwait 2\nabsent scene\n"), runner::kOk)
      << errors.str();
  EXPECT_EQ(runner.engine().sceneName(), "Level1");
}

}  // namespace
}  // namespace pb
