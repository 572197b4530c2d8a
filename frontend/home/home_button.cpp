/*
 * Turns a recognized press into animation, sound and the button's own action, as the
 * HomeButtonStyle given at construction directs. The style also decides which lifecycle calls add
 * the recognizer and which subscribe it to TouchDispatcher. Derived buttons override Pressed and
 * may use LeaveFor to change scene.
 */
#include "frontend/home/home_button.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/input/touch_dispatcher.h"
#include "frontend/home/home_manager.h"
#include "narration/audio/audio_manager.h"

namespace pb {

void HomeButton::AddRecognizer() {
  if (_pressGR) return;
  _pressGR = gameObject()->AddComponent<PressGestureRecognizer>();
  _pressGR->gestureResultDelegate = this;
}

void HomeButton::Subscribe() {
  // A WhenSceneStarts button has no recognizer at its first OnEnable, so that call does nothing
  // and Start subscribes instead.
  if (auto* recognizer = _pressGR.get())
    TouchDispatcher::Subscribe(recognizer, _style.touchPriority);
}

void HomeButton::Unsubscribe() {
  if (auto* recognizer = _pressGR.get()) TouchDispatcher::Unsubscribe(recognizer);
}

void HomeButton::Awake() {
  if (_style.recognizer == RecognizerMoment::WhenCreated) AddRecognizer();
}

void HomeButton::OnEnable() {
  if (_style.subscription != Subscription::FromStartUntilDestroyed) Subscribe();
}

void HomeButton::Start() {
  // The recognizer has to exist before Subscribe, which skips a null one.
  if (_style.recognizer == RecognizerMoment::WhenSceneStarts) AddRecognizer();
  if (_style.subscription != Subscription::WhileEnabled) Subscribe();
}

void HomeButton::OnDisable() {
  if (_style.subscription != Subscription::FromStartUntilDestroyed) Unsubscribe();
}

void HomeButton::OnDestroy() {
  if (_style.subscription == Subscription::FromStartUntilDestroyed) Unsubscribe();
}

void HomeButton::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  if (_style.pressAnimation) {
    auto* skeleton = GetComponent<SkeletonAnimation>();
    if (AnimationState* state = skeleton ? skeleton->state() : nullptr) {
      state->SetAnimation(0, _style.pressAnimation, false);
      // Queued behind the press animation on the same track, so idle takes over when that ends.
      state->AddAnimation(0, kIdleAnimation, true, 0);
    } else if (!_loggedNoSkeleton) {
      _loggedNoSkeleton = true;
      Log::Error("[HomeButton] \"" + name() + "\" has no skeleton: no press animation.");
    }
  }
  if (_style.sound)
    if (AudioManager* audio = AudioManager::Instance()) audio->RunAudio(_style.sound, 0, false);
  Pressed();
}

// The scene name is taken by value so that the routine owns it across the wait.
Routine HomeButton::LeaveFor(std::string scene) {
  if (HomeManager* home = HomeManager::Instance()) home->FadeOut(1, kLeaveSeconds);
  if (AudioManager* audio = AudioManager::Instance()) audio->StopBackgroundMusic(kLeaveSeconds);
  co_await wait(kLeaveSeconds);
  engine().LoadScene(scene);
}

}  // namespace pb
