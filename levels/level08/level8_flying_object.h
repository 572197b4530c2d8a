#pragma once
// The flight record of one thrown object, shared by every flying field
// (the bandits' square and the stone battle).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pb {

enum class Level8FlyingObjectType : int32_t { Rock = 0, Stone = 1, Item = 2, ScaredStone = 3 };

// Set at each launch by the field; only `type` comes from the scene data.
class Level8FlyingObject : public Component {
  PB_COMPONENT(Level8FlyingObject, Component)
 public:
  Vector3 rawDirection;  // at right angles to the launch line
  Vector3 direction;     // rawDirection turned by rawAngle
  float rawAngle = 0;    // radians
  Vector3 startPoint;
  float startTime = 0;
  Level8FlyingObjectType type = Level8FlyingObjectType::Rock;
  bool shouldUpdateMovement = true;  // false while held
  float lastTimeMovementWasUpdated = 0;
  // Read by the stone battle's explosions only.
  float boomScale = 1;
  Vector3 boomOffset;
};

}  // namespace pb
