#pragma once
#include <string_view>

#include "engine/core/component.h"
#include "framework/scene/class_event.h"
#include "framework/scene/settings_store.h"

namespace pb {

using EventUpdateSound = ClassEvent<bool>;
using EventUpdateMusic = ClassEvent<bool>;
using EventUpdateSubs = ClassEvent<bool>;
using EventUpdateLang = ClassEvent<int>;

// The value side of the settings manager: the four settings as this
// component last loaded or changed them, their saving, and the class-wide
// change events. The values themselves live in SettingsStore, so code that
// may run without a settings manager reads SettingsStore directly.
class PersistedSettings : public Component {
  PB_COMPONENT(PersistedSettings, Component)
 public:
  PersistedSettings() = default;
  PersistedSettings(const PersistedSettings&) = default;

  // Raised by the panel after each change has been saved; the language event
  // also when the index did not change.
  static inline EventUpdateSound OnEventUpdateSound;
  static inline EventUpdateMusic OnEventUpdateMusic;
  static inline EventUpdateSubs OnEventUpdateSubs;
  static inline EventUpdateLang OnEventUpdateLang;

  bool HasSound() const { return m_hasSound; }
  bool HasMusic() const { return m_hasMusic; }
  bool HasSubs() const { return m_hasSubs; }
  int LangIdx() const { return m_langIdx; }
  std::string_view LangCode() const { return SettingsStore::LangCodeOf(m_langIdx); }

  static int PrefsGetInt(std::string_view name, int defaultValue) {
    return SettingsStore::PrefsGetInt(name, defaultValue);
  }
  static bool PrefsGetBool(std::string_view name, bool defaultValue) {
    return SettingsStore::PrefsGetBool(name, defaultValue);
  }
  static void PrefsSetInt(std::string_view name, int value) {
    SettingsStore::PrefsSetInt(name, value);
  }
  static void PrefsSetBool(std::string_view name, bool value) {
    SettingsStore::PrefsSetBool(name, value);
  }

 protected:
  // Reads the four settings from the store; missing keys get their defaults
  // written.
  void LoadSettings();
  // Writes all four keys, which also repairs bad stored values.
  void SaveSettings();

  bool m_hasSound = true;
  bool m_hasMusic = true;
  bool m_hasSubs = false;
  int m_langIdx = 0;
};

}  // namespace pb
