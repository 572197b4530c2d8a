#pragma once
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

class GameObject;
class Image;
class PressGestureRecognizer;

// The next and previous arrows of a level, the next arrow's glow and the
// question dialog asked before leaving a level whose task is not done. It
// never changes scenes itself: it calls the level manager's methods by name.
//
// The dialog is open from the moment it starts to present itself (the dim
// panel fading in) until it is dismissed; while it is open both arrows
// ignore taps and a press recognizer on the dim panel, subscribed at -200,
// keeps touches from the actors behind it.
class InterActivitiesNavigationHandler : public Component {
  PB_COMPONENT(InterActivitiesNavigationHandler, Component)
 public:
  InterActivitiesNavigationHandler() = default;
  InterActivitiesNavigationHandler(const InterActivitiesNavigationHandler&) = default;

  static void Describe(ClassBuilder<InterActivitiesNavigationHandler>& c);

  enum class NavigationDirection { None = 0, Forward = 1, Backward = 2 };

  static constexpr int kBlockerPriority = -200;
  static constexpr int kBackwardQuestionClipID = 6;
  static constexpr int kForwardQuestionClipID = 7;
  static constexpr float kQuestionVolume = 0.3f;
  static constexpr int kHighPriority = 2;
  static constexpr float kDimAmount = 0.8f;
  static constexpr float kDimSeconds = 0.3f;
  static constexpr float kGlowGapSeconds = 0.03f;
  static constexpr float kGlowHalfPulseSeconds = 0.4f;

  static constexpr const char* kArrowSprite = "Common/Images/arrow_next_level";
  static constexpr const char* kArrowGlowSprite = "Common/Images/arrow_next_level_glow";
  static constexpr const char* kProminentArrowSprite = "Common/Images/prominent_arrow_next_level";
  static constexpr const char* kProminentArrowGlowSprite =
      "Common/Images/prominent_arrow_next_level_glow";

  // ---- Scene data ----
  Ref<GameObject> nextArrow;  // carries an Image
  Ref<GameObject> prevArrow;
  Ref<GameObject> nextArrowGlow;  // carries an Image
  Ref<GameObject> prevArrowGlow;
  bool areArrowsActive = true;
  bool isActivityComplete = false;
  Ref<GameObject> arrowsLogicHandler;
  std::string nextArrowTappedFunctionName;
  std::string prevArrowTappedFunctionName;
  // Full-screen black panel; its object carries the blocker's collider.
  Ref<Image> dimPanel;
  Ref<GameObject> dialogHolder;
  Ref<Image> dialogTextImage;
  std::array<std::string, 2> backwardDirectionTexts = {
      "Common/Images/navigation_dialog/text_prev_en",
      "Common/Images/navigation_dialog/text_prev_bg"};
  std::array<std::string, 2> forwardDirectionTexts = {
      "Common/Images/navigation_dialog/text_next_en",
      "Common/Images/navigation_dialog/text_next_bg"};

  // ---- Bound to the UI buttons ----
  void NextArrowWasTapped();
  void PrevArrowWasTapped();
  void DialogButtonYesWasPressed();
  void DialogButtonNoWasPressed();

  // ---- Called by level managers ----
  void GlowNextArrow();
  void StopNextArrowGlow();
  // Closes the dialog, also while it is still presenting itself; harmless
  // when it is closed.
  void DismissDialog();

  void MakeNextArrowProminent();
  void MakeNextArrowPlain();
  void DimTo(float amount, float time);
  void DimUpdate(float newValue);
  void TryToGlowNextArrow();
  void NextArrowGlowUpdate(float alpha);

  // Presenting or shown.
  bool isDialogOpen() const;
  bool isGlowing() const { return _shouldGlowArrow; }
  float dimPanelOpacity() const { return _dimPanelOpacity; }
  NavigationDirection navigationDirection() const { return _navigationDirection; }
  PressGestureRecognizer* dimPanelBlocker() const { return _dimPanelPressGR.get(); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void PresentNavigationDialog();
  Routine PresentNavigationDialogRoutine();
  Routine MakeNextArrowGlow();
  void CallLogicHandler(const std::string& method, const char* field);
  void SetArrowSprites(const char* arrow, const char* glow);
  void SetGlowAlpha(float alpha);
  void EndPresenting();

  float _dimPanelOpacity = 0;
  Ref<PressGestureRecognizer> _dimPanelPressGR;
  int _glowCounter = 0;
  bool _shouldGlowArrow = false;
  NavigationDirection _navigationDirection = NavigationDirection::None;
  bool _isPresenting = false;
  RoutineHandle _presentation;
};

}  // namespace pb
