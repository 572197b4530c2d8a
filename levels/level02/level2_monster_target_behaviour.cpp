/*
 * Switches a toy monster between looks through sprite alpha, and after a tap animation passes the
 * display to the original monster.
 */
#include "levels/level02/level2_monster_target_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level02/level2_monster_on_touch_behaviour.h"

namespace pb {

void MonsterTargetBehaviour::Describe(ClassBuilder<MonsterTargetBehaviour>& c) {
  c.method("ShowOriginalMonster", &MonsterTargetBehaviour::ShowOriginalMonster);
}

void MonsterTargetBehaviour::OnDropped() {
  // Only the alpha changes, so the hidden objects stay active.
  for (const auto& element : hideElements)
    if (element)
      if (auto* sprite = element->GetComponent<SpriteRenderer>()) sprite->SetColor({1, 1, 1, 0});
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetColor({1, 1, 1, 1});
}

void MonsterTargetBehaviour::ShowOriginalMonster() {
  GameObject* original = originalMonster.get();
  if (!original) {
    Log::Warning("[MonsterTargetBehaviour] " + gameObject()->name + ": no original monster.");
    return;
  }
  // The original is made visible before its animation starts. OnTouch ignores the position, so
  // zero will do.
  if (auto* target = original->GetComponent<MonsterTargetBehaviour>()) target->OnDropped();
  if (auto* touch = original->GetComponent<MonsterOnTouchBehaviour>()) touch->OnTouch({0, 0});
}

}  // namespace pb
