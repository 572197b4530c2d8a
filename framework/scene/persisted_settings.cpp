/*
 * Copies the four settings between the members and SettingsStore; a language index that names no
 * language becomes 0 before it is saved.
 */
#include "framework/scene/persisted_settings.h"

namespace pb {

void PersistedSettings::LoadSettings() {
  const SettingsValues v = SettingsStore::Load();
  m_hasSound = v.hasSound;
  m_hasMusic = v.hasMusic;
  m_hasSubs = v.hasSubs;
  m_langIdx = v.langIdx;
}

void PersistedSettings::SaveSettings() {
  if (!SettingsStore::IsLangIdx(m_langIdx)) m_langIdx = 0;
  SettingsStore::Save({m_hasSound, m_hasMusic, m_hasSubs, m_langIdx});
}

}  // namespace pb
