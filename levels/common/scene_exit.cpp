/*
 * Resolves an exit by its level when one is set and by its scene name otherwise, the same way for
 * the check as for the load.
 */
#include "levels/common/scene_exit.h"

#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "framework/scene/levels_manager.h"

namespace pb {

std::string SceneExit::WhyNot() const {
  if (level)
    return LevelsManager::CanLoad(*level) ? "" : "level " + LevelIDName(*level) + " has no scene";
  return SceneRegistry::FindScene(sceneName) ? "" : "scene '" + sceneName + "' is not registered";
}

bool SceneExit::Load(Engine& engine) const {
  if (level) return LevelsManager::TryToLoadLevel(*level);
  // Looked up again because Load can be called without a check first, and the scene may have gone
  // since.
  if (!SceneRegistry::FindScene(sceneName)) return false;
  engine.LoadScene(sceneName);
  return true;
}

}  // namespace pb
