/*
 * Runs the credits scene from fade-in to the way home. Awake loads the clips and sets the fade,
 * then Start attaches the presses and launches the narrator's routine. Recognized presses meet in
 * PressWasRecognized, which picks a handler by the touched object. Link handlers store an action
 * and ask the gate, whose answer opens the stored link; the home handler blocks further touches
 * and starts the routine that leaves.
 */
#include "frontend/credits/credits_manager.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/ui/gated_link.h"
#include "framework/ui/side_images.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

using ID = AudioClipID;

void PlaySound(ID clipID) {
  // Without an audio manager the sound is skipped and the caller carries on.
  if (auto* audio = AudioManager::Instance()) audio->PlaySoundEffect(clipID, 0.5f, false);
}

}  // namespace

// StartRoutine finds SceneLogic and SwitchToHomeScreen by these strings, so a renamed routine
// needs its name changed here and at the call.
void CreditsManager::Describe(ClassBuilder<CreditsManager>& c) {
  c.routine("SceneLogic", &CreditsManager::SceneLogic)
      .routine("SwitchToHomeScreen", &CreditsManager::SwitchToHomeScreen)
      .method("HomeButtonWasPressed", &CreditsManager::HomeButtonWasPressed)
      .method("RateButtonWasPressed", &CreditsManager::RateButtonWasPressed)
      .method("MoreAppsButtonWasPressed", &CreditsManager::MoreAppsButtonWasPressed)
      .method("SocialPageButtonWasPressed", &CreditsManager::SocialPageButtonWasPressed)
      .method("TwitterButtonWasPressed", &CreditsManager::TwitterButtonWasPressed)
      .method("AdultVerificationEnded", &CreditsManager::AdultVerificationEnded);
}

void CreditsManager::Awake() {
  GameManager::Awake();
  if (auto* audio = AudioManager::Instance()) audio->LoadClips(clipList, false);
  // Set before Start calls FadeIn, so the scene is covered until the fade begins.
  ForceFade(1);
}

void CreditsManager::Start() {
  FadeIn(0.5f);
  // A new button needs an entry here, in Presses and in PressWasRecognized. An absent button is
  // skipped and its subscription stays unattached.
  const std::pair<GameObject*, PressSubscription*> buttons[] = {
      {homeButton.get(), &_homeButtonPress},
      {rateButton.get(), &_rateButtonPress},
      {moreAppsButton.get(), &_moreAppsButtonPress},
      {socialPageButton.get(), &_socialPageButtonPress},
      {twitterButton.get(), &_twitterButtonPress}};
  for (auto [button, press] : buttons)
    if (button) press->Attach(*button, this, kButtonPriority);
  if (ladybird) _ladybirdScript = ladybird->GetComponent<Level3LadybirdScript>();
  // Attached with touches off, so the panel lets the buttons work until HomeButtonWasPressed turns
  // them on. Its priority of -100 puts it ahead of the buttons at 50.
  if (GameObject* panel = fadePanelObject())
    _fadePanelPress.Attach(*panel, this, kBlockerPriority, /*touchesEnabled=*/false);
  if (background)
    AddSideImages(*background, "Credits/Images/background_android_left",
                  "Credits/Images/background_android_right");
  StartRoutine("SceneLogic");
}

// OnEnable and OnDisable share this list, so whatever is subscribed is also unsubscribed. The
// array's size in the return type must grow with it.
std::array<PressSubscription*, 6> CreditsManager::Presses() {
  return {&_homeButtonPress,       &_rateButtonPress,    &_moreAppsButtonPress,
          &_socialPageButtonPress, &_twitterButtonPress, &_fadePanelPress};
}

void CreditsManager::OnEnable() {
  for (PressSubscription* press : Presses()) press->Subscribe();
}

void CreditsManager::OnDisable() {
  for (PressSubscription* press : Presses()) press->Unsubscribe();
}

Routine CreditsManager::SceneLogic() {
  co_await wait(0.2f);
  // Both pointers are fetched after the wait instead of being held across it.
  auto* audio = AudioManager::Instance();
  Level3LadybirdScript* narrator = _ladybirdScript.get();
  // The order of the conditions matters: the line is played even when there is no ladybird, but
  // she talks only if PlayDialog answered true.
  if (audio &&
      audio->PlayDialog(ID::CREDITS_DIALOG_LADYBIRD_CREDITS, kVolume, nullptr, narrator,
                        AudioDialogPriority::Medium, false) &&
      narrator)
    narrator->Talk(true, TextID::CREDITS_LADYBIRD_CREDITS);
}

void CreditsManager::PressWasRecognized(PressGestureRecognizer&, GameObject& target) {
  if (&target == homeButton.get()) {
    HomeButtonWasPressed();
  } else if (&target == rateButton.get()) {
    RateButtonWasPressed();
  } else if (&target == moreAppsButton.get()) {
    MoreAppsButtonWasPressed();
  } else if (&target == socialPageButton.get()) {
    SocialPageButtonWasPressed();
  } else if (&target == twitterButton.get()) {
    TwitterButtonWasPressed();
  }  // the fade panel only swallows the touch
}

void CreditsManager::HomeButtonWasPressed() {
  // A second tap would start the sound and the scene change again; the flag is not reset in this
  // class.
  if (_leaving) return;
  _leaving = true;
  _fadePanelPress.SetTouchesEnabled(true);  // every touch swallowed
  PlaySound(ID::CREDITS_SFX_BUTTONS);
  StartRoutine("SwitchToHomeScreen");
}

void CreditsManager::AskAdultFor(AdultAction action, AudioClipID sound) {
  PlaySound(sound);
  // The gate's answer is only a bool, so the action has to be stored before asking. A later press
  // overwrites it, and the last one decides which link opens.
  _pendingAdultAction = action;
  AskGate(*this, &CreditsManager::AdultVerificationEnded);
}

void CreditsManager::RateButtonWasPressed() {
  AskAdultFor(AdultAction::Rate, ID::CREDITS_SFX_BUTTON_RATE);
}
void CreditsManager::MoreAppsButtonWasPressed() {
  AskAdultFor(AdultAction::MoreApps, ID::CREDITS_SFX_BUTTONS);
}
void CreditsManager::SocialPageButtonWasPressed() {
  AskAdultFor(AdultAction::SocialPage, ID::CREDITS_SFX_BUTTONS);
}
void CreditsManager::TwitterButtonWasPressed() {
  AskAdultFor(AdultAction::Twitter, ID::CREDITS_SFX_BUTTONS);
}

void CreditsManager::AdultVerificationEnded(bool passed) {
  if (!passed) return;  // the pending action stays until the next gate
  // The action is not cleared after a link opens either; the next AskAdultFor replaces it. None
  // opens nothing.
  switch (_pendingAdultAction) {
    case AdultAction::Rate:
      OpenLink(links.rateURL);
      break;
    case AdultAction::MoreApps:
      OpenLink(links.moreAppsURL);
      break;
    case AdultAction::SocialPage:
      OpenLink(links.socialURL);
      break;
    case AdultAction::Twitter:
      OpenLink(links.twitterURL);
      break;
    case AdultAction::None:
      break;
  }
}

// By the time this runs, _leaving is set and the fade panel takes the touches.
Routine CreditsManager::SwitchToHomeScreen() { co_await FadeToWhiteAndLoad("Home"); }

}  // namespace pb
