#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pb {

class Engine;
class GameObject;

// Scene builders by scene name and template builders by resource path
// ("Prefabs/..."). Builders create objects and set their fields; the engine
// brings the components to life when the builder returns.
class SceneRegistry {
 public:
  using SceneBuilder = std::function<void(Engine&)>;
  using TemplateBuilder = std::function<GameObject*(Engine&)>;

  static void RegisterScene(std::string name, SceneBuilder builder);
  static void RegisterTemplate(std::string path, TemplateBuilder builder);
  static const SceneBuilder* FindScene(std::string_view name);
  static const TemplateBuilder* FindTemplate(std::string_view path);
  static void UnregisterScene(std::string_view name);
  static void UnregisterTemplate(std::string_view path);
  // Every registered scene name, in name order.
  static std::vector<std::string> SceneNames();
};

}  // namespace pb
