/*
 * Reacts to a right drop by optionally hiding the dropped item and then playing a state on the
 * target's animator.
 */
#include "framework/dragdrop/activate_animation_on_target_behaviour.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/dragdrop/drop_target.h"

namespace pb {

void ActivateAnimationOnTargetBehaviour::OnDragEndCompatible(Draggable::DropTarget& target) {
  // An empty name turns off the whole reaction, hiding included.
  if (animationNameOnDropCompatible.empty()) return;
  // This compares the drop target's own targetName, not the name of its game object, which the
  // message below reports.
  if (limitStateJustForTarget && limitStateJustForTargetName != target.targetName) return;
  if (hideOriginal) HideItem();
  Animator* animator = target.GetComponent<Animator>();
  if (!animator) {
    ReportMissing("target " + target.gameObject()->name + " has no animator");
    return;
  }
  animator->Play(animationNameOnDropCompatible);
}

void ActivateAnimationOnTargetBehaviour::HideItem() {
  if (originalIsSkeleton) {
    // The renderer is disabled rather than the object, so the item's other components keep
    // running.
    if (auto* mesh = GetComponent<MeshRenderer>()) {
      mesh->SetEnabled(false);
    } else {
      ReportMissing("no mesh renderer to hide");
    }
    return;
  }
  // Only a sprite is hidden by its tint; other renderers stay as they are.
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(GetComponent<Renderer>()))
    sprite->SetColor({1, 1, 1, 0});
}

}  // namespace pb
