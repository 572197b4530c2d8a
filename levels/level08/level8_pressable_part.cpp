/*
 * Passes a recognised press on to the part's delegate, if one is set: the base class ties the
 * subscription to enabling and wantsTouches(), and a subclass supplies Pressed().
 */
#include "levels/level08/level8_pressable_part.h"

namespace pb {

void Level8PressablePart::Awake() {
  _press.Attach(*gameObject(), this, kTouchPriority);
  if (!wantsTouches()) _press.Unsubscribe();
}

void Level8PressablePart::OnEnable() {
  if (wantsTouches()) _press.Subscribe();
}

void Level8PressablePart::OnDisable() { _press.Unsubscribe(); }

void Level8PressablePart::PressWasRecognized(PressGestureRecognizer&, GameObject&) { Pressed(); }

void Level8DadiziBag::Pressed() {
  if (auto* d = eventsDelegate.get()) d->Level8DadiziBagWasPressed(*this);
}

void Level8DadiziNecklace::Pressed() {
  if (auto* d = eventsDelegate.get()) d->Level8DadiziNecklaceWasPressed(*this);
}

void Level8Toaster::SubscribeTouches() {
  // The flag outlasts a disable, so OnEnable subscribes again only if touches were last asked for.
  _shouldSubscribe = true;
  _press.Subscribe();
}

void Level8Toaster::UnsubscribeTouches() {
  _shouldSubscribe = false;
  _press.Unsubscribe();
}

void Level8Toaster::Pressed() {
  if (auto* d = eventsDelegate.get()) d->Level8ToasterWasPressed();
}

}  // namespace pb
