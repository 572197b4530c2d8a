#pragma once
#include "engine/core/instance.h"
#include "framework/scene/persisted_settings.h"

namespace pb {

// The scene's settings manager: the persisted values (PersistedSettings) and
// the settings panel that changes them. The panel's fields and operations
// belong in this class; their code may live in files of its own.
class SettingsManager : public PersistedSettings, public Singleton<SettingsManager> {
  PB_COMPONENT(SettingsManager, PersistedSettings)
 public:
  SettingsManager() = default;
  SettingsManager(const SettingsManager&) = default;

 protected:
  // Publishes Instance, then loads the values.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace pb
