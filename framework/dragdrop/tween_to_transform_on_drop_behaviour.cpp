#include "framework/dragdrop/tween_to_transform_on_drop_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace pb {

void TweenToTransformOnDropBehaviour::OnDragEndCompatible(Draggable::DropTarget&) {
  GameObject* target = tweenTarget.get();
  if (!target) return;
  const Transform& t = target->transform();
  tween::moveTo(gameObject(), t.position()).time(time).start();
  tween::scaleTo(gameObject(), t.localScale()).time(time).start();
  // The scenes were laid out with the target's own angles taken as world
  // angles; they are kept that way.
  tween::rotateTo(gameObject(), t.localEulerAngles()).time(time).start();
}

}  // namespace pb
