/*
 * Finds the part's own sprite renderer and attaches its press on waking, then passes each
 * recognised tap to the delegate, which does the painting.
 */
#include "levels/level14/level14_colored_object_part.h"

#include "engine/core/game_object.h"

namespace pb {

void Level14ColoredObjectPart::Awake() {
  spriteRenderer = GetComponent<SpriteRenderer>();
  _pressGR.Attach(*gameObject(), this, kTouchPriority);
}

void Level14ColoredObjectPart::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  if (eventsDelegate) eventsDelegate->Level14ColoredObjectPartWasPressed(*this);
}

}  // namespace pb
