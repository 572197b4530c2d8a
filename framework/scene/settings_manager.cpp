#include "framework/scene/settings_manager.h"

namespace pb {

void SettingsManager::Awake() {
  Publish(this);
  LoadSettings();
}

void SettingsManager::OnDestroy() {
  if (Instance() == this) Clear();
}

}  // namespace pb
