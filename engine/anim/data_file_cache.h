#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/platform/resources.h"

namespace pb {

// Parsed animation data shared by the components of one scene that name the
// same file, so a sky of stars reads and parses its clips once. Only data
// that loaded is kept (a missing or broken file is looked for, and reported,
// as before); a scene change drops it all, so edited files show at the next
// load.
class DataFileCache : public EngineService {
 public:
  explicit DataFileCache(Engine&) {}

  // `load(resourcePath)` gives a shared_ptr to const data, or null.
  template <class Load>
  auto Get(std::string_view resourcePath, Load load) {
    using Data = typename decltype(load(resourcePath))::element_type;
    std::string key = Platform::Get().resources->contentRoot().string();
    key += '\0';
    key += resourcePath;
    Key full{std::type_index(typeid(Data)), std::move(key)};
    if (auto it = kept_.find(full); it != kept_.end())
      return std::static_pointer_cast<Data>(it->second);
    auto data = load(resourcePath);
    if (data) kept_.emplace(std::move(full), data);
    return data;
  }

  void OnSceneUnloaded() override { kept_.clear(); }

 private:
  using Key = std::pair<std::type_index, std::string>;
  std::map<Key, std::shared_ptr<const void>> kept_;
};

}  // namespace pb
