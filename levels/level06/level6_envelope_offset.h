#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pb {

// Where a letter pops out of the basket, relative to the mailman.
class Level6EnvelopeOffset : public Component {
  PB_COMPONENT(Level6EnvelopeOffset, Component)
 public:
  Vector3 offsetFromMailman;
};

}  // namespace pb
