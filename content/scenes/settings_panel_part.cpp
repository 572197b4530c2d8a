// The settings panel that the scenes offering it share.
#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene/game_manager.h"
#include "framework/scene/level_button.h"
#include "framework/scene/settings_manager.h"
#include "framework/scene/settings_panel_visibility.h"

namespace pb {
namespace {

constexpr Vector2 kToggleSize{170, 170};
constexpr Vector2 kLevelButtonSize{150, 110};
// The fourteen level buttons fill two rows of this length.
constexpr int kLevelsPerRow = 7;

// A toggle with its "off" mark on top, hidden while the setting is on.
Button* Toggle(Engine& e, GameObject* panel, const char* name, const char* sprite, Vector2 at,
               GameObject* settings, const char* method, Image*& mark) {
  // The caller gets two things back: the button as the result and the off mark through the `mark`
  // reference.
  Button* button = UIButton(e, name, panel, sprite, at, kToggleSize, settings, method);
  GameObject* off = e.CreateObject(std::string(name) + "Off", button->gameObject());
  mark = off->AddComponent<Image>();
  mark->SetSprite("Settings/Images/settings_off_mark");
  mark->rectTransform()->SetSize(kToggleSize);
  // The mark covers the whole button, so it has to let presses through or the setting could not be
  // switched on again.
  mark->raycastTarget = false;
  return button;
}

}  // namespace

// Builds the backdrop, then the settings manager, then the panel, and ties them together through
// the manager's fields. Every button here calls a method by name on the manager's object, so that
// object has to exist before the first button is made.
SettingsManager* AddSettingsPanel(Engine& e, GameObject* ui, GameManager* sceneManager) {
  // The backdrop: its own manager fades a white panel behind the settings.
  GameObject* backdrop = e.CreateObject(SettingsManager::kBackdropManagerName);
  // Made on the canvas before the panel, so it lies behind it.
  Image* backdropImage = FullScreenPanel(e, "SettingsFadePanel", ui);
  // FullScreenPanel leaves the image a clear black; without this colour, raising the alpha would
  // darken the screen instead of whitening it.
  backdropImage->SetColor({1, 1, 1, 0});
  backdrop->AddComponent<GameManager>()->fadePanel = backdropImage;

  SettingsManager* settings = AddSettingsManager(e);
  GameObject* target = settings->gameObject();

  GameObject* panelObject = e.CreateObject("SettingsPanel", ui);
  auto* animator = panelObject->AddComponent<Animator>();
  animator->controllerPath = "Settings/Animators/settings_panel";
  // The animator stays on the outer object and all that is visible goes under this inner one, so
  // switching the content off leaves the animator active.
  GameObject* panel = e.CreateObject("SettingsPanelContent", panelObject);
  panelObject->AddComponent<SettingsPanelVisibility>()->content = panel;
  auto* background = panel->AddComponent<Image>();
  background->SetSprite("Settings/Images/settings_background");
  background->rectTransform()->SetSize({1560, 1100});

  // Toggle writes each mark into an Image pointer, so the marks land in these locals and are
  // copied to the manager below.
  Image *noSound = nullptr, *noMusic = nullptr, *noSubs = nullptr;
  settings->soundsButton = Toggle(e, panel, "SoundsButton", "Settings/Images/settings_sound",
                                  {-400, 330}, target, "ToggleSound", noSound);
  settings->musicButton = Toggle(e, panel, "MusicButton", "Settings/Images/settings_music",
                                 {-150, 330}, target, "ToggleMusic", noMusic);
  Button* subs = Toggle(e, panel, "SubsButton", "Settings/Images/subs_en", {100, 330}, target,
                        "ToggleSubs", noSubs);
  settings->subsButton = subs;
  settings->noSound = noSound;
  settings->noMusic = noMusic;
  settings->noSubs = noSubs;
  settings->imgSubs = subs->GetComponent<Image>();
  // The order matches the arguments of the two language buttons: 0 for the en picture, 1 for the
  // bg one.
  settings->subsSprite = {"Settings/Images/subs_en", "Settings/Images/subs_bg"};

  const Vector2 langSize{170, 120};
  settings->langButtons = {
      UIButton(e, "LangEn", panel, "Settings/Images/lang_en", {380, 330}, langSize, target,
               "ToggleLanguage", 0)
          ->gameObject(),
      UIButton(e, "LangBg", panel, "Settings/Images/lang_bg", {600, 330}, langSize, target,
               "ToggleLanguage", 1)
          ->gameObject(),
  };

  for (int i = 0; i < 14; ++i) {
    const std::string name = "Level" + std::to_string(i + 1) + "Button";
    // Column is the remainder and row the whole quotient of i by 7. Button 0 lies at (-540, 80),
    // button 6 at (540, 80), button 7 starts the next row at (-540, -70) and button 13 ends it at
    // (540, -70). The steps of 180 and 150 leave gaps of 30 and 40 between buttons.
    const Vector2 at{-540 + float(i % kLevelsPerRow) * 180, 80 - float(i / kLevelsPerRow) * 150};
    Button* button = UIButton(e, name.c_str(), panel, "Settings/Images/level_button", at,
                              kLevelButtonSize, target, "LevelButtonWasPressed");
    // Each button passes itself as the argument, which can only be filled in once it exists, so
    // the entry UIButton has just added is changed here.
    button->onClick.back().argument = button->gameObject();
    UIText(e, "Number", button->gameObject(), {0, 0}, kLevelButtonSize, 48)->text =
        std::to_string(i + 1);
    auto* level = button->gameObject()->AddComponent<LevelButton>();
    // Counts up from Level1, so the fourteen level values of LevelID must stay consecutive and in
    // order; i = 4 gives the fourth value after Level1.
    level->levelID = LevelID(int(LevelID::Level1) + i);
    settings->levelButtons.push_back(level);
  }

  const Vector2 linkSize{200, 150};
  settings->rateButton = UIButton(e, "RateButton", panel, "Settings/Images/settings_rate",
                                  {-300, -380}, linkSize, target, "RateApp");
  settings->socialButton = UIButton(e, "SocialButton", panel, "Settings/Images/settings_social",
                                    {0, -380}, linkSize, target, "OpenSocialPage");
  settings->twitterButton = UIButton(e, "TwitterButton", panel,
                                     "Settings/Images/settings_twitter", {300, -380}, linkSize,
                                     target, "OpenTwitter");
  settings->closeButton = UIButton(e, "CloseButton", panel, "Settings/Images/settings_close",
                                   {700, 470}, {140, 140}, target, "HideSettings");

  settings->panelAnimator = animator;
  settings->currentLevelGameManager = sceneManager;
  return settings;
}

}  // namespace pb
