/*
 * Connects components to the language setting: Start subscribes and applies the current index,
 * OnDestroy unsubscribes.
 */
#include "narration/text/lang_changer_support.h"

#include "framework/scene/persisted_settings.h"
#include "framework/scene/settings_manager.h"
#include "framework/scene/settings_store.h"

namespace pb {

int SceneLangIdx() {
  int index = SettingsStore::LangIdx();
  if (SettingsManager* manager = SettingsManager::Instance()) index = manager->LangIdx();
  return SettingsStore::IsLangIdx(index) ? index : 0;
}

void LangChanger::Start() {
  langListener_ =
      PersistedSettings::OnEventUpdateLang.Add(this, [this](int index) { OnUpdateLang(index); });
  OnUpdateLang(SceneLangIdx());
}

void LangChanger::OnDestroy() {
  // An id of 0 means no subscription, as when Start never ran, so nothing is removed.
  if (langListener_) PersistedSettings::OnEventUpdateLang.Remove(langListener_);
  langListener_ = 0;
}

}  // namespace pb
