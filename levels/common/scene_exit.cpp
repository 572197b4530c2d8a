#include "levels/common/scene_exit.h"

#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "framework/scene/levels_manager.h"

namespace pb {

std::string SceneExit::Describe() const {
  if (!level) return "scene '" + sceneName + "'";
  return "level " + LevelIDName(*level);
}

bool SceneExit::CanLoad() const {
  if (level) return LevelsManager::CanLoad(*level);
  return SceneRegistry::FindScene(sceneName) != nullptr;
}

bool SceneExit::Load(Engine& engine) const {
  if (level) return LevelsManager::TryToLoadLevel(*level);
  if (!SceneRegistry::FindScene(sceneName)) return false;
  engine.LoadScene(sceneName);
  return true;
}

}  // namespace pb
