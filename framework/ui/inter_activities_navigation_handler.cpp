#include "framework/ui/inter_activities_navigation_handler.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/panel_alpha.h"
#include "framework/scene/scene_audio.h"
#include "framework/scene/settings_store.h"

namespace pb {
namespace {

constexpr const char* kDimTween = "DimTo";
constexpr const char* kGlowRoutine = "MakeNextArrowGlow";

Image* ImageOf(const Ref<GameObject>& object) {
  return object ? object->GetComponent<Image>() : nullptr;
}

}  // namespace

void InterActivitiesNavigationHandler::Describe(ClassBuilder<InterActivitiesNavigationHandler>& c) {
  using H = InterActivitiesNavigationHandler;
  c.method("NextArrowWasTapped", &H::NextArrowWasTapped)
      .method("PrevArrowWasTapped", &H::PrevArrowWasTapped)
      .method("DialogButtonYesWasPressed", &H::DialogButtonYesWasPressed)
      .method("DialogButtonNoWasPressed", &H::DialogButtonNoWasPressed)
      .method("GlowNextArrow", &H::GlowNextArrow)
      .method("StopNextArrowGlow", &H::StopNextArrowGlow)
      .method("DismissDialog", &H::DismissDialog)
      .method("MakeNextArrowProminent", &H::MakeNextArrowProminent)
      .method("MakeNextArrowPlain", &H::MakeNextArrowPlain)
      .method("DimUpdate", &H::DimUpdate)
      .method("TryToGlowNextArrow", &H::TryToGlowNextArrow)
      .method("NextArrowGlowUpdate", &H::NextArrowGlowUpdate)
      .routine(kGlowRoutine, &H::MakeNextArrowGlow);
}

void InterActivitiesNavigationHandler::Awake() {
  if (dialogHolder) dialogHolder->SetActive(false);
  if (dimPanel) {
    // No result receiver: it only keeps touches from what lies behind.
    _dimPanelPressGR = dimPanel->gameObject()->AddComponent<PressGestureRecognizer>();
  }
}

void InterActivitiesNavigationHandler::OnDisable() {
  // The presentation dies with the routines; do not leave its blocker behind.
  if (_isPresenting) {
    EndPresenting();
    TouchDispatcher::Unsubscribe(_dimPanelPressGR.get());
  }
}

bool InterActivitiesNavigationHandler::isDialogOpen() const {
  return _isPresenting || (dialogHolder && dialogHolder->activeInHierarchy());
}

void InterActivitiesNavigationHandler::NextArrowWasTapped() {
  if (!areArrowsActive || isDialogOpen()) return;
  if (isActivityComplete) {
    StopNextArrowGlow();
    CallLogicHandler(nextArrowTappedFunctionName, "nextArrowTappedFunctionName");
    return;
  }
  _navigationDirection = NavigationDirection::Forward;
  PresentNavigationDialog();
}

void InterActivitiesNavigationHandler::PrevArrowWasTapped() {
  if (!areArrowsActive || isDialogOpen()) return;
  _navigationDirection = NavigationDirection::Backward;
  PresentNavigationDialog();
}

void InterActivitiesNavigationHandler::DialogButtonYesWasPressed() {
  switch (_navigationDirection) {
    case NavigationDirection::Backward:
      CallLogicHandler(prevArrowTappedFunctionName, "prevArrowTappedFunctionName");
      break;
    case NavigationDirection::Forward:
      CallLogicHandler(nextArrowTappedFunctionName, "nextArrowTappedFunctionName");
      break;
    case NavigationDirection::None:
      break;
  }
  DismissDialog();
}

void InterActivitiesNavigationHandler::DialogButtonNoWasPressed() { DismissDialog(); }

void InterActivitiesNavigationHandler::CallLogicHandler(const std::string& method,
                                                        const char* field) {
  if (!arrowsLogicHandler) {
    Log::Error("InterActivitiesNavigationHandler on \"" + name() +
               "\" has no arrowsLogicHandler: the arrow does nothing.");
    return;
  }
  if (method.empty()) {
    Log::Error("InterActivitiesNavigationHandler on \"" + name() + "\" has no " + field +
               ": the arrow does nothing.");
    return;
  }
  arrowsLogicHandler->SendMessage(method);
}

void InterActivitiesNavigationHandler::PresentNavigationDialog() {
  if (!dialogHolder) {
    // Without the dialog nothing could close the dim and the blocker again.
    Log::Error("InterActivitiesNavigationHandler on \"" + name() +
               "\" has no dialogHolder: no question is asked.");
    return;
  }
  _isPresenting = true;
  _presentation = StartRoutine(PresentNavigationDialogRoutine());
}

Routine InterActivitiesNavigationHandler::PresentNavigationDialogRoutine() {
  if (_dimPanelPressGR) TouchDispatcher::Subscribe(_dimPanelPressGR.get(), kBlockerPriority);
  DimTo(kDimAmount, kDimSeconds);
  co_await wait(kDimSeconds);

  const int lang = SettingsStore::LangIdx();
  const bool forward = _navigationDirection == NavigationDirection::Forward;
  const std::string& picture = forward ? forwardDirectionTexts[lang] : backwardDirectionTexts[lang];
  const int clipID = forward ? kForwardQuestionClipID : kBackwardQuestionClipID;
  if (dialogTextImage) dialogTextImage->SetSprite(picture);

  // From here the active holder marks the dialog open.
  if (dialogHolder) dialogHolder->SetActive(true);
  EndPresenting();
  if (auto* audio = SceneAudio::Current())
    audio->PlayDialogLine(clipID, kQuestionVolume, kHighPriority, true);
}

void InterActivitiesNavigationHandler::EndPresenting() {
  _isPresenting = false;
  _presentation = {};
}

void InterActivitiesNavigationHandler::DismissDialog() {
  if (_isPresenting) {
    StopRoutine(_presentation);
    EndPresenting();
  }
  if (auto* audio = SceneAudio::Current()) {
    audio->StopDialogLine(kBackwardQuestionClipID);
    audio->StopDialogLine(kForwardQuestionClipID);
  }
  TouchDispatcher::Unsubscribe(_dimPanelPressGR.get());
  if (dialogHolder) dialogHolder->SetActive(false);
  DimTo(0, kDimSeconds);
}

void InterActivitiesNavigationHandler::DimTo(float amount, float time) {
  // One dim at a time: a dismissal during the fade-in must not race it.
  tween::StopByName(gameObject(), kDimTween);
  tween::valueTo(gameObject(), _dimPanelOpacity, amount)
      .name(kDimTween)
      .time(time)
      .onUpdate("DimUpdate")
      .start();
}

void InterActivitiesNavigationHandler::DimUpdate(float newValue) {
  if (!dimPanel) return;
  _dimPanelOpacity = newValue;
  SetPanelColor(*dimPanel, {0, 0, 0, newValue});
}

// ---- Glow ----

void InterActivitiesNavigationHandler::SetArrowSprites(const char* arrow, const char* glow) {
  if (Image* image = ImageOf(nextArrow)) image->SetSprite(arrow);
  if (Image* image = ImageOf(nextArrowGlow)) image->SetSprite(glow);
}

void InterActivitiesNavigationHandler::MakeNextArrowProminent() {
  SetArrowSprites(kProminentArrowSprite, kProminentArrowGlowSprite);
}

void InterActivitiesNavigationHandler::MakeNextArrowPlain() {
  SetArrowSprites(kArrowSprite, kArrowGlowSprite);
}

void InterActivitiesNavigationHandler::SetGlowAlpha(float alpha) {
  if (Image* image = ImageOf(nextArrowGlow)) {
    Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
  }
}

void InterActivitiesNavigationHandler::GlowNextArrow() {
  // A half-pulse still in its short wait would otherwise start a second chain.
  StopRoutine(kGlowRoutine);
  MakeNextArrowProminent();
  if (nextArrowGlow) nextArrowGlow->SetActive(true);
  SetGlowAlpha(0);
  _shouldGlowArrow = true;
  _glowCounter = 0;
  TryToGlowNextArrow();
}

void InterActivitiesNavigationHandler::TryToGlowNextArrow() {
  if (_shouldGlowArrow) StartRoutine(kGlowRoutine);
}

Routine InterActivitiesNavigationHandler::MakeNextArrowGlow() {
  if (!nextArrowGlow) {
    Log::Error("InterActivitiesNavigationHandler on \"" + name() +
               "\" has no nextArrowGlow: the arrow does not glow.");
    co_return;
  }
  tween::Stop(nextArrowGlow.get());
  co_await wait(kGlowGapSeconds);
  ++_glowCounter;
  const float x = (_glowCounter % 2 != 0) ? 1.0f : 0.0f;
  if (!nextArrowGlow) co_return;
  tween::valueTo(nextArrowGlow.get(), 1 - x, x)
      .time(kGlowHalfPulseSeconds)
      .ease(Ease::Linear)
      .onUpdate(gameObject(), "NextArrowGlowUpdate")
      .onComplete(gameObject(), "TryToGlowNextArrow")
      .start();
}

void InterActivitiesNavigationHandler::NextArrowGlowUpdate(float alpha) {
  SetGlowAlpha(alpha);
  const Vector3 scale(1 + alpha, 1 + alpha, 1);
  if (nextArrow) nextArrow->transform().SetLocalScale(scale);
  if (nextArrowGlow) nextArrowGlow->transform().SetLocalScale(scale);
}

void InterActivitiesNavigationHandler::StopNextArrowGlow() {
  Log::Info("stop next arrow glow");
  _shouldGlowArrow = false;
  StopRoutine(kGlowRoutine);
  if (nextArrowGlow) tween::Stop(nextArrowGlow.get());
  SetGlowAlpha(0);
  if (nextArrow) nextArrow->transform().SetLocalScale({1, 1, 1});
  if (nextArrowGlow) {
    nextArrowGlow->transform().SetLocalScale({1, 1, 1});
    nextArrowGlow->SetActive(false);
  }
  MakeNextArrowPlain();
}

}  // namespace pb
