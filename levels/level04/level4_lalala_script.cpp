/*
 * Keeps a text mesh in the current language and offers its alpha as the fader's opacity. The mesh
 * is fetched first in Awake, since the language update does nothing without it.
 */
#include "levels/level04/level4_lalala_script.h"

#include "engine/render/text_mesh.h"
#include "framework/scene/persisted_settings.h"
#include "framework/scene/settings_store.h"
#include "narration/text/lang_changer_support.h"
#include "narration/text/lang_manager.h"

namespace pb {

void Level4LalalaScript::Describe(ClassBuilder<Level4LalalaScript>& c) {
  c.method("OnUpdateLang", &Level4LalalaScript::OnUpdateLang);
}

void Level4LalalaScript::Awake() {
  _textMesh = GetComponent<TextMesh>();
  _langListener =
      PersistedSettings::OnEventUpdateLang.Add(this, [this](int index) { OnUpdateLang(index); });
  // The listener only hears later changes, so the present language is applied once by hand.
  OnUpdateLang(SceneLangIdx());
}

void Level4LalalaScript::OnDestroy() {
  // The listener captures this object and must not outlive it; an id of 0 means none is
  // registered.
  if (_langListener) PersistedSettings::OnEventUpdateLang.Remove(_langListener);
  _langListener = 0;
}

void Level4LalalaScript::OnUpdateLang(int index) {
  if (!_textMesh) return;
  _textMesh->SetText(
      LangManager::GetTextFor(TextID::LEVEL4_DADIZI_LALALA, SettingsStore::LangCodeOf(index)));
}

float Level4LalalaScript::GetOpacity() { return _textMesh ? _textMesh->color.a : 0; }

void Level4LalalaScript::SetOpacity(float value) {
  if (_textMesh) _textMesh->color.a = value;
}

}  // namespace pb
