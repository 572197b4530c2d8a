/*
 * Attaches its press recognizer in Awake, listens between OnEnable and OnDisable, and turns a
 * press into a question to the gate; the answer comes back through AdultVerificationEnded, where a
 * refusal does nothing.
 */
#include "frontend/credits/credits_button_website.h"

#include "engine/core/game_object.h"
#include "framework/ui/gated_link.h"

namespace pb {

void CreditsButtonWebsite::Awake() { _press.Attach(*gameObject(), this, kTouchPriority); }
void CreditsButtonWebsite::OnEnable() { _press.Subscribe(); }
void CreditsButtonWebsite::OnDisable() { _press.Unsubscribe(); }

void CreditsButtonWebsite::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  AskGate(*this, &CreditsButtonWebsite::AdultVerificationEnded);
}

void CreditsButtonWebsite::AdultVerificationEnded(bool passed) {
  if (passed) OpenLink(links.websiteURL);
}

}  // namespace pb
