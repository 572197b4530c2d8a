/*
 * Runs the menu scene's opening and its layout per language. Awake covers the screen before Start
 * begins the fade-in, and OnLangChange serves both the first placement and later language changes.
 */
#include "frontend/home/home_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/scene/persisted_settings.h"
#include "framework/ui/parallax.h"
#include "narration/text/lang_changer_support.h"

namespace pb {
namespace {

// Moves `object` and lets its tilt drift swing around the new place.
void PlaceDrifting(GameObject* object, Vector3 position) {
  if (!object) return;
  // The move comes first, so that the drift takes its start position from the new place.
  object->transform().SetPosition(position);
  if (auto* drift = object->GetComponent<ParallaxAccelHorizontal>()) drift->UpdateStartPosition();
}

}  // namespace

void HomeManager::Describe(ClassBuilder<HomeManager>& c) {
  c.method("OnLangChange", &HomeManager::OnLangChange);
}

void HomeManager::Awake() {
  Publish(this);
  ForceFade(1);
}

void HomeManager::Start() {
  FadeIn(kFadeInSeconds);
  _langListener =
      PersistedSettings::OnEventUpdateLang.Add(this, [this](int index) { OnLangChange(index); });
  OnLangChange(SceneLangIdx());
  if (GameObject* exit = exitButton.get()) exit->SetActive(false);
}

void HomeManager::OnDestroy() {
  if (_langListener) PersistedSettings::OnEventUpdateLang.Remove(_langListener);
  _langListener = 0;
  // Clears the published instance only if it is still this one; another manager may have published
  // itself since.
  if (Instance() == this) Clear();
}

void HomeManager::OnLangChange(int index) {
  // An index without a position leaves title and moon where they are.
  if (index < 0 || index >= int(_titlePositionForLang.size())) return;
  PlaceDrifting(title.get(), _titlePositionForLang[size_t(index)]);
  PlaceDrifting(moon.get(), _moonPositionForLang[size_t(index)]);
}

}  // namespace pb
