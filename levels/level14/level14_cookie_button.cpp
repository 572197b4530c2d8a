/*
 * Answers a tap with the press animation followed by idle, and tells the delegate without waiting
 * for either to finish.
 */
#include "levels/level14/level14_cookie_button.h"

#include "engine/anim/skeleton_animation.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level14CookieButton::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  PlaySequence(GetComponent<SkeletonAnimation>(), {"pressed", "idle"}, true);
  if (eventsDelegate) eventsDelegate->Level14CookieButtonWasPressed(*this);
}

}  // namespace pb
