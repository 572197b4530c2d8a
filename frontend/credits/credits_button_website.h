#pragma once
#include "framework/input/press_subscription.h"
#include "framework/scene/settings_manager.h"

namespace pb {

// The credits' web-site button: a tap asks the parental gate, and only a
// passed gate opens the maker's web site.
class CreditsButtonWebsite : public Component, public IPressSubscriber {
  PB_COMPONENT(CreditsButtonWebsite, Component)
 public:
  static constexpr int kTouchPriority = 150;

  CreditsButtonWebsite() = default;
  CreditsButtonWebsite(const CreditsButtonWebsite&) = default;

  LinkSettings links;

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  void AdultVerificationEnded(bool passed);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  PressSubscription _press;
};

}  // namespace pb
