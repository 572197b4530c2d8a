/*
 * Brings the settings manager up and takes it down. With a panel, creation equips another object's
 * fade panel with a press recognizer and a large collider; then the stored values are loaded and
 * shown. ShowSettings later subscribes the recognizer, and HideSettings or destruction
 * unsubscribes it.
 */
#include "framework/scene/settings_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/game_manager.h"
#include "framework/scene/level_button.h"
#include "framework/scene/scene_audio.h"

namespace pb {

void SettingsManager::Describe(ClassBuilder<SettingsManager>& c) {
  c.method("ShowSettings", &SettingsManager::ShowSettings)
      .method("HideSettings", &SettingsManager::HideSettings)
      .method("ToggleSound", &SettingsManager::ToggleSound)
      .method("ToggleMusic", &SettingsManager::ToggleMusic)
      .method("ToggleSubs", &SettingsManager::ToggleSubs)
      .method("ToggleLanguage", &SettingsManager::ToggleLanguage)
      .method("LevelButtonWasPressed", &SettingsManager::LevelButtonObjectWasPressed)
      .method("RateApp", &SettingsManager::RateApp)
      .method("OpenSocialPage", &SettingsManager::OpenSocialPage)
      .method("OpenTwitter", &SettingsManager::OpenTwitter);
}

void SettingsManager::Awake() {
  if (hasPanel()) SetUpBackdropBlocker();
  Publish(this);
  // Must come before UpdateUI, which would otherwise show the members' initial values.
  LoadSettings();
  audio = GetComponent<AudioSource>();
  UpdateUI();
}

void SettingsManager::OnDestroy() {
  // The blocker lives on another object: left subscribed, it would swallow
  // every touch of the scene.
  if (!m_isHidden) {
    if (auto* blocker = _fadePanelPressGR.get()) TouchDispatcher::Unsubscribe(blocker);
    StopWheelsAudio();
  }
  // Another manager may have published itself since; its instance must stay.
  if (Instance() == this) Clear();
}

GameManager* SettingsManager::BackdropManager() {
  if (!hasPanel()) return nullptr;
  // Nothing is cached, so a manager that appears later is still found. The flag limits only the
  // log, not the search.
  GameObject* object = engine().Find(kBackdropManagerName);
  GameManager* manager = object ? object->GetComponent<GameManager>() : nullptr;
  if (!manager && !_loggedNoBackdropManager) {
    _loggedNoBackdropManager = true;
    Log::Error(std::string("[SettingsManager] no \"") + kBackdropManagerName +
               "\" object with a GameManager: the backdrop is skipped.");
  }
  return manager;
}

void SettingsManager::SetUpBackdropBlocker() {
  GameManager* manager = BackdropManager();
  // BackdropManager has already logged this case. The panel still works then, but without a
  // backdrop or blocker.
  if (!manager) return;
  GameObject* panel = manager->fadePanelObject();
  if (!panel) {
    Log::Error(std::string("[SettingsManager] \"") + kBackdropManagerName +
               "\" has no fade panel: the backdrop blocks no touches.");
    return;
  }
  // No result receiver: it only blocks.
  _fadePanelPressGR = panel->AddComponent<PressGestureRecognizer>();
  // Covers any screen.
  auto* box = panel->AddComponent<BoxCollider2D>();
  box->size = {kBackdropBlockerSize, kBackdropBlockerSize};
}

void SettingsManager::LevelButtonObjectWasPressed(GameObject* sender) {
  LevelButton* button = sender ? sender->GetComponent<LevelButton>() : nullptr;
  if (!button) {
    Log::Error("[LevelButtonWasPressed] sender is not a level button.");
    return;
  }
  LevelButtonWasPressed(*button);
}

}  // namespace pb
