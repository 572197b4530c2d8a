/*
 * Decides by the object name of a dropped item what happens to it. The wand is kept and reported
 * to the manager. The player and the cards swap the bed object for the second skeleton, and
 * ReturnItem undoes the swap after kPlayTime seconds. The target is disabled in between, because
 * lastItemDropped has room for one item.
 */
#include "levels/level02/level2_liubka_target_behaviour.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "framework/dragdrop/active_animation_on_self_behaviour.h"
#include "framework/dragdrop/draggable_item.h"
#include "framework/dragdrop/drop_target.h"
#include "framework/dragdrop/move_around_behaviour.h"
#include "levels/common/actor_report.h"
#include "levels/level02/level2_liubka_animations_scripts.h"
#include "levels/level02/level2_liubka_on_bed_script.h"

namespace pb {

void LiubkaTargetBehaviour::Describe(ClassBuilder<LiubkaTargetBehaviour>& c) {
  c.routine("ReturnItem", &LiubkaTargetBehaviour::ReturnItem);
}

void LiubkaTargetBehaviour::SetTargetEnabled(bool enabled) {
  if (auto* target = GetComponent<Draggable::DropTarget>()) {
    if (enabled)
      target->EnableTarget();
    else
      target->DisableTarget();
  }
}

void LiubkaTargetBehaviour::OnDropped(Draggable::DraggableItem& item) {
  const std::string& name = item.gameObject()->name;
  if (name == "magicWand") {
    item.gameObject()->SetActive(false);
    if (liubkaOnBed)
      if (auto* lubka = liubkaOnBed->GetComponent<LiubkaOnBedScript>()) lubka->PlayTakeWand();
    ReportTo(*this, level2Manager, [](auto& m) { m.WandWasFound(); });
  } else if (name == "mp3playerSkeleton") {
    if (audio) audio->Play();
    SetTargetEnabled(false);
    HandOver(item);
    if (liubkaAnimations) liubkaAnimations->PlayMp3Player();
    StartRoutine("ReturnItem");
  } else if (name == "Karti") {
    SetTargetEnabled(false);
    item.gameObject()->SetActive(false);
    HandOver(item);
    if (liubkaAnimations) liubkaAnimations->PlayCards();
    StartRoutine("ReturnItem");
  }
}

void LiubkaTargetBehaviour::HandOver(Draggable::DraggableItem& item) {
  lastItemDropped = &item;
  // The whole object goes inactive here, not just its mesh. LiubkaOnBedScript checks for this
  // before it touches the second skeleton, so a laugh line does not end the show.
  if (liubkaOnBed) liubkaOnBed->SetActive(false);
  if (liubkaAnimations) liubkaAnimations->gameObject()->SetActive(true);
}

Routine LiubkaTargetBehaviour::ReturnItem() {
  co_await wait(kPlayTime);
  if (audio) audio->Stop();
  Draggable::DraggableItem* item = lastItemDropped.get();
  // Needed for the cards, which OnDropped hid; the player was not hidden there.
  if (item) item->gameObject()->SetActive(true);
  if (liubkaOnBed) liubkaOnBed->SetActive(true);
  if (liubkaAnimations) liubkaAnimations->gameObject()->SetActive(false);
  if (item) {
    item->SetIsLocked(false);
    if (auto* move = item->GetComponent<MoveAroundBehaviour>()) move->MoveToInitial();
    // The item goes home as after a refused drop, so its animation gets the same hook.
    if (auto* animation = item->GetComponent<ActiveAnimationOnSelfBehaviour>())
      animation->OnDragEndNotCompatible();
  }
  // Cleared before the target opens, so the next drop starts with an empty slot.
  lastItemDropped = nullptr;
  SetTargetEnabled(true);
}

}  // namespace pb
