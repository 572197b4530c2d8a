/*
 * Builds the credits column and keeps it scrolling. OnLangChange lays out the entries, puts the
 * column below the window and derives the start and target positions that ScrollCredits needs.
 * ScrollCredits is also the completion of its own tween, which makes the loop. A touch stops that
 * tween, the drag moves the column by hand, and the drag's end calls ScrollCredits again.
 */
#include "frontend/credits/credits_wall_of_text.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scene/settings_store.h"

namespace pb {

void CreditsWallOfText::Describe(ClassBuilder<CreditsWallOfText>& c) {
  c.method("ScrollCredits", &CreditsWallOfText::ScrollCredits)
      .method("OnLangChange", &CreditsWallOfText::OnLangChange);
}

CreditsWallOfText::CreditsWallOfText() = default;

GameObject* CreditsWallOfText::holderObject() const {
  return textHolder ? textHolder->gameObject() : nullptr;
}

void CreditsWallOfText::Start() {
  LangChanger::Start();  // listens and lays out the current language
  // The recognizer sits on the window's object, which must stay put; DragMoved moves the column
  // instead.
  _drag.Attach(*gameObject(), this, kTouchPriority)->shouldMoveObject = false;
}

void CreditsWallOfText::OnEnable() { _drag.Subscribe(); }
void CreditsWallOfText::OnDisable() { _drag.Unsubscribe(); }

float CreditsWallOfText::AddLine(const std::string& text, int size, float top) {
  GameObject* line = engine().CreateObject("CreditsLine", holderObject());
  auto* t = line->AddComponent<Text>();
  t->text = text;
  t->fontPath = kFontPath;
  t->fontSize = size;
  t->fontStyle = FontStyle::Normal;
  t->alignment = TextAnchor::UpperCenter;
  t->supportRichText = false;
  t->SetColor(Color::white());
  t->raycastTarget = false;
  RectTransform* rt = t->rectTransform();
  // Anchored and pivoted at the top centre, so the y given to the line is its top edge and x 0
  // centres it.
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt->SetPivot({0.5f, 1});
  // Measured once text, font and size are set, since the height of the wrapped text depends on
  // them.
  float height = t->PreferredHeight(kLineWidth);
  rt->SetSizeDelta({kLineWidth, height});
  rt->SetAnchoredPosition({0, top});
  return height;
}

void CreditsWallOfText::LayoutCredits(const std::vector<TextEntry>& credits) {
  GameObject* holder = holderObject();
  if (!holder) return;
  textHolder->SetPivot({0.5f, 1});
  // Detached at once, so the frame of the rebuild never shows two columns.
  std::vector<Transform*> old = holder->transform().children();
  // The list is a copy, so detaching a child does not disturb the loop.
  for (Transform* child : old) {
    child->SetParent(nullptr, false);
    engine().Destroy(child->gameObject());
  }
  // y runs downwards as a negative number. A title 70 high takes it from -80 to -150; a subtitle
  // 50 high then starts at -165 and ends at -215.
  float y = -kTopGap;
  for (const TextEntry& entry : credits) {
    y -= AddLine(entry.title, kTitleSize, y);
    if (entry.subtitle)
      y = y - kSubtitleGap - AddLine(*entry.subtitle, kSubtitleSize, y - kSubtitleGap);
    if (entry.names && !entry.names->empty()) {
      y -= kNamesGap;
      bool first = true;
      for (const std::string& name : *entry.names) {
        // The gap goes between names only; the first one already has kNamesGap above it.
        float top = first ? y : y - kNameGap;
        first = false;
        y = top - AddLine(name, kNameSize, top);
      }
    }
    y -= kEntryGap;
  }
  // Takes back the gap added after the last entry: a final y of -495 gives a height of 375.
  textHolder->SetSizeDelta({textHolder->sizeDelta().x, -(y + kEntryGap)});
}

void CreditsWallOfText::OnLangChange(int index) {
  if (!textHolder) {
    if (!_loggedNoHolder) {
      _loggedNoHolder = true;
      Log::Error("[CreditsWallOfText] no textHolder: the credits are not shown.");
    }
    return;
  }
  (void)index;  // the table follows the scene's current language
  LayoutCredits(SceneLangIdx() != 0 ? credits_bg : credits_en);
  RectTransform* window = textHolder->parentRect();
  float windowHeight = window ? window->height() : 0;
  textHolder->SetAnchoredPosition({0, -windowHeight});
  _textHolderStartPos = textHolder->transform().localPosition();
  // The way covers the column and the window: 375 and 600 make 975, enough for the last line to
  // leave at the top.
  _textHolderTargetPos = _textHolderStartPos + Vector3{0, textHolder->height() + windowHeight, 0};
  ScrollCredits();
}

void CreditsWallOfText::ScrollCredits() {
  GameObject* holder = holderObject();
  if (!holder) return;
  // Stopped first, so two scrolls never pull at the column together.
  tween::StopByName(holder, kScrollTweenName);
  float y = holder->transform().localPosition().y;
  // At the target, or dragged out of the range, the column goes back to the start; anywhere
  // between, it scrolls on from where it is.
  if (y < _textHolderStartPos.y || y >= _textHolderTargetPos.y)
    holder->transform().SetLocalPosition(_textHolderStartPos);
  tween::moveTo(holder, _textHolderTargetPos)
      .name(kScrollTweenName)
      .local()
      .speed(kScrollSpeed)
      .delay(0.0001f)
      .ease(Ease::Linear)
      .onComplete(gameObject(), "ScrollCredits")
      .start();
}

void CreditsWallOfText::DraggedObjectWasTouched(DragGestureRecognizer&, GameObject&) {
  GameObject* holder = holderObject();
  if (!holder) return;
  tween::StopByName(holder, kScrollTweenName);
  _textHolderTouchStartedPos = holder->transform().localPosition();
}

void CreditsWallOfText::DragMoved(DragGestureRecognizer& recognizer, GameObject&) {
  GameObject* holder = holderObject();
  if (!holder) return;
  // Measured from the first touch point, not the last move, so small errors do not add up.
  float dy = recognizer.currentTouchPoint().y - recognizer.originalTouchPoint().y;
  holder->transform().SetLocalPosition(_textHolderTouchStartedPos + Vector3{0, dy, 0});
}

void CreditsWallOfText::DragEnded(DragGestureRecognizer&, GameObject&) { ScrollCredits(); }

}  // namespace pb
