/*
 * Two maps that live for the whole program, one of scene builders and one of template builders,
 * sit behind accessor functions that the other functions go through. Registering stores a builder
 * under its key, finding returns a pointer into the map, and unregistering erases the entry.
 */
#include "engine/core/scene_registry.h"

#include <map>

namespace pb {
namespace {
// Made on first call, so registering works even during static initialization. `std::less<>` lets a
// string_view be looked up without building a string.
std::map<std::string, SceneRegistry::SceneBuilder, std::less<>>& Scenes() {
  static std::map<std::string, SceneRegistry::SceneBuilder, std::less<>> scenes;
  return scenes;
}
std::map<std::string, SceneRegistry::TemplateBuilder, std::less<>>& Templates() {
  static std::map<std::string, SceneRegistry::TemplateBuilder, std::less<>> templates;
  return templates;
}
}  // namespace

void SceneRegistry::RegisterScene(std::string name, SceneBuilder builder) {
  // A name registered again gets the new builder in place of the old.
  Scenes()[std::move(name)] = std::move(builder);
}
void SceneRegistry::RegisterTemplate(std::string path, TemplateBuilder builder) {
  Templates()[std::move(path)] = std::move(builder);
}
const SceneRegistry::SceneBuilder* SceneRegistry::FindScene(std::string_view name) {
  auto it = Scenes().find(name);
  // Map nodes don't move, so the pointer outlives other registrations, until this name is
  // unregistered.
  return it == Scenes().end() ? nullptr : &it->second;
}
const SceneRegistry::TemplateBuilder* SceneRegistry::FindTemplate(std::string_view path) {
  auto it = Templates().find(path);
  return it == Templates().end() ? nullptr : &it->second;
}
void SceneRegistry::UnregisterScene(std::string_view name) {
  if (auto it = Scenes().find(name); it != Scenes().end()) Scenes().erase(it);
}
void SceneRegistry::UnregisterTemplate(std::string_view path) {
  if (auto it = Templates().find(path); it != Templates().end()) Templates().erase(it);
}

std::vector<std::string> SceneRegistry::SceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Scenes()) names.push_back(name);
  return names;
}

}  // namespace pb
