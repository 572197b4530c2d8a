/*
 * Finds a picture's file and pixel size, without keeping its pixels, and remembers both success
 * and failure. Load picks the cache of the current content root, answers from it when it can, and
 * only then goes to the resources. Sprites are shared, so clearing the cache leaves those still
 * held alive, while later loads make new objects.
 */
#include "engine/render/sprite.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/image_size.h"

namespace pb {
namespace {
// By content root, then resource path; looked up without building a key,
// as a renderer sets its picture on every creation.
struct RootCache {
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> loaded;
  // A path in here is not searched for again, so a picture added later is found only after
  // ClearCache.
  std::set<std::string, std::less<>> failed;
};
struct Cache {
  std::map<std::filesystem::path::string_type, RootCache, std::less<>> roots;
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
  const auto& root = resources->contentRoot().native();
  Cache& cache = TheCache();
  auto at = cache.roots.find(root);
  if (at == cache.roots.end()) at = cache.roots.emplace(root, RootCache{}).first;
  RootCache& entries = at->second;
  if (auto it = entries.loaded.find(resourcePath); it != entries.loaded.end()) return it->second;
  if (entries.failed.contains(resourcePath)) return nullptr;

  auto file = resources->Find(resourcePath, kImageExtensions);
  std::optional<ImageSize> size;
  if (file) {
    if (auto bytes = resources->ReadBytes(resourcePath, kImageExtensions))
      size = ReadImageSize(*bytes);
  }
  // Covers both a file that was not found and one whose bytes gave no size; the warning tells them
  // apart.
  if (!size) {
    entries.failed.emplace(resourcePath);
    Log::Warning(std::string(file ? "Sprite image could not be read: \"" : "Sprite not found: \"") +
                 std::string(resourcePath) + "\"");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->path = std::string(resourcePath);
  // A size is read only when the file was found, so file holds a value here.
  sprite->file = *file;
  sprite->width = size->width;
  sprite->height = size->height;
  entries.loaded.emplace(std::string(resourcePath), sprite);
  return sprite;
}

void Sprites::ClearCache() {
  TheCache().roots.clear();
}

}  // namespace pb
