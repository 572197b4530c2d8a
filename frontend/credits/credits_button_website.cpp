#include "frontend/credits/credits_button_website.h"

#include "engine/core/game_object.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/ui/gated_link.h"

namespace pb {

void CreditsButtonWebsite::Awake() { _pressGR = PressGestureRecognizer::AddTo(gameObject(), this); }

void CreditsButtonWebsite::OnEnable() {
  if (_pressGR) TouchDispatcher::Subscribe(_pressGR.get(), kTouchPriority);
}

void CreditsButtonWebsite::OnDisable() {
  if (_pressGR) TouchDispatcher::Unsubscribe(_pressGR.get());
}

void CreditsButtonWebsite::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  AskGate(*this, &CreditsButtonWebsite::AdultVerificationEnded);
}

void CreditsButtonWebsite::AdultVerificationEnded(bool passed) {
  if (passed) OpenLink(links.websiteURL);
}

}  // namespace pb
