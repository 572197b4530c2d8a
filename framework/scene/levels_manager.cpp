/*
 * Resolves a level in two steps: id to scene name through a table built once, then scene name to a
 * registered scene. Loading and the CanLoad query share both steps, while the preference functions
 * only forward to SettingsStore.
 */
#include "framework/scene/levels_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "framework/scene/settings_store.h"

namespace pb {

const std::map<LevelID, std::string>& LevelsManager::levelIDToLevelName() {
  static const std::map<LevelID, std::string> table = [] {
    std::map<LevelID, std::string> t;
    // Relies on the ids being contiguous: values 1 to 15 give 15 rows, each scene named like its
    // enum member. A level added after Level14 gets no row until this bound moves.
    for (int v = int(LevelID::Home); v <= int(LevelID::Level14); ++v) {
      t.emplace(LevelID(v), LevelIDName(LevelID(v)));
    }
    return t;
  }();
  return table;
}

std::optional<std::string> LevelsManager::SceneNameOf(LevelID level) {
  const auto& table = levelIDToLevelName();
  auto it = table.find(level);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

bool LevelsManager::CanLoad(LevelID level) {
  auto name = SceneNameOf(level);
  // Does not look for a running engine, so TryToLoadLevel can still return false after a true
  // answer here.
  return name && SceneRegistry::FindScene(*name);
}

bool LevelsManager::TryToLoadLevel(LevelID level) {
  auto name = SceneNameOf(level);
  if (!name) {
    Log::Error("[TryToLoadLevel] level " + LevelIDName(level) + " has no scene.");
    return false;
  }
  if (!SceneRegistry::FindScene(*name)) {
    Log::Error("[TryToLoadLevel] scene \"" + *name + "\" of level " + LevelIDName(level) +
               " is not part of the game.");
    return false;
  }
  Engine* engine = Engine::Current();
  if (!engine) {
    Log::Error("[TryToLoadLevel] no engine is running.");
    return false;
  }
  engine->LoadScene(*name);
  // True means the load was requested, not that the scene has already changed.
  return true;
}

int LevelsManager::PrefsGetInt(std::string_view name, int defaultValue) {
  return SettingsStore::PrefsGetInt(name, defaultValue);
}
void LevelsManager::PrefsSetInt(std::string_view name, int value) {
  SettingsStore::PrefsSetInt(name, value);
}
bool LevelsManager::PrefsGetBool(std::string_view name, bool defaultValue) {
  return SettingsStore::PrefsGetBool(name, defaultValue);
}
void LevelsManager::PrefsSetBool(std::string_view name, bool value) {
  SettingsStore::PrefsSetBool(name, value);
}

}  // namespace pb
