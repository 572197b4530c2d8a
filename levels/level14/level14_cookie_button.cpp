#include "levels/level14/level14_cookie_button.h"

#include "engine/anim/skeleton_animation.h"
#include "levels/common/skeleton_sequence.h"

namespace pb {

void Level14CookieButton::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  PlaySequence(GetComponent<SkeletonAnimation>(), {"pressed", "idle"}, true);
  if (eventsDelegate) eventsDelegate->Level14CookieButtonWasPressed(*this);
}

}  // namespace pb
