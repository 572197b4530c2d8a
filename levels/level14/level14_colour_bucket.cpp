/*
 * Passes a recognised tap to the delegate; without one, nothing happens.
 */
#include "levels/level14/level14_colour_bucket.h"

namespace pb {

void Level14ColourBucket::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  if (eventsDelegate) eventsDelegate->Level14ColourBucketWasChosen(*this);
}

}  // namespace pb
