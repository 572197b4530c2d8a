/*
 * Keeps one class-wide instance, which a destroyed component withdraws only if it is its own.
 */
#include "framework/scene/global_manager.h"

#include "engine/core/engine.h"

namespace pb {

void GlobalManager::Awake() {
  Publish(this);
  gameManager = engine().FindObjectOfType<GameManager>();
}

void GlobalManager::OnDestroy() {
  if (Instance() == this) Clear();
}

}  // namespace pb
