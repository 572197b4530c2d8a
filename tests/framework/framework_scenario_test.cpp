// A fixture scene of the framework played through the scenario runner: real
// touches through the dispatcher, the UI and the parental gate.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/runner/runner.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/camera_manager.h"
#include "framework/scene/game_manager.h"
#include "framework/scene/scene_audio.h"
#include "framework/scene/scene_texts.h"
#include "framework/scene/settings_manager.h"
#include "framework/ui/adult_verification_control.h"
#include "framework/ui/adult_verification_script.h"
#include "tests/support/main_camera.h"

namespace pb {
namespace {

// The constructor registers BuildFixture under this name and Start loads the scene by it, so both
// have to use the same constant.
constexpr const char* kScene = "FrameworkFixture";
constexpr const char* kTwitterURL = "https://example.org/fixture/short-messages";

// Tells the runner what the scene layer asks of the audio manager.
class EventSceneAudio : public Component, public ISceneAudio {
  PB_COMPONENT(EventSceneAudio, Component)
 public:
  // The middle argument is dropped, so a script can check the clip and the loop flag but nothing
  // else about the call.
  void PlaySoundEffect(int clipID, float, bool loopSound) override {
    Events::Emit("sfx", {{"id", clipID}, {"loop", loopSound}});
  }
  void StopSoundEffect(int clipID) override { Events::Emit("sfx_stop", {{"id", clipID}}); }
  // These two requests emit nothing, so a script that waits for them would run into its timeout.
  void FadeAllSoundEffectsOut() override {}
  void StopBackgroundMusic(float) override {}

 protected:
  // Registration lasts as long as the component, so the scene layer isn't left with a destroyed
  // receiver when Home replaces this scene.
  void Awake() override { SceneAudio::Register(this); }
  void OnDestroy() override { SceneAudio::Unregister(this); }
};

// The scene's manager: fades in when the scene starts, reports taps and
// settings changes, and leaves for Home through the level table.
class FixtureManager : public GameManager, public IPressSubscriber {
  PB_COMPONENT(FixtureManager, GameManager)
 public:
  // The event goes out before the level change is asked for, so the log has the press ahead of the
  // scene event and the test can measure the time between them. Targets other than Next are only
  // reported.
  void PressWasRecognized(PressGestureRecognizer&, GameObject& target) override {
    Events::Emit("press", {{"target", target.name}});
    if (target.name == "Next") LoadAnotherLevel(LevelID::Home);
  }

 protected:
  void Awake() override {
    GameManager::Awake();
    SettingsManager::OnEventUpdateSound.Add(this, [](bool on) {
      Events::Emit("sound", {{"on", on}});
    });
    SettingsManager::OnEventUpdateLang.Add(this, [](int index) {
      Events::Emit("lang", {{"index", index}});
    });
  }
  void Start() override {
    // The fade is set up before the reporting routine starts. That routine waits for an opacity of
    // 0, so starting it earlier could take a panel that is still clear for a finished fade.
    ForceFade(1);
    FadeIn(1);
    StartRoutine(ReportFadeIn());
  }

 private:
  Routine ReportFadeIn() {
    // The comparison is exact: a fade that stopped just above 0 would never be reported, and the
    // script's wait of 1.5 would time out.
    co_await until([this] { return fadePanelOpacity == 0; });
    Events::Emit("faded_in");
  }
};

// Builds an object that only the dispatcher can touch: a box to hit, and a recognizer whose
// delegate is set before it is subscribed, so no touch can find it without a receiver.
PressGestureRecognizer* Pressable(Engine& e, const char* name, Vector2 at, Vector2 size,
                                  int priority, FixtureManager* manager) {
  GameObject* o = e.CreateObject(name);
  o->transform().SetPosition(at);
  o->AddComponent<BoxCollider2D>()->size = size;
  auto* press = o->AddComponent<PressGestureRecognizer>();
  press->gestureResultDelegate = manager;
  TouchDispatcher::Subscribe(press, priority);
  return press;
}

// A click calls the method by its name on the receiver, so a misspelt name still compiles. The 120
// unit size leaves gaps between neighbours: around their centres, SoundButton at y 500 ends at 560
// and TwitterButton at y 650 starts at 590.
Button* UIButton(Engine& e, GameObject* canvas, const char* name, Vector2 at, GameObject* receiver,
                 const char* method, Value argument = {}) {
  GameObject* o = e.CreateObject(name, canvas);
  o->AddComponent<RectTransform>()->SetSize({120, 120});
  o->transform().SetLocalPosition(at);
  o->AddComponent<Image>();
  auto* button = o->AddComponent<Button>();
  button->onClick.push_back({receiver, method, std::move(argument)});
  return button;
}

void BuildFixture(Engine& e) {
  // The subscriber list is static and may hold entries from an earlier scene. It is cleared before
  // the first Subscribe below, since a later reset would drop the new entries too.
  TouchDispatcher::Reset();
  auto* cameraManager = test::AddMainCamera(e)->gameObject()->AddComponent<CameraManager>();
  cameraManager->minX = -1000;
  cameraManager->maxX = 1000;
  cameraManager->minY = -1000;
  cameraManager->maxY = 1000;
  e.CreateObject("TouchDispatcher")->AddComponent<TouchDispatcher>();
  e.CreateObject("AudioManager")->AddComponent<EventSceneAudio>();

  auto* manager = e.CreateObject("GameManagerSettings")->AddComponent<FixtureManager>();
  auto* fade = e.CreateObject("FadePanel")->AddComponent<SpriteRenderer>();
  // Twice the canvas size in each direction, 4096 by 3072 against 2048 by 1536.
  fade->size = {4096, 3072};
  fade->sortingLayerName = "OverAll";
  manager->fadePanel = fade;

  // Two subscribers under one point: the lower priority value is asked first.
  Pressable(e, "Background", {-600, -300}, {600, 600}, 1002, manager);
  // Shares its centre with Background. Toy spans x -700 to -500 inside Background's -900 to -300,
  // so a tap on Toy lies in both boxes and only the priority decides.
  Pressable(e, "Toy", {-600, -300}, {200, 200}, 50, manager);
  // Spans x 500 to 700, clear of Background's right edge at -300, so the priority plays no part in
  // this tap.
  Pressable(e, "Next", {600, -300}, {200, 200}, 50, manager);

  GameObject* settingsObject = e.CreateObject("SettingsManager");
  settingsObject->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  auto* settings = settingsObject->AddComponent<SettingsManager>();
  settings->panelAnimator = e.CreateObject("SettingsPanel")->AddComponent<Animator>();
  settings->audioClick = AudioClip::Create("settings_click", 0.1f);
  settings->audioShow = AudioClip::Create("settings_show", 0.4f);
  settings->currentLevelGameManager = manager;
  settings->links.twitterURL = kTwitterURL;

  GameObject* canvas = e.CreateObject("SettingsCanvas");
  // The half size is 1024 by 768, so the Cog, the button farthest out, still fits: it reaches 900
  // + 60 = 960 across and 650 + 60 = 710 up.
  canvas->AddComponent<RectTransform>()->SetSize({2048, 1536});
  canvas->AddComponent<Canvas>();
  UIButton(e, canvas, "Cog", {900, 650}, settingsObject, "ShowSettings");
  settings->soundsButton =
      UIButton(e, canvas, "SoundButton", {-300, 500}, settingsObject, "ToggleSound");
  settings->closeButton =
      UIButton(e, canvas, "CloseButton", {300, 500}, settingsObject, "HideSettings");
  settings->twitterButton =
      UIButton(e, canvas, "TwitterButton", {-300, 650}, settingsObject, "OpenTwitter");
  // The order of this list has to match the argument given to ToggleLanguage: LangEn is entry 0
  // and LangBg entry 1, and the script expects index 1 after tapping LangBg.
  settings->langButtons.push_back(
      UIButton(e, canvas, "LangEn", {-100, 650}, settingsObject, "ToggleLanguage", 0)
          ->gameObject());
  settings->langButtons.push_back(
      UIButton(e, canvas, "LangBg", {100, 650}, settingsObject, "ToggleLanguage", 1)->gameObject());
}

// One object is enough, because the test only needs the scene event that loading Home records.
void BuildHome(Engine& e) { e.CreateObject("Home"); }

// Keeps whatever the registry held under a name and puts it back.
class ScopedScene {
 public:
  // The earlier builder is copied before the new one is registered under the same name, because
  // the pointer from FindScene may not outlive that. The lookup uses name_, as name has already
  // been moved from.
  ScopedScene(std::string name, SceneRegistry::SceneBuilder builder) : name_(std::move(name)) {
    if (auto* previous = SceneRegistry::FindScene(name_)) previous_ = *previous;
    SceneRegistry::RegisterScene(name_, std::move(builder));
  }
  // Two scopes on the same name have to end in reverse order, or the outer builder would be
  // overwritten by the inner one.
  ~ScopedScene() {
    if (previous_) {
      SceneRegistry::RegisterScene(name_, *previous_);
    } else {
      SceneRegistry::UnregisterScene(name_);
    }
  }
  ScopedScene(const ScopedScene&) = delete;
  ScopedScene& operator=(const ScopedScene&) = delete;

 private:
  std::string name_;
  // Empty means the name was free, and the destructor then unregisters it instead of restoring a
  // builder.
  std::optional<SceneRegistry::SceneBuilder> previous_;
};

// Returns the first event of that name with a string field equal to value, or null. Numbers and
// booleans never match, because get_if gives null for them. The result points into the log, so use
// it before more events are recorded.
const runner::RecordedEvent* Find(const runner::EventLog& log, const std::string& event,
                                  const std::string& value) {
  for (auto& e : log.events()) {
    if (e.event != event) continue;
    for (auto& f : e.fields)
      if (auto* s = std::get_if<std::string>(&f.value); s && *s == value) return &e;
  }
  return nullptr;
}

int Count(const runner::EventLog& log, const std::string& event) {
  int n = 0;
  for (auto& e : log.events()) n += e.event == event;
  return n;
}

// The taps that pass the gate now up, as script lines.

class FrameworkScenarioTest : public ::testing::Test {
 public:
  // The scenes are registered before the runner is built. The lookup answers each text id with its
  // own digits, 12 giving "12", so no text table is needed.
  FrameworkScenarioTest()
      : fixture_(kScene, BuildFixture), home_("Home", BuildHome), runner_(&events_, errors_) {
    SceneTexts::SetLookup([](int id) { return std::optional<std::string>(std::to_string(id)); });
  }
  // The lookup and both listener lists are global and would reach into the next test. This body
  // runs before the members are destroyed, so the listeners go first.
  ~FrameworkScenarioTest() override {
    SceneTexts::SetLookup(nullptr);
    SettingsManager::OnEventUpdateSound.RemoveAll();
    SettingsManager::OnEventUpdateLang.RemoveAll();
  }

  // Carries on in the scene that Start left running and adds to the same log. A script that
  // doesn't parse fails the test and comes back as kBadUsage, without touching the runner.
  int Play(const std::string& text) {
    std::string error;
    auto script = runner::ParseScript(text, "fixture", error);
    EXPECT_TRUE(script) << error;
    return script ? runner_.Play(*script, "fixture") : runner::kBadUsage;
  }
  // The first part goes through Run, which loads the scene with the options.
  int Start(const std::string& text) {
    // The process id keeps test processes that run side by side from overwriting each other's
    // script.
    const std::string path =
        ::testing::TempDir() + "framework_scenario_" + std::to_string(::getpid()) + ".script";
    // The temporary stream closes at the end of this statement, so the text is on disk before Run
    // reads it.
    std::ofstream(path) << text;
    runner::Options options;
    options.scene = kScene;
    // A fixed seed, so that repeated runs draw the same random numbers.
    options.seed = 11;
    options.scriptFile = path;
    const int code = runner_.Run(options);
    std::remove(path.c_str());
    return code;
  }

  ScopedScene fixture_;
  ScopedScene home_;
  // Declared ahead of runner_, which is built from both streams and has to be destroyed before
  // them.
  std::ostringstream events_, errors_;
  runner::Runner runner_;
};

TEST_F(FrameworkScenarioTest, FadeInTapsSettingsGateAndLeaving) {
  ASSERT_EQ(Start("until faded_in timeout 1.5\n"
                  "tap Toy\n"
                  "expect press:Toy\n"
                  "tap Cog\n"
                  "expect sfx id=700 loop=true\n"
                  "wait 0.6\n"
                  // The backdrop now swallows dispatcher touches; the UI still works.
                  "tap Toy\n"
                  "tap SoundButton\n"
                  "expect prefs key=hasSound value=0\n"
                  "expect sound on=false\n"
                  "tap LangBg\n"
                  "expect prefs key=langIdx value=1\n"
                  "expect lang index=1\n"
                  "tap TwitterButton\n"),
            runner::kOk)
      << errors_.str();
  // The script stops with the gate up so that its state can be read here. An assertion, because
  // the gate commands that follow need an open gate.
  ASSERT_TRUE(AdultVerificationControl::IsGateOpen());

  // Passed: the link is opened once.
  ASSERT_EQ(Play("gate pass\nuntil url timeout 1\n"), runner::kOk) << errors_.str();
  // Failed: a tap outside the blue area opens nothing.
  ASSERT_EQ(Play("wait 0.3\n"
                 "tap TwitterButton\n"
                 "gate fail\n"
                 "wait 0.5\n"
                 "tap CloseButton\n"
                 "expect sfx_stop id=700\n"
                 "wait 1.1\n"
                 "tap Next\n"
                 "expect press:Next\n"
                 "until scene:Home timeout 2\n"),
            runner::kOk)
      << errors_.str();

  const runner::EventLog& log = runner_.log();
  // The log covers all three scripts, so a count of one says both that the passed gate opened the
  // link and that the failed one didn't.
  EXPECT_EQ(Count(log, "url"), 1);
  const runner::RecordedEvent* url = Find(log, "url", kTwitterURL);
  EXPECT_NE(url, nullptr);
  // Routed by priority: the toy at 50 before the background at 1002, and
  // nothing behind the backdrop.
  EXPECT_EQ(Find(log, "press", "Background"), nullptr);
  // Toy is tapped twice, before and after the settings open, and only the first tap may count. The
  // press event has the target as its single field, so fields[0] is read only once the event name
  // has matched.
  int toyPresses = 0;
  for (auto& e : log.events())
    toyPresses += e.event == "press" && std::get<std::string>(e.fields[0].value) == "Toy";
  EXPECT_EQ(toyPresses, 1);

  const runner::RecordedEvent* next = Find(log, "press", "Next");
  const runner::RecordedEvent* home = Find(log, "scene", "Home");
  ASSERT_TRUE(next && home);
  // Leaving takes 1.2 from press to scene change. With a press at 5.0, Home may be recorded from
  // 6.2 up to just under 6.25; the tiny lower margin absorbs rounding.
  EXPECT_GE(home->t - next->t, 1.2 - 1e-6);
  EXPECT_LT(home->t - next->t, 1.2 + 0.05);

  // Persisted in the runner's preferences.
  EXPECT_EQ(Platform::Get().preferences->GetInt("hasSound"), 0);
  EXPECT_EQ(Platform::Get().preferences->GetInt("langIdx"), 1);
  EXPECT_FALSE(AdultVerificationControl::IsGateOpen());
}

}  // namespace
}  // namespace pb
