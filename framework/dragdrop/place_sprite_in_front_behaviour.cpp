/*
 * Swaps the renderer's sorting order for the front value at pick up and puts the stored one back
 * on an accepted drop; without a renderer both are skipped.
 */
#include "framework/dragdrop/place_sprite_in_front_behaviour.h"

#include "engine/render/renderer.h"

namespace pb {

void PlaceSpriteInFrontBehaviour::OnDragStart() {
  Renderer* renderer = ItemRenderer();
  if (!renderer) return;
  initialSortingLayerID = renderer->sortingOrder;
  renderer->sortingOrder = kFrontSortOrder;
}

void PlaceSpriteInFrontBehaviour::OnDragEndCompatible(Draggable::DropTarget&) {
  if (Renderer* renderer = ItemRenderer()) renderer->sortingOrder = initialSortingLayerID;
}

}  // namespace pb
