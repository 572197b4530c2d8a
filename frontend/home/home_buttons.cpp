/*
 * Gives the menu buttons their styles and their actions on top of HomeButton's press handling.
 * Play, Audiobook and Info start a routine that ends in LeaveFor, the flag toggles the language,
 * and Exit quits the application. Routines are started by name, so the string in StartRoutine must
 * match the one registered in Describe.
 */
#include "frontend/home/home_buttons.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scene/persisted_settings.h"
#include "framework/scene/settings_manager.h"
#include "narration/text/lang_changer_support.h"

namespace pb {
namespace {

using R = RecognizerMoment;
using S = Subscription;

// The values follow the field order of HomeButtonStyle: recognizer moment, touch priority,
// subscription, press animation, sound.
constexpr HomeButtonStyle kPlay{R::WhenCreated, 150, S::WhileEnabled, "pushed", "menuta_skyrcaane"};
// With this subscription OnDisable does nothing, so the button stays subscribed while disabled,
// until it is destroyed.
constexpr HomeButtonStyle kAudiobook{R::WhenSceneStarts, 50, S::FromStartUntilDestroyed, "pushed",
                                     "menuta_Stranici_Kniga"};
constexpr HomeButtonStyle kInfo{R::WhenSceneStarts, 50, S::FromStartUntilDestroyed, "action",
                                nullptr};
constexpr HomeButtonStyle kLang{R::WhenCreated, 150, S::WhileEnabled, nullptr, nullptr};
// Start makes the first subscription, since the recognizer is added there; later disabling and
// enabling drops and renews it.
constexpr HomeButtonStyle kExit{R::WhenSceneStarts, 50, S::FromStartAndWhileEnabled, "pressed",
                                nullptr};
constexpr HomeButtonStyle kWhatElse{R::WhenCreated, 150, S::WhileEnabled, "pushed", nullptr};

}  // namespace

HomeButtonPlay::HomeButtonPlay() : HomeButton(kPlay) {}

void HomeButtonPlay::Describe(ClassBuilder<HomeButtonPlay>& c) {
  c.routine("LoadStoreScene", &HomeButtonPlay::LoadStoreScene);
}

void HomeButtonPlay::Pressed() {
  // The flag is set inside the routine and not cleared afterwards, so later taps still play the
  // press animation but start no second load.
  if (!_loadingFirstLevel) StartRoutine("LoadStoreScene");
}

Routine HomeButtonPlay::LoadStoreScene() {
  _loadingFirstLevel = true;
  co_await LeaveFor("Level1");
}

HomeButtonAudiobook::HomeButtonAudiobook() : HomeButton(kAudiobook) {}

void HomeButtonAudiobook::Describe(ClassBuilder<HomeButtonAudiobook>& c) {
  c.routine("LoadAudiobook", &HomeButtonAudiobook::LoadAudiobook);
}

void HomeButtonAudiobook::Pressed() {
  if (!_loadingAudiobook) StartRoutine("LoadAudiobook");
}

Routine HomeButtonAudiobook::LoadAudiobook() {
  _loadingAudiobook = true;
  co_await LeaveFor("Audiobook");
}

HomeButtonInfo::HomeButtonInfo() : HomeButton(kInfo) {}

void HomeButtonInfo::Describe(ClassBuilder<HomeButtonInfo>& c) {
  c.routine("LoadCredits", &HomeButtonInfo::LoadCredits);
}

void HomeButtonInfo::Pressed() {
  if (!_loadingCredits) StartRoutine("LoadCredits");
}

Routine HomeButtonInfo::LoadCredits() {
  _loadingCredits = true;
  co_await LeaveFor("Credits");
}

HomeButtonLang::HomeButtonLang() : HomeButton(kLang) {}
// A copy listens on its own.
HomeButtonLang::HomeButtonLang(const HomeButtonLang& other) : HomeButton(other) {}

void HomeButtonLang::Describe(ClassBuilder<HomeButtonLang>& c) {
  c.method("OnUpdateLang", &HomeButtonLang::OnUpdateLang);
}

void HomeButtonLang::Start() {
  // With kLang the base Start has nothing to do, but a style that adds its recognizer or
  // subscribes at scene start would depend on this call.
  HomeButton::Start();
  // The callback holds a bare pointer to this button, so the id is kept for OnDestroy to remove
  // it.
  _langListener =
      PersistedSettings::OnEventUpdateLang.Add(this, [this](int index) { OnUpdateLang(index); });
  // Sets the first picture without waiting for a language change.
  OnUpdateLang(SceneLangIdx());
}

void HomeButtonLang::OnDestroy() {
  HomeButton::OnDestroy();
  // Zero means Start never registered a listener.
  if (_langListener) PersistedSettings::OnEventUpdateLang.Remove(_langListener);
  _langListener = 0;
}

void HomeButtonLang::OnUpdateLang(int index) {
  if (index < 0 || index >= int(_spriteNames.size())) return;
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetSprite(_spriteNames[size_t(index)]);
}

void HomeButtonLang::Pressed() {
  SettingsManager* settings = SettingsManager::Instance();
  if (!settings) {
    Log::Error("[HomeButtonLang] no settings manager: the language stays.");
    return;
  }
  settings->ToggleLanguage(settings->LangIdx() == 0 ? 1 : 0);
}

HomeButtonExit::HomeButtonExit() : HomeButton(kExit) {}

void HomeButtonExit::Pressed() {
  if (auto& application = Platform::Get().application) application->Quit();
}

HomeButtonWhatElse::HomeButtonWhatElse() : HomeButton(kWhatElse) {}

}  // namespace pb
