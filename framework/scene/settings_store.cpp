/*
 * Keeps the settings as integers in the platform's current preferences. Load and Save go through
 * the Prefs helpers, which look the preferences up afresh on each call, so nothing is cached here
 * and no call has to come first.
 */
#include "framework/scene/settings_store.h"

#include "engine/platform/platform.h"

namespace pb {
namespace {

Preferences* CurrentPreferences() { return Platform::Get().preferences.get(); }

}  // namespace

SettingsValues SettingsStore::Load() {
  Preferences* prefs = CurrentPreferences();
  // Tested before the reads below, because PrefsGetInt stores the default of a missing key and
  // HasKey would no longer reveal the gap. Having no preferences counts as complete, which keeps
  // the prefs->Save() further down from being reached with a null pointer.
  const bool complete = !prefs || (prefs->HasKey(kSoundKey) && prefs->HasKey(kMusicKey) &&
                                   prefs->HasKey(kSubsKey) && prefs->HasKey(kLangKey));
  SettingsValues v;
  v.hasSound = PrefsGetBool(kSoundKey, true);
  v.hasMusic = PrefsGetBool(kMusicKey, true);
  v.hasSubs = PrefsGetBool(kSubsKey, false);
  const int lang = PrefsGetInt(kLangKey, 0);
  v.langIdx = IsLangIdx(lang) ? lang : 0;
  if (!complete) prefs->Save();  // the defaults just written outlive this run
  return v;
}

void SettingsStore::Save(const SettingsValues& values) {
  PrefsSetBool(kSoundKey, values.hasSound);
  PrefsSetBool(kMusicKey, values.hasMusic);
  PrefsSetBool(kSubsKey, values.hasSubs);
  PrefsSetInt(kLangKey, IsLangIdx(values.langIdx) ? values.langIdx : 0);
  if (Preferences* prefs = CurrentPreferences()) prefs->Save();
}

int SettingsStore::PrefsGetInt(std::string_view name, int defaultValue) {
  Preferences* prefs = CurrentPreferences();
  if (!prefs) return defaultValue;
  if (prefs->HasKey(name)) return prefs->GetInt(name, defaultValue);
  // Stored but not persisted here; Load does that once, after all its reads.
  prefs->SetInt(name, defaultValue);
  return defaultValue;
}

bool SettingsStore::PrefsGetBool(std::string_view name, bool defaultValue) {
  return PrefsGetInt(name, defaultValue ? 1 : 0) == 1;
}

void SettingsStore::PrefsSetInt(std::string_view name, int value) {
  if (Preferences* prefs = CurrentPreferences()) prefs->SetInt(name, value);
}

void SettingsStore::PrefsSetBool(std::string_view name, bool value) {
  PrefsSetInt(name, value ? 1 : 0);
}

}  // namespace pb
