/*
 * Handles the drag and drop of the music player. The box collider is swapped for a carrying one at
 * the start of a drag and restored at each kind of drag end. A compatible drop then either hides
 * the player at once or plays the drawer's animation and leaves the rest to a delayed routine.
 */
#include "levels/level02/level2_player_behaviour.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "framework/dragdrop/drop_target.h"

namespace pb {

void PlayerBehaviour::Describe(ClassBuilder<PlayerBehaviour>& c) {
  // StartRoutine looks the routine up by this name.
  c.routine("ShowOtherDrawer", &PlayerBehaviour::ShowOtherDrawer);
}

void PlayerBehaviour::Awake() {
  if (auto* box = GetComponent<BoxCollider2D>())
    _initialBounds = Bounds({box->offset.x, box->offset.y, 0}, {box->size.x, box->size.y, 0});
  else
    ReportMissing("no box collider");
}

void PlayerBehaviour::SetCollider(const Bounds& bounds) {
  auto* box = GetComponent<BoxCollider2D>();
  if (!box) return;
  box->offset = {bounds.center.x, bounds.center.y};
  Vector3 size = bounds.size();
  box->size = {size.x, size.y};
}

void PlayerBehaviour::OnDragStart() { SetCollider(_carryingBounds); }

void PlayerBehaviour::OnDragEndCompatible(Draggable::DropTarget& target) {
  SetCollider(_initialBounds);
  // The target is recognised by its object name alone; a renamed one would be treated as a drawer.
  if (target.gameObject()->name == kLubkaTargetName) {
    // Lubka listens to it until she hands it back.
    gameObject()->SetActive(false);
    return;
  }
  playerForDrawer = &target;
  if (otherDrawer) otherDrawer->SetActive(false);
  // Only the renderer goes off, since the object must stay active for the routine started below.
  if (Renderer* own = ItemRenderer()) own->SetEnabled(false);
  if (auto* drawerRenderer = target.GetComponent<Renderer>()) drawerRenderer->SetEnabled(true);
  auto* skeleton = target.GetComponent<SkeletonAnimation>();
  if (skeleton && skeleton->state())
    skeleton->state()->SetAnimation(0, "removing", false);
  else
    ReportMissing("the drawer '" + target.gameObject()->name + "' has no skeleton");
  StartRoutine("ShowOtherDrawer");
}

Routine PlayerBehaviour::ShowOtherDrawer() {
  co_await wait(kDrawerTime);
  // The drawer may have gone during the wait.
  if (playerForDrawer)
    if (auto* drawerRenderer = playerForDrawer->GetComponent<Renderer>())
      drawerRenderer->SetEnabled(false);
  if (otherDrawer) otherDrawer->SetActive(true);
  // Last: this routine belongs to the object it hides.
  gameObject()->SetActive(false);
}

}  // namespace pb
