#pragma once
#include <vector>

#include "frontend/credits/credits_text_entry.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/gesture_subscription.h"
#include "narration/text/lang_changer_support.h"

namespace pb {

class RectTransform;

// The credits as a column of centred white text that scrolls up without end
// inside its window (the component's object, whose collider takes the
// finger) and follows a drag. A language change rebuilds the column and
// starts it again from below the window.
class CreditsWallOfText : public LangChanger, public IDragSubscriber {
  PB_COMPONENT(CreditsWallOfText, Component)
 public:
  using TextEntry = credits::TextEntry;
  static void Describe(ClassBuilder<CreditsWallOfText>& c);

  static constexpr const char* kFontPath = "Fonts/ALS Dereza Regular";
  static constexpr const char* kScrollTweenName = "ScrollCredits";
  static constexpr float kTopGap = 80;
  static constexpr float kEntryGap = 120;
  static constexpr float kSubtitleGap = 15;
  static constexpr float kNamesGap = 25;
  static constexpr float kNameGap = 15;
  static constexpr float kLineWidth = 355;
  static constexpr int kTitleSize = 60;
  static constexpr int kSubtitleSize = 43;
  static constexpr int kNameSize = 53;
  static constexpr float kScrollSpeed = 80;
  static constexpr int kTouchPriority = 50;

  CreditsWallOfText();

  // Scene data: the column, a UI rect inside the window's rect, and the
  // credits in each language.
  Ref<RectTransform> textHolder;
  std::vector<TextEntry> credits_en, credits_bg;

  void OnUpdateLang(int index) override { OnLangChange(index); }
  void OnLangChange(int index);
  void LayoutCredits(const std::vector<TextEntry>& credits);
  void ScrollCredits();

  void DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragBegan(DragGestureRecognizer&, GameObject&) override {}
  void DragMoved(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragEnded(DragGestureRecognizer& recognizer, GameObject& target) override;

  Vector3 textHolderStartPos() const { return _textHolderStartPos; }
  Vector3 textHolderTargetPos() const { return _textHolderTargetPos; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A line of the column with its top at (0, top); answers its height.
  float AddLine(const std::string& text, int size, float top);
  GameObject* holderObject() const;

  Vector3 _textHolderStartPos;
  Vector3 _textHolderTargetPos;
  Vector3 _textHolderTouchStartedPos;
  DragSubscription _drag;
  bool _loggedNoHolder = false;
};

}  // namespace pb
