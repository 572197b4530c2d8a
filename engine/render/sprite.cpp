#include "engine/render/sprite.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/image_size.h"

namespace pb {
namespace {
struct Cache {
  std::map<std::string, std::shared_ptr<const Sprite>> loaded;
  std::set<std::string> failed;
};
Cache& TheCache() {
  static Cache cache;
  return cache;
}
}  // namespace

std::shared_ptr<const Sprite> Sprites::Load(std::string_view resourcePath) {
  if (resourcePath.empty()) return nullptr;
  Resources* resources = Platform::Get().resources.get();
  if (!resources) return nullptr;
  std::string key = resources->contentRoot().string() + "|" + std::string(resourcePath);
  Cache& cache = TheCache();
  if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return it->second;
  if (cache.failed.contains(key)) return nullptr;

  auto file = resources->Find(resourcePath, kImageExtensions);
  std::optional<ImageSize> size;
  if (file) {
    if (auto bytes = resources->ReadBytes(resourcePath, kImageExtensions))
      size = ReadImageSize(*bytes);
  }
  if (!size) {
    cache.failed.insert(key);
    Log::Warning(std::string(file ? "Sprite image could not be read: \"" : "Sprite not found: \"") +
                 std::string(resourcePath) + "\"");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->path = std::string(resourcePath);
  sprite->file = *file;
  sprite->width = size->width;
  sprite->height = size->height;
  cache.loaded[key] = sprite;
  return sprite;
}

void Sprites::ClearCache() {
  TheCache().loaded.clear();
  TheCache().failed.clear();
}

}  // namespace pb
