#pragma once
#include <optional>
#include <string>

#include "framework/scene/level_id.h"

namespace pb {

class Engine;

// Where a level's exit leads: forward through the level table, backward and
// for reloads by scene name.
struct SceneExit {
  std::string sceneName;
  std::optional<LevelID> level;

  static SceneExit ToScene(std::string name) { return {std::move(name), std::nullopt}; }
  static SceneExit ToLevel(LevelID id) { return {{}, id}; }

  // Why it cannot load now: "scene 'X' is not registered", "level X has no
  // scene"; "" when it can.
  std::string WhyNot() const;
  bool CanLoad() const { return WhyNot().empty(); }
  // Asks for the load; false when nothing was asked.
  bool Load(Engine& engine) const;
};

}  // namespace pb
