/*
 * Fills the four text widgets of the score board. Titles are written at the start and again on
 * each language event, while the scores are written when the manager pushes them, so neither path
 * touches the other's widgets.
 */
#include "levels/level11/level11_score_panel.h"

#include <string>

#include "engine/ui/text.h"
#include "framework/scene/persisted_settings.h"
#include "framework/scene/settings_store.h"
#include "narration/text/lang_changer_support.h"
#include "narration/text/lang_manager.h"

namespace pb {
namespace {

// An unassigned widget is skipped, so a partly wired board still shows the rest.
void Write(const Ref<Text>& widget, std::string value) {
  if (widget) widget->text = std::move(value);
}

}  // namespace

void Level11ScorePanel::Describe(ClassBuilder<Level11ScorePanel>& c) {
  c.method("OnLangChange", &Level11ScorePanel::OnLangChange);
}

void Level11ScorePanel::Start() {
  // The callback captures this, so the handle is kept for OnDestroy to remove it.
  _langListener =
      PersistedSettings::OnEventUpdateLang.Add(this, [this](int index) { OnLangChange(index); });
  // The listener reports later changes; this call writes the first titles.
  OnLangChange(SceneLangIdx());
}

void Level11ScorePanel::OnDestroy() {
  if (_langListener) PersistedSettings::OnEventUpdateLang.Remove(_langListener);
  _langListener = 0;
}

void Level11ScorePanel::OnLangChange(int index) {
  const std::string_view lang = SettingsStore::LangCodeOf(index);
  Write(dadiziSectionTitle, LangManager::GetTextFor(TextID::LEVEL11_SCORE_TITLE_DADIZI, lang));
  Write(stonesSectionTitle, LangManager::GetTextFor(TextID::LEVEL11_SCORE_TITLE_STONES, lang));
}

void Level11ScorePanel::SetScoreForDadiziAndStones(int dadiziScore, int stonesScore) {
  Write(dadiziSectionScore, std::to_string(dadiziScore));
  Write(stonesSectionScore, std::to_string(stonesScore));
}

}  // namespace pb
