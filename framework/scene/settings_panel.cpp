// The settings panel's operations of SettingsManager.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/game_manager.h"
#include "framework/scene/level_button.h"
#include "framework/scene/one_shot_audio.h"
#include "framework/scene/scene_audio.h"
#include "framework/scene/settings_manager.h"
#include "framework/ui/gated_link.h"

namespace pb {
namespace {

// These are animator state names, played on both the panel and its background, so each animator
// needs states spelled exactly like this.
constexpr const char* kShowState = "ShowSettings";
constexpr const char* kHideState = "HideSettings";

void ShowMark(Image* mark, bool show) {
  if (mark) mark->gameObject()->SetActive(show);
}

void Play(Animator* animator, const char* state) {
  if (animator) animator->Play(state);
}

void SetInteractable(Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

}  // namespace

void SettingsManager::Start() {
  auto* rect = GetComponent<RectTransform>();
  Camera* camera = Camera::main(engine());
  if (!rect || !camera) return;
  const float halfHeight = camera->orthographicSize;
  // orthographicSize is half the view's height: with size 5 and aspect 1.5 the panel becomes 15
  // wide and 10 high.
  rect->SetSize({camera->aspect() * 2 * halfHeight, 2 * halfHeight});
}

// Brings the whole panel in line with the members, so it can be called after any change. Missing
// references are skipped one by one, which lets a manager without a panel call it too.
void SettingsManager::UpdateUI() {
  // The marks mean "off", hence the negated flags.
  ShowMark(noSound.get(), !m_hasSound);
  ShowMark(noMusic.get(), !m_hasMusic);
  ShowMark(noSubs.get(), !m_hasSubs);

  for (size_t i = 0; i < langButtons.size(); ++i) {
    GameObject* button = langButtons[i].get();
    if (!button) continue;
    // Ends the tweens of an earlier call first, so that they don't compete with the new ones and
    // the scale read below is where the button really stands.
    tween::Stop(button);
    const bool current = int(i) == m_langIdx;
    const float scale = button->transform().localScale().x;
    // The time shrinks with the distance left, which keeps the speed even after an interrupted
    // tween. Growing from 0.75 to 1 takes 0.4 * 0.25 = 0.1 s, from 0.9 only 0.04 s. A non-current
    // button at 0.5 would give -0.1 s, hence the clamp to 0. The alpha fade uses the same time so
    // both end together.
    const float targetScale = current ? 1 : kOtherLangScale;
    // A button at (or past) its target scale jumps: never a negative time.
    const float seconds =
        std::max(0.0f, kLangTweenSeconds * (current ? 1 - scale : scale - kOtherLangScale));
    tween::scaleTo(button, {targetScale, targetScale, targetScale})
        .time(seconds)
        .delay(kLangTweenDelay)
        .ease(Ease::InOutQuad)
        .start();
    tween::fadeTo(button, current ? 1 : kOtherLangAlpha)
        .time(seconds)
        .delay(kLangTweenDelay)
        .ease(Ease::Linear)
        .start();
  }

  if (auto* image = imgSubs.get()) {
    // A language without a picture of its own leaves the previous sprite in place.
    if (m_langIdx >= 0 && size_t(m_langIdx) < subsSprite.size()) {
      image->SetSprite(subsSprite[size_t(m_langIdx)]);
    }
  }
}

void SettingsManager::PlayClick() {
  if (!m_hasSound) return;
  // A separate child source keeps the click from cutting off audioShow, which plays on the
  // manager's own source; that source only lends its volume and mute.
  OneShotAudio::Play(*gameObject(), audioClick, audio.get());
}

void SettingsManager::PlayShow() {
  if (m_hasSound) {
    if (auto* source = audio.get()) {
      source->SetClip(audioShow);
      source->Play();
    }
  }
  // The audio manager applies the sound flag itself.
  if (auto* sceneAudio = SceneAudio::Current())
    sceneAudio->PlaySoundEffect(kCogsClipID, kCogsVolume, true);
}

void SettingsManager::StopWheelsAudio() {
  if (auto* sceneAudio = SceneAudio::Current()) sceneAudio->StopSoundEffect(kCogsClipID);
}

void SettingsManager::ToggleSound() {
  m_hasSound = !m_hasSound;
  PlayClick();  // so the click sounds only when sound was just switched on
  SaveSettings();
  UpdateUI();
  // Raised last, so a listener that reads SettingsStore instead of the argument already gets the
  // new value. The other toggles keep the same order.
  OnEventUpdateSound.Raise(m_hasSound);
}

void SettingsManager::ToggleMusic() {
  Log::Info("Toggle Music!");
  PlayClick();
  m_hasMusic = !m_hasMusic;
  SaveSettings();
  UpdateUI();
  OnEventUpdateMusic.Raise(m_hasMusic);
}

void SettingsManager::ToggleSubs() {
  PlayClick();
  m_hasSubs = !m_hasSubs;
  SaveSettings();
  UpdateUI();
  OnEventUpdateSubs.Raise(m_hasSubs);
}

void SettingsManager::ToggleLanguage(int langIndex) {
  // Checked before anything else, so a bad index neither clicks, saves nor raises the event.
  if (!SettingsStore::IsLangIdx(langIndex)) {
    Log::Error("[ToggleLanguage] langIndex " + std::to_string(langIndex) +
               " names no language; the language stays " + std::to_string(m_langIdx) + ".");
    return;
  }
  PlayClick();
  m_langIdx = langIndex;
  SaveSettings();
  UpdateUI();
  OnEventUpdateLang.Raise(m_langIdx);
}

void SettingsManager::ShowSettings() {
  // Values only: nothing could close a panel that is not there.
  if (!m_isHidden || !hasPanel()) return;
  // Subscribed only while the panel is open; HideSettings and OnDestroy are the counterparts that
  // release it.
  if (auto* blocker = _fadePanelPressGR.get())
    TouchDispatcher::Subscribe(blocker, kBackdropTouchPriority);
  if (GameManager* backdrop = BackdropManager()) {
    // A hide still fading would otherwise pull the backdrop down again.
    backdrop->StopFade();
    backdrop->FadeOut(kBackdropOpacity, kBackdropShowSeconds);
  }
  PlayShow();
  m_isHidden = false;
  Play(panelAnimator.get(), kShowState);
  Play(panelBackgroundAnimator.get(), kShowState);
}

void SettingsManager::HideSettings() {
  // m_isHidden starts true and only ShowSettings clears it, so this also covers a manager without
  // a panel and a second hide in a row.
  if (m_isHidden) return;
  if (GameManager* backdrop = BackdropManager()) {
    // A show still fading would otherwise keep raising the backdrop while FadeIn lowers it.
    backdrop->StopFade();
    backdrop->FadeIn(kBackdropHideSeconds);
  }
  StopWheelsAudio();
  m_isHidden = true;
  Play(panelAnimator.get(), kHideState);
  Play(panelBackgroundAnimator.get(), kHideState);
  // Touches behind the panel work again from here on, while the backdrop is still fading for up to
  // a second.
  if (auto* blocker = _fadePanelPressGR.get()) TouchDispatcher::Unsubscribe(blocker);
}

void SettingsManager::LevelButtonWasPressed(LevelButton& sender) {
  Log::Info("level button was pressed: " + LevelIDName(sender.levelID));
  if (auto* manager = currentLevelGameManager.get()) {
    // The scene's own manager does the leaving, not the backdrop's manager, which is a different
    // object found by name.
    manager->LoadAnotherLevel(sender.levelID);
  } else {
    Log::Error("[LevelButtonWasPressed] currentLevelGameManager is not set.");
  }
}

// Switches every button the panel knows: language and level buttons through the Button on their
// own object, the rest through direct references. Empty entries and objects without a Button are
// skipped.
void SettingsManager::SetButtonsInteractable(bool interactable) {
  for (auto& object : langButtons)
    if (GameObject* o = object.get()) SetInteractable(o->GetComponent<Button>(), interactable);
  for (auto& level : levelButtons)
    if (LevelButton* b = level.get()) SetInteractable(b->GetComponent<Button>(), interactable);
  for (Button* b : {soundsButton.get(), musicButton.get(), subsButton.get(), socialButton.get(),
                    twitterButton.get(), rateButton.get(), closeButton.get()})
    SetInteractable(b, interactable);
}

void SettingsManager::DisableButtons() { SetButtonsInteractable(false); }
void SettingsManager::EnableButtons() { SetButtonsInteractable(true); }

// First half of opening a link: it locks the buttons, remembers which link was asked for and hands
// over to the gate. AdultVerificationEnded is the second half.
void SettingsManager::AskAdultFor(AdultAction action) {
  // While the gate is pending, no other link button can replace the remembered action.
  DisableButtons();
  PlayClick();
  // The gate's answer is a bare bool, so this member is what tells AdultVerificationEnded which
  // link to open.
  _pendingAdultAction = action;
  // On false the buttons are released here; otherwise that is left to AdultVerificationEnded.
  if (!AskGate(*this, &SettingsManager::AdultVerificationEnded)) EnableButtons();
}

void SettingsManager::RateApp() { AskAdultFor(AdultAction::Rate); }
void SettingsManager::OpenSocialPage() { AskAdultFor(AdultAction::Social); }
void SettingsManager::OpenTwitter() { AskAdultFor(AdultAction::Twitter); }

void SettingsManager::AdultVerificationEnded(bool passed) {
  if (passed) {
    // Stays null for None, and then no link is opened even though the gate was passed.
    const std::string* url = nullptr;
    switch (_pendingAdultAction) {
      case AdultAction::Twitter:
        url = &links.twitterURL;
        break;
      case AdultAction::Social:
        url = &links.socialURL;
        break;
      case AdultAction::Rate:
        url = &links.rateURL;
        break;
      case AdultAction::None:
        break;
    }
    if (url) OpenLink(*url);
  }
  // Runs for a refusal as well, or the panel would stay locked, its close button included.
  EnableButtons();
}

}  // namespace pb
