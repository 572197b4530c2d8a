#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_gesture_recognizer.h"

namespace pb {

// When a menu button adds its press recognizer, and when it is asked for touches.
enum class RecognizerMoment { WhenCreated, WhenSceneStarts };
enum class Subscription {
  WhileEnabled,              // when enabled (once the recognizer exists) / when disabled
  FromStartUntilDestroyed,   // when the scene starts / when destroyed
  FromStartAndWhileEnabled,  // when the scene starts and when enabled / when disabled
};

struct HomeButtonStyle {
  RecognizerMoment recognizer = RecognizerMoment::WhenCreated;
  int touchPriority = 50;
  Subscription subscription = Subscription::WhileEnabled;
  const char* pressAnimation = nullptr;  // played once on track 0, then "idle" looped
  const char* sound = nullptr;           // a by-name clip of the audio manager
};

// A menu button with a skeleton: a tap plays its press animation and sound,
// then its own action.
class HomeButton : public Component, public IPressSubscriber {
  PB_COMPONENT(HomeButton, Component)
 public:
  HomeButton() = default;
  explicit HomeButton(HomeButtonStyle style) : _style(style) {}
  HomeButton(const HomeButton&) = default;

  static constexpr const char* kIdleAnimation = "idle";
  static constexpr float kLeaveSeconds = 1.5f;

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) final;

  const HomeButtonStyle& style() const { return _style; }
  PressGestureRecognizer* recognizer() const { return _pressGR.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void Pressed() {}
  // The menu's leaving: white fade and music out over 1.5 s, then the load.
  Routine LeaveFor(std::string scene);

 private:
  void AddRecognizer();
  void Subscribe();
  void Unsubscribe();

  HomeButtonStyle _style;
  Ref<PressGestureRecognizer> _pressGR;
  bool _loggedNoSkeleton = false;
};

}  // namespace pb
