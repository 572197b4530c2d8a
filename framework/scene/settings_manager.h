#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "framework/scene/persisted_settings.h"

namespace pb {

class Animator;
class AudioClip;
class AudioSource;
class Button;
class GameManager;
class GameObject;
class Image;
class LevelButton;
class PressGestureRecognizer;

// Which link waits for the parental gate.
enum class AdultAction { None = 0, Rate = 1, Social = 2, Twitter = 3 };

// Addresses of the pages that leave the app, each opened only after the
// parental gate. Scene data may set them; the defaults are placeholders of our own.
struct LinkSettings {
  std::string rateURL = "https://example.org/picturebook/store-page";
  std::string socialURL = "https://example.org/picturebook/social-page";
  std::string twitterURL = "https://example.org/picturebook/short-message-page";
  std::string moreAppsURL = "https://example.org/picturebook/more-apps";
  std::string websiteURL = "https://example.org/picturebook/";
};

// The scene's settings manager: the persisted values (PersistedSettings) and
// the settings panel that changes them. The panel opens above a whitened
// backdrop that blocks the touch dispatcher behind it; its link buttons ask
// the parental gate first. Without a `panelAnimator` there is no panel: the
// manager only keeps the values (and ToggleLanguage still clicks, saves and
// tells the listeners).
class SettingsManager : public PersistedSettings, public Singleton<SettingsManager> {
  PB_COMPONENT(SettingsManager, PersistedSettings)
 public:
  SettingsManager() = default;
  SettingsManager(const SettingsManager&) = default;

  static void Describe(ClassBuilder<SettingsManager>& c);

  // The scene object whose GameManager fades the backdrop, found each time.
  static constexpr const char* kBackdropManagerName = "GameManagerSettings";
  static constexpr int kBackdropTouchPriority = -100;
  static constexpr float kBackdropBlockerSize = 10000;
  static constexpr float kBackdropOpacity = 0.8f;
  static constexpr float kBackdropShowSeconds = 0.5f;
  static constexpr float kBackdropHideSeconds = 1;
  static constexpr int kCogsClipID = 700;  // SETTINGS_SFX_COGS
  static constexpr float kCogsVolume = 0.33f;
  static constexpr float kLangTweenSeconds = 0.4f;
  static constexpr float kLangTweenDelay = 0.001f;
  static constexpr float kOtherLangScale = 0.75f;
  static constexpr float kOtherLangAlpha = 0.6f;

  // Scene data: the panel.
  Ref<Animator> panelAnimator;
  Ref<Animator> panelBackgroundAnimator;  // optional
  Ref<Image> noSound, noMusic, noSubs;
  Ref<Button> soundsButton, musicButton, subsButton, socialButton, twitterButton, rateButton,
      closeButton;
  Ref<Image> imgSubs;
  // The subtitles toggle's picture by language index (resource paths).
  std::vector<std::string> subsSprite;
  std::vector<Ref<GameObject>> langButtons;
  std::vector<Ref<LevelButton>> levelButtons;
  std::shared_ptr<AudioClip> audioClick, audioShow;
  Ref<GameManager> currentLevelGameManager;
  LinkSettings links;

  // Set when created: the source on the manager's own object.
  Ref<AudioSource> audio;

  bool IsHidden() const { return m_isHidden; }
  bool hasPanel() const { return static_cast<bool>(panelAnimator); }

  void ShowSettings();
  void HideSettings();
  void ToggleSound();
  void ToggleMusic();
  void ToggleSubs();
  // An index that names no language is logged and changes nothing.
  void ToggleLanguage(int langIndex);
  void LevelButtonWasPressed(LevelButton& sender);
  void RateApp();
  void OpenSocialPage();
  void OpenTwitter();

  AdultAction pendingAdultAction() const { return _pendingAdultAction; }
  // The backdrop's blocker on the fade panel, or null without one.
  PressGestureRecognizer* backdropBlocker() const { return _fadePanelPressGR.get(); }

 protected:
  // Sets up the backdrop blocker, publishes Instance, loads the values and
  // updates the panel.
  void Awake() override;
  // Sizes the panel's own rectangle to the camera's view.
  void Start() override;
  void OnDestroy() override;

  bool m_isHidden = true;

 private:
  void UpdateUI();
  void PlayShow();
  void PlayClick();
  void StopWheelsAudio();
  void DisableButtons();
  void EnableButtons();
  void SetButtonsInteractable(bool interactable);
  void AskAdultFor(AdultAction action);
  void AdultVerificationEnded(bool passed);
  void LevelButtonObjectWasPressed(GameObject* sender);
  void SetUpBackdropBlocker();
  // "GameManagerSettings"'s manager, or null (logged once).
  GameManager* BackdropManager();

  Ref<PressGestureRecognizer> _fadePanelPressGR;
  AdultAction _pendingAdultAction = AdultAction::None;
  bool _loggedNoBackdropManager = false;
};

}  // namespace pb
