#pragma once
#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "framework/scene/game_manager.h"
#include "framework/scene/settings_manager.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class Level3LadybirdScript;

// The credits scene: the scrolling credits, the narrator's line, the bird,
// the home button and the links that leave the app, each behind the
// parental gate.
class CreditsManager : public GameManager, public IPressSubscriber {
  PB_COMPONENT(CreditsManager, GameManager)
 public:
  // Which link waits for the parental gate.
  enum class AdultAction { None = 0, Rate = 1, MoreApps = 2, SocialPage = 3, Twitter = 4 };

  static void Describe(ClassBuilder<CreditsManager>& c);

  static constexpr int kButtonPriority = 50;
  static constexpr int kBlockerPriority = -100;
  static constexpr float kVolume = 0.5f;

  // ---- Scene data ----
  Ref<GameObject> homeButton, rateButton, moreAppsButton, socialPageButton, twitterButton;
  Ref<GameObject> ladybird, background;
  LinkSettings links;
  // Loaded when the scene starts, in place of what was loaded before.
  std::vector<AudioClipID> clipList;

  AdultAction _pendingAdultAction = AdultAction::None;

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  void HomeButtonWasPressed();
  void RateButtonWasPressed();
  void MoreAppsButtonWasPressed();
  void SocialPageButtonWasPressed();
  void TwitterButtonWasPressed();
  void AdultVerificationEnded(bool passed);

  Routine SceneLogic();
  Routine SwitchToHomeScreen();

  PressGestureRecognizer* fadePanelPressGR() const { return _fadePanelPress.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AskAdultFor(AdultAction action, AudioClipID sound);
  std::array<PressSubscription*, 6> Presses();

  Ref<Level3LadybirdScript> _ladybirdScript;
  PressSubscription _homeButtonPress, _rateButtonPress, _moreAppsButtonPress,
      _socialPageButtonPress, _twitterButtonPress, _fadePanelPress;
  bool _leaving = false;
};

}  // namespace pb
