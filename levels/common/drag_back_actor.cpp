/*
 * Stops the actor's running tweens before the flight home is created, since stopping them
 * afterwards would cancel the flight too.
 */
#include "levels/common/drag_back_actor.h"

#include "engine/tween/tween.h"

namespace pb {

void DragBackActor::MoveToStart() {
  if (_stopsTweensWhenLetGo) tween::Stop(gameObject());
  _dragBack.FlyBack();
}

}  // namespace pb
