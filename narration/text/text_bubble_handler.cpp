#include "narration/text/text_bubble_handler.h"

#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "framework/scene/persisted_settings.h"
#include "framework/scene/settings_manager.h"
#include "framework/scene/settings_store.h"
#include "narration/text/lang_manager.h"

namespace pb {

void TextBubbleHandler::Describe(ClassBuilder<TextBubbleHandler>& c) {
  c.method("ShowBubble", &TextBubbleHandler::ShowBubble)
      .method("HideBubble", &TextBubbleHandler::HideBubble)
      .method("SetText", static_cast<void (TextBubbleHandler::*)(const std::string&)>(
                             &TextBubbleHandler::SetText));
}

bool TextBubbleHandler::SubtitlesOn() {
  if (SettingsManager* manager = SettingsManager::Instance()) return manager->HasSubs();
  return SettingsStore::HasSubs();
}

void TextBubbleHandler::OnEnable() {
  subsListener_ = PersistedSettings::OnEventUpdateSubs.Add(
      this, [this](bool value) { OnEventUpdateSubs(value); });
}

void TextBubbleHandler::OnDisable() {
  PersistedSettings::OnEventUpdateSubs.Remove(subsListener_);
  subsListener_ = 0;
}

void TextBubbleHandler::LateUpdate() {
  if (followObject && holderBubble)
    holderBubble->transform().SetPosition(transform().position() + textBubbleOffset);
  ReportIfChanged();
}

void TextBubbleHandler::ShowBubble() {
  _isCurrentlyShowingBubble = true;
  if (SubtitlesOn()) SetHolderActive(HasText());
}

void TextBubbleHandler::HideBubble() {
  _isCurrentlyShowingBubble = false;
  SetHolderActive(false);
  ReportIfChanged();
}

void TextBubbleHandler::SetText(const std::string& newText) {
  textID_ = TextID::NONE;
  textLang_ = LangManager::GetCurrentLang();
  if (!bubbleText) {
    Log::Error("TextBubbleHandler on '" + name() + "' has no bubble text.");
    return;
  }
  bubbleText->text = newText;
  // A line with no subtitle (some lines have none in one language) shows no empty bubble.
  if (_isCurrentlyShowingBubble && SubtitlesOn()) SetHolderActive(HasText());
}

void TextBubbleHandler::SetText(TextID textID) {
  // Looked up once: the bubble keeps this language until its owner sets a text again.
  std::string lang = LangManager::GetCurrentLang();
  std::string text = LangManager::GetTextFor(textID, lang);
  SetText(text);
  textID_ = textID;
  textLang_ = std::move(lang);
}

void TextBubbleHandler::OnEventUpdateSubs(bool value) {
  if (!value) {
    SetHolderActive(false);
    ReportIfChanged();
  } else if (_isCurrentlyShowingBubble) {
    SetHolderActive(HasText());
  }
}

bool TextBubbleHandler::HasText() const { return bubbleText && !bubbleText->text.empty(); }

void TextBubbleHandler::SetHolderActive(bool active) {
  if (!holderBubble) {
    Log::Error("TextBubbleHandler on '" + name() + "' has no holder bubble.");
    return;
  }
  holderBubble->SetActive(active);
}

void TextBubbleHandler::ReportIfChanged() {
  Reported now{_isCurrentlyShowingBubble, holderBubble && holderBubble->activeSelf(), textID_,
               textLang_};
  // The text of a line nobody sees is not news.
  bool quiet = !now.shown && !now.visible && !reported_.shown && !reported_.visible;
  if (now == reported_ || quiet) return;
  reported_ = now;
  Events::Emit("bubble", {{"object", name()},
                          {"text", std::string(ToString(now.textID))},
                          {"lang", now.lang},
                          {"shown", now.shown},
                          {"visible", now.visible}});
}

}  // namespace pb
