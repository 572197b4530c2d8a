#include "narration/text/text_bubble_handler.h"

#include <algorithm>

#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/same_bits.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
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
  if (followObject && holderBubble) Follow();
  ReportIfChanged();
}

namespace {
// How far a span must move to lie inside the view's span; none when it is
// inside already or larger than the view.
float ShiftIntoSpan(float lo, float hi, float viewLo, float viewHi) {
  if (hi - lo > viewHi - viewLo) return 0;
  if (lo < viewLo) return viewLo - lo;
  if (hi > viewHi) return viewHi - hi;
  return 0;
}
}  // namespace

void TextBubbleHandler::Follow() {
  // Most frames nobody moved: placing the holder again would only mark its
  // subtree stale and remake the same matrices.
  Transform& holder = holderBubble->transform();
  GameObject* bubbleObject = bubble.get();
  const Vector3 target = transform().position() + textBubbleOffset;
  Camera* camera = Camera::main(engine());
  const Rect view = camera ? camera->worldRect() : Rect{};
  auto* rect = bubbleObject ? bubbleObject->GetComponent<RectTransform>() : nullptr;
  const Rect bubbleRect = rect ? rect->rect() : Rect{};
  Placing& p = placed_;
  if (p.valid && p.holder.get() == holder.gameObject() && p.bubble.get() == bubbleObject &&
      p.holderVersion == holder.worldVersion() &&
      (!bubbleObject || p.bubbleVersion == bubbleObject->transform().worldVersion()) &&
      p.hasCamera == (camera != nullptr) && p.hasRect == (rect != nullptr) &&
      SameBits(p.target, target) && SameBits(p.view, view) && SameBits(p.bubbleRect, bubbleRect))
    return;

  holder.SetPosition(target);
  if (camera && rect) KeepInView(*camera, *rect);

  // A stale transform's version stays when it moves again: keep fresh ones.
  holder.localToWorldMatrix();
  p.holderVersion = holder.worldVersion();
  if (bubbleObject) {
    bubbleObject->transform().localToWorldMatrix();
    p.bubbleVersion = bubbleObject->transform().worldVersion();
  }
  if (p.holder.get() != holder.gameObject()) p.holder = holder.gameObject();
  if (p.bubble.get() != bubbleObject) p.bubble = bubbleObject;
  p.target = target;
  p.hasCamera = camera != nullptr;
  p.view = view;
  p.hasRect = rect != nullptr;
  p.bubbleRect = bubbleRect;
  p.valid = true;
}

void TextBubbleHandler::KeepInView(const Camera& camera, const RectTransform& rect) {
  // A character near an edge would otherwise have half of its subtitle cut off.
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  Vector2 lo = corners[0].xy(), hi = lo;
  for (const Vector3& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  const Rect view = camera.worldRect();
  const Vector3 shift{ShiftIntoSpan(lo.x, hi.x, view.x, view.x + view.width),
                      ShiftIntoSpan(lo.y, hi.y, view.y, view.y + view.height), 0};
  if (shift.x != 0 || shift.y != 0)
    holderBubble->transform().SetPosition(holderBubble->transform().position() + shift);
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
