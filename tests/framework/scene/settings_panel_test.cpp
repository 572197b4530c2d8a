/*
 * Drives a full settings panel, built in code with marks, buttons, a backdrop and a fake audio
 * manager, and checks what a player would see, hear and find stored. Build wires the objects
 * inside one scope, a test then calls the manager or sends it a message, and frames are run until
 * tweens, fades and sounds settle. Results are read from preferences, live one-shot sounds, the
 * touch subscriber list and the fake's call log. The settings events and the touch dispatcher are
 * static, so the fixture clears them around each test. The link tests add touch input and the
 * adult gate on top.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/game_manager.h"
#include "framework/scene/level_button.h"
#include "framework/scene/one_shot_audio.h"
#include "framework/scene/settings_manager.h"
#include "framework/ui/adult_verification_script.h"
#include "tests/engine/core/test_support.h"
#include "tests/framework/scene/scene_test_support.h"
#include "tests/framework/ui/gate_test_support.h"

namespace pb {
namespace {

class SettingsPanelTest : public test::SceneTest {
 public:
  SettingsPanelTest() { TouchDispatcher::Reset(); }
  // This body runs before the engine member is destroyed, so no listener is left to hear an event
  // raised during teardown. The listeners also capture locals of the test body, which are already
  // gone by now.
  ~SettingsPanelTest() override {
    TouchDispatcher::Reset();
    for (auto* e : {&SettingsManager::OnEventUpdateSound, &SettingsManager::OnEventUpdateMusic,
                    &SettingsManager::OnEventUpdateSubs})
      e->RemoveAll();
    SettingsManager::OnEventUpdateLang.RemoveAll();
  }

  Button* AddButton(const char* name) { return engine.CreateObject(name)->AddComponent<Button>(); }
  Image* AddMark(const char* name) { return engine.CreateObject(name)->AddComponent<Image>(); }

  // Built in one scope, as scene data is, so Awake sees the fields.
  void Build(std::vector<float> langScales = {1, 0.75f}) {
    // The components wake when this scope closes, so every field assigned below has to be set
    // before Build returns.
    Engine::BuildScope scope(engine);
    auto* cam = engine.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    audio = engine.CreateObject("AudioManager")->AddComponent<test::FakeSceneAudio>();
    backdrop = engine.CreateObject("GameManagerSettings")->AddComponent<GameManager>();
    fade = engine.CreateObject("FadePanel")->AddComponent<SpriteRenderer>();
    fade->SetOpacity(0);
    backdrop->fadePanel = fade;

    auto* object = engine.CreateObject("SettingsManager");
    // With play on awake off, a playing source later on means that ShowSettings started it.
    object->AddComponent<AudioSource>()->SetPlayOnAwake(false);
    settings = object->AddComponent<SettingsManager>();
    settings->panelAnimator = engine.CreateObject("Panel")->AddComponent<Animator>();
    settings->noSound = AddMark("NoSound");
    settings->noMusic = AddMark("NoMusic");
    settings->noSubs = AddMark("NoSubs");
    settings->imgSubs = AddMark("Subs");
    // Indexed by language: 0 is the English picture, 1 the Bulgarian one.
    settings->subsSprite = {"Settings/Images/subs_en", "Settings/Images/subs_bg"};
    for (size_t i = 0; i < langScales.size(); ++i) {
      // The position in langButtons is the language index, so the order of creation matters:
      // LangEn is 0 and LangBg is 1.
      Button* b = AddButton(i == 0 ? "LangEn" : "LangBg");
      b->gameObject()->AddComponent<Image>();
      // The start scale decides how long the language tween runs, which LangButtonTest varies
      // through langScales.
      b->transform().SetLocalScale({langScales[i], langScales[i], langScales[i]});
      settings->langButtons.push_back(b->gameObject());
    }
    Button* level = AddButton("Level3Button");
    level->gameObject()->AddComponent<LevelButton>()->levelID = LevelID::Level3;
    settings->levelButtons.push_back(level->GetComponent<LevelButton>());
    settings->soundsButton = AddButton("Sounds");
    settings->musicButton = AddButton("Music");
    settings->subsButton = AddButton("Subs");
    settings->socialButton = AddButton("Social");
    settings->twitterButton = AddButton("Twitter");
    settings->rateButton = AddButton("Rate");
    settings->closeButton = AddButton("Close");
    // The lengths matter to the tests: a click is over after 0.1 s while the show sound still
    // plays until 0.5 s.
    settings->audioClick = AudioClip::Create("click", 0.1f);
    settings->audioShow = AudioClip::Create("show", 0.5f);
    settings->currentLevelGameManager = backdrop;
  }

  // Counts the one-shots alive now, not those ever played. It has to be read before the 0.1 s
  // click ends, or a click that was played is missed.
  int Clicks() const { return int(engine.FindObjectsOfType<OneShotAudio>().size()); }
  // Counts how often the backdrop blocker is subscribed: 1 while the panel is shown, 0 while
  // hidden. A 2 would mean that a repeated show had subscribed it again.
  int BlockerEntries() const {
    int n = 0;
    for (auto& s : TouchDispatcher::subscribers())
      n += s.subscriber.get() == settings->backdropBlocker() ? 1 : 0;
    return n;
  }
  // Build makes ten buttons: two languages, one level and the seven single ones from Sounds to
  // Close. Tests compare against a vector of ten equal flags, so adding a button to Build means
  // changing those expectations.
  std::vector<bool> Interactable() const {
    std::vector<bool> out;
    for (auto* b : engine.FindObjectsOfType<Button>()) out.push_back(b->interactable);
    return out;
  }

  test::FakeSceneAudio* audio = nullptr;
  GameManager* backdrop = nullptr;
  SpriteRenderer* fade = nullptr;
  SettingsManager* settings = nullptr;
};

// One toggle and its traces: `stored` is put in the preferences beforehand, `clicks` is the number
// of one-shots right afterwards, `heard` lists the events in order, and `saved` says whether the
// save count grew.
struct ToggleCase {
  const char* name;
  std::map<std::string, int> stored;
  std::function<void(SettingsManager&)> toggle;
  int clicks;
  std::map<std::string, int> after;
  std::vector<std::string> heard;
  bool saved;
};

class SettingsToggleTest : public SettingsPanelTest,
                           public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(SettingsToggleTest, ClickSaveUpdateThenEvent) {
  const ToggleCase& c = GetParam();
  // Stored before Build, because the manager reads its values as it wakes.
  for (auto& [k, v] : c.stored) platform.preferences().SetInt(k, v);
  test::LogCapture log;
  Build();
  std::vector<std::string> heard;
  // Makes a listener that logs the flag and adds " stale" if the NoSound mark disagrees with
  // HasSound at that moment. An event raised before the panel is refreshed then breaks the
  // comparison with `heard`. `what` is captured by value, since the parameter is gone once the
  // outer lambda returns.
  auto flag = [&](const char* what) {
    return [&, what](bool on) {
      // Listeners see the saved value and the updated panel.
      heard.push_back(
          std::string(what) + (on ? " on" : " off") +
          (settings->noSound->gameObject()->activeSelf() == !settings->HasSound() ? "" : " stale"));
    };
  };
  SettingsManager::OnEventUpdateSound.Add(flag("sound"));
  SettingsManager::OnEventUpdateMusic.Add(flag("music"));
  SettingsManager::OnEventUpdateSubs.Add(flag("subs"));
  SettingsManager::OnEventUpdateLang.Add(
      [&](int i) { heard.push_back("lang " + std::to_string(i)); });
  // Taken after Build, so that defaults written while loading don't count as a save by the toggle.
  const int saves = platform.preferences().saveCount();

  c.toggle(*settings);
  EXPECT_EQ(Clicks(), c.clicks);
  // Keys that a case never stored can still be checked, because loading writes the missing
  // defaults: ANegativeIndexToo finds langIdx 0 that way.
  for (auto& [k, v] : c.after) EXPECT_EQ(platform.preferences().GetInt(k), v) << k;
  EXPECT_EQ(heard, c.heard);
  EXPECT_EQ(platform.preferences().saveCount() > saves, c.saved);
  EXPECT_EQ(settings->noSound->gameObject()->activeSelf(), !settings->HasSound());
  EXPECT_EQ(settings->noMusic->gameObject()->activeSelf(), !settings->HasMusic());
  EXPECT_EQ(settings->noSubs->gameObject()->activeSelf(), !settings->HasSubs());
  // Two cases also promise a log line. They are picked by name, so renaming a case here or in the
  // table alone would silently drop its check.
  if (std::string(c.name) == "MusicWhileSoundOffLogsWithoutAClick") {
    EXPECT_TRUE(log.Contains("Toggle Music!"));
  }
  if (std::string(c.name) == "AnIndexPastTheLanguagesIsLoggedAndChangesNothing") {
    EXPECT_TRUE(log.Contains("[ToggleLanguage] langIndex 2"));
  }
}

// The click depends on the sound flag after the change: turning sound off is silent, turning it on
// clicks once. A stored hasSubs of 2 reads as off, so toggling it gives 1. Choosing the current
// language again still clicks, saves and raises, while an index outside 0 to 1 does none of these.
const ToggleCase kToggleCases[] = {
    {"SoundOffPlaysNoClick",
     {},
     [](SettingsManager& s) { s.ToggleSound(); },
     0,
     {{"hasSound", 0}},
     {"sound off"},
     true},
    {"SoundOnPlaysOne",
     {{"hasSound", 0}},
     [](SettingsManager& s) { s.ToggleSound(); },
     1,
     {{"hasSound", 1}},
     {"sound on"},
     true},
    {"MusicWhileSoundOffLogsWithoutAClick",
     {{"hasSound", 0}},
     [](SettingsManager& s) { s.ToggleMusic(); },
     0,
     {{"hasMusic", 0}, {"hasSound", 0}},
     {"music off"},
     true},
    {"SubsClickAndSaveAllFour",
     {{"hasSubs", 2}},
     [](SettingsManager& s) { s.ToggleSubs(); },
     1,
     {{"hasSubs", 1}, {"hasSound", 1}, {"hasMusic", 1}, {"langIdx", 0}},
     {"subs on"},
     true},
    {"SameLanguageStillClicksSavesAndRaises",
     {{"langIdx", 1}},
     [](SettingsManager& s) { s.ToggleLanguage(1); },
     1,
     {{"langIdx", 1}},
     {"lang 1"},
     true},
    {"AnIndexPastTheLanguagesIsLoggedAndChangesNothing",
     {{"langIdx", 1}},
     [](SettingsManager& s) { s.ToggleLanguage(2); },
     0,
     {{"langIdx", 1}},
     {},
     false},
    {"ANegativeIndexToo",
     {},
     [](SettingsManager& s) { s.ToggleLanguage(-1); },
     0,
     {{"langIdx", 0}},
     {},
     false},
    {"ByNameFromTheSceneData",
     {},
     [](SettingsManager& s) { s.gameObject()->SendMessage("ToggleLanguage", 1); },
     1,
     {{"langIdx", 1}},
     {"lang 1"},
     true},
};

// The case name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores, so the names are written without spaces.
INSTANTIATE_TEST_SUITE_P(Toggles, SettingsToggleTest, ::testing::ValuesIn(kToggleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPanelTest, TheClickIsAOneShotBesideTheShowSound) {
  Build();
  // The show sound occupies the manager's own source. Clicks played through that source would cut
  // it off or replace its clip, so they must come from separate objects.
  settings->ShowSettings();
  settings->ToggleSubs();
  settings->ToggleSubs();
  EXPECT_TRUE(settings->audio->isPlaying()) << "the show sound goes on";
  EXPECT_EQ(settings->audio->clip()->name(), "show");
  EXPECT_EQ(Clicks(), 2);
  // Longer than the 0.1 s click, so both one-shots have ended and removed themselves.
  Seconds(0.2);
  EXPECT_EQ(Clicks(), 0) << "spent one-shots go away";
}

struct LangCase {
  const char* name;
  float scale;    // of the button of the current language
  float seconds;  // the tween's time
};

class LangButtonTest : public SettingsPanelTest, public ::testing::WithParamInterface<LangCase> {};

TEST_P(LangButtonTest, TweenTimesNeverGoNegative) {
  const LangCase& c = GetParam();
  // The other language's button starts at the same scale.
  Build({c.scale, c.scale});
  // Nothing is stored, so the language is 0 and the first button is the current one.
  GameObject* current = settings->langButtons[0].get();
  GameObject* other = settings->langButtons[1].get();
  if (c.seconds > 0) {
    // Halfway through, the scale has to lie strictly between its start and 1, which shows a
    // running tween rather than a jump.
    Seconds(c.seconds / 2);
    EXPECT_GT(current->transform().localScale().x, c.scale);
    EXPECT_LT(current->transform().localScale().x, 1);
  } else {
    Frames(2);  // a zero time jumps once the delay is over
    EXPECT_NEAR(current->transform().localScale().x, 1, 1e-4f);
  }
  // Outlasts the longest tween of 0.36 s, so both buttons are at rest: the current one at scale 1
  // and full opacity, the other at 0.75 and 0.6.
  Seconds(0.5);
  EXPECT_NEAR(current->transform().localScale().x, 1, 1e-4f);
  EXPECT_NEAR(other->transform().localScale().x, 0.75f, 1e-4f);
  EXPECT_NEAR(current->GetComponent<Image>()->opacity(), 1, 1e-4f);
  EXPECT_NEAR(other->GetComponent<Image>()->opacity(), 0.6f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Scales, LangButtonTest,
                         ::testing::Values(LangCase{"AtTarget", 1, 0},
                                           LangCase{"HalfSize", 0.5f, 0.2f},
                                           LangCase{"Oversized", 1.3f, 0},
                                           LangCase{"Tiny", 0.1f, 0.36f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPanelTest, SubtitlesPictureFollowsTheLanguage) {
  Build();
  EXPECT_EQ(settings->imgSubs->spritePath(), "Settings/Images/subs_en");
  settings->ToggleLanguage(1);
  EXPECT_EQ(settings->imgSubs->spritePath(), "Settings/Images/subs_bg");
}

TEST_F(SettingsPanelTest, ShowAndHideBackdropBlockerAndCogs) {
  Build();
  ASSERT_NE(settings->backdropBlocker(), nullptr);
  EXPECT_EQ(settings->backdropBlocker()->gameObject(), fade->gameObject());
  EXPECT_TRUE(settings->IsHidden());

  settings->HideSettings();  // hidden already: nothing
  EXPECT_TRUE(audio->calls.empty());

  // The second call must change nothing: one blocker entry and one "play 700" line are expected
  // after both.
  settings->ShowSettings();
  settings->ShowSettings();
  EXPECT_FALSE(settings->IsHidden());
  EXPECT_EQ(BlockerEntries(), 1);
  EXPECT_EQ(TouchDispatcher::subscribers().front().priority, -100);
  EXPECT_EQ(audio->calls, (std::vector<std::string>{"play 700 0.330000 loop"}));
  // Long enough for the backdrop to reach its shown opacity of 0.8. The hide below gets 1.1 s,
  // because its fade lasts 1 s.
  Seconds(0.6);
  EXPECT_NEAR(backdrop->fadePanelOpacity, 0.8f, 2e-3f);

  settings->HideSettings();
  EXPECT_TRUE(settings->IsHidden());
  EXPECT_EQ(BlockerEntries(), 0);
  EXPECT_EQ(audio->calls.back(), "stop 700");
  Seconds(1.1);
  EXPECT_NEAR(backdrop->fadePanelOpacity, 0, 2e-3f);
}

TEST_F(SettingsPanelTest, AQuickReopenKeepsTheBackdrop) {
  Build();
  settings->ShowSettings();
  Seconds(0.6);
  settings->HideSettings();
  // Only 0.05 s into the hide's fade, so it is still running when the panel opens again. The show
  // has to stop it, or it would carry on and leave the backdrop at 0.
  Frames(3);
  settings->ShowSettings();
  Seconds(1.5);  // the hide's fade would have run for 1 s
  EXPECT_NEAR(backdrop->fadePanelOpacity, 0.8f, 2e-3f);
}

TEST_F(SettingsPanelTest, MissingBackdropManagerIsLoggedOnceAndSkipped) {
  // Capturing starts before the manager is built, so a message logged while it wakes is counted
  // too.
  test::LogCapture log;
  {
    Engine::BuildScope scope(engine);
    // No backdrop manager is assigned and no GameManagerSettings object exists. The panel must
    // still open, with a single log line over two shows and a hide.
    settings = engine.CreateObject("SettingsManager")->AddComponent<SettingsManager>();
    settings->panelAnimator = engine.CreateObject("Panel")->AddComponent<Animator>();
  }
  settings->ShowSettings();
  settings->HideSettings();
  settings->ShowSettings();
  int lines = 0;
  for (auto& l : log.lines) lines += l.find("GameManagerSettings") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(settings->backdropBlocker(), nullptr);
  EXPECT_FALSE(settings->IsHidden());
}

// A scene that only keeps the values (the download screen) has no panel: no
// backdrop, no error, no panel to open; the language still switches.
TEST_F(SettingsPanelTest, WithoutAPanelItKeepsTheValuesOnly) {
  test::LogCapture log;
  Build();
  {
    Engine::BuildScope scope(engine);
    engine.Destroy(settings->gameObject());
  }
  // Lets the destruction of the first manager finish before the values-only one is created.
  Frames(1);
  {
    Engine::BuildScope scope(engine);
    auto* object = engine.CreateObject("ValuesOnly");
    object->AddComponent<AudioSource>()->SetPlayOnAwake(false);
    settings = object->AddComponent<SettingsManager>();
    settings->audioClick = AudioClip::Create("click", 0.1f);
  }
  std::vector<int> heard;
  auto listener = SettingsManager::OnEventUpdateLang.Add([&](int i) { heard.push_back(i); });
  settings->ShowSettings();
  // Index 1 is accepted although langButtons is empty here, so the range check cannot rest on the
  // number of buttons.
  settings->ToggleLanguage(1);
  // The listener refers to the local `heard`, so it is taken off before that vector goes out of
  // scope.
  SettingsManager::OnEventUpdateLang.Remove(listener);

  EXPECT_TRUE(settings->IsHidden());
  EXPECT_EQ(settings->backdropBlocker(), nullptr);
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_EQ(Platform::Get().preferences->GetInt("langIdx", 0), 1);
  EXPECT_EQ(Clicks(), 1);
  for (auto& l : log.lines) EXPECT_EQ(l.find("GameManagerSettings"), std::string::npos) << l;
}

TEST_F(SettingsPanelTest, DestroyedWhileShownItReleasesTheBlocker) {
  Build();
  settings->ShowSettings();
  // The blocker sits on the fade panel's object, which survives this. Its subscription therefore
  // doesn't vanish with the panel, and the manager has to remove it and stop the looping sound as
  // it is destroyed.
  engine.Destroy(settings->gameObject());
  Frames(1);
  EXPECT_EQ(SettingsManager::Instance(), nullptr);
  // The manager can no longer be asked for its blocker, so the entry is looked for by its
  // priority.
  for (auto& s : TouchDispatcher::subscribers()) EXPECT_NE(s.priority, -100);
  EXPECT_EQ(audio->calls.back(), "stop 700");
}

TEST_F(SettingsPanelTest, LevelButtonLeavesThroughTheSceneManager) {
  // Registered before the press, so that the load finds Level3, and kept until the test ends.
  test::ScopedScenes scenes({"Level3"});
  Build();
  test::LogCapture log;
  // Sent by name with the button's object as the argument, and the handler finds the level through
  // it.
  settings->gameObject()->SendMessage("LevelButtonWasPressed",
                                      settings->levelButtons[0]->gameObject());
  EXPECT_TRUE(log.Contains("level button was pressed: Level3"));
  // The change of scene is delayed: still the old scene after 1.1 s, and Level3 by 1.3 s.
  Seconds(1.1);
  EXPECT_EQ(engine.sceneName(), "");
  Seconds(0.2);
  EXPECT_EQ(engine.sceneName(), "Level3");
}

// Adds what a gated link needs: a dispatcher component so that fed touches arrive, two page
// addresses, and a frame for the new objects to start.
class SettingsLinkTest : public SettingsPanelTest {
 public:
  SettingsLinkTest() {
    Build();
    TouchDispatcher::Reset();
    engine.CreateObject("TouchDispatcher")->AddComponent<TouchDispatcher>();
    settings->links.twitterURL = "https://example.org/t";
    settings->links.rateURL = "https://example.org/r";
    Frames(1);
  }
  AdultVerificationScript* Gate() const {
    return engine.FindObjectOfType<AdultVerificationScript>();
  }
  // Turns world units into pixels for a camera at the origin, one pixel a unit, with the screen's
  // centre at (1024, 768). World {0, 700} becomes pixel (1024, 1468). The extra frame at the end
  // lets the lift be handled before the caller checks anything.
  void Touch(Vector2 world, int frames) {
    Vector2 pixel = world + Vector2{1024, 768};
    engine.input().FeedTouchBegan(1, pixel);
    Frames(frames);
    engine.input().FeedTouchEnded(1, pixel);
    Frames(1);
  }
  // Does the gate's task.
  void Pass() {
    AdultVerificationScript* gate = Gate();
    ASSERT_NE(gate, nullptr);
    test::PassGate(engine, *gate);
  }
};

TEST_F(SettingsLinkTest, PassedOpensThePendingPageFailedOpensNothing) {
  settings->OpenTwitter();
  EXPECT_EQ(settings->pendingAdultAction(), AdultAction::Twitter);
  // While the gate is up the ten buttons are switched off. Either outcome, failed or passed, must
  // switch them on again.
  EXPECT_EQ(Interactable(), std::vector<bool>(10, false));
  Touch({0, 700}, 3);  // outside the blue area
  EXPECT_TRUE(platform.browser().opened.empty());
  EXPECT_EQ(Interactable(), std::vector<bool>(10, true));
  // A failure doesn't clear the pending action. That does no harm, as RateApp below replaces it
  // before the next gate is passed.
  EXPECT_EQ(settings->pendingAdultAction(), AdultAction::Twitter);

  // Without this wait, Gate() could find the fading gate instead of the one RateApp brings up.
  Seconds(0.3);  // the failed gate fades away
  settings->RateApp();
  Pass();
  EXPECT_EQ(platform.browser().opened, (std::vector<std::string>{"https://example.org/r"}));
  EXPECT_EQ(Interactable(), std::vector<bool>(10, true));
}

}  // namespace
}  // namespace pb
