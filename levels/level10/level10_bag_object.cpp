/*
 * Starts the object's visual cue and passes a recognised tap to the delegate, if there is one.
 */
#include "levels/level10/level10_bag_object.h"

#include "levels/common/visual_cue.h"

namespace pb {

void Level10BagObject::Start() { PlayVisualCue(visualCue.get()); }

void Level10BagObject::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  if (auto* d = eventsDelegate.get()) d->Level10BagObjectWasPressed(*this);
}

}  // namespace pb
