// The layers hold: no source includes a higher layer, the scene folders
// (frontend, levels) never include each other, a level includes no other
// level but the shared ones, and only the SDL backend includes SDL.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace pb {
namespace {

// Lower first; folders of one rank may include each other (unless a rule
// below says otherwise).
struct Layer {
  std::string_view folder;
  int rank;
};
constexpr Layer kLayers[] = {{"engine/", 0},   {"framework/", 1}, {"narration/", 1},
                             {"frontend/", 2}, {"levels/", 2},    {"content/", 3},
                             {"app/", 4}};

// What every level may include: the story-level kit and the shared actors
// (the witch's bag, the flying-objects simulation).
const std::set<std::string, std::less<>> kSharedLevelFolders = {"common", "level06", "level08"};

// Folders that hold one scene between them: scene "Level3" is levels 3 and 4,
// driven by one manager.
const std::set<std::pair<std::string_view, std::string_view>> kOneScene = {
    {"level03", "level04"}, {"level04", "level03"}};

// Includes that break a rule today, each on its way out. Delete a line once
// its include is gone.
const std::set<std::pair<std::string_view, std::string_view>> kKnownBreaches = {
};

std::optional<int> RankOf(std::string_view path) {
  for (auto& l : kLayers)
    if (path.starts_with(l.folder)) return l.rank;
  return std::nullopt;
}

// "levels/level04/x.h" -> "level04".
std::string_view LevelFolder(std::string_view path) {
  path.remove_prefix(std::string_view("levels/").size());
  return path.substr(0, path.find('/'));
}

// Why `from` may not include `include` (both from the source root), if it may not.
std::optional<std::string> Breach(std::string_view from, std::string_view include, bool angled) {
  if (angled) {
    if (include.starts_with("SDL") && !from.starts_with("engine/backend/sdl/"))
      return "only the SDL backend includes SDL";
    return std::nullopt;
  }
  auto a = RankOf(from), b = RankOf(include);
  if (!a || !b) return std::nullopt;
  if (*b > *a) return "includes a higher layer";
  bool fromLevels = from.starts_with("levels/"), toLevels = include.starts_with("levels/");
  if ((fromLevels && include.starts_with("frontend/")) ||
      (from.starts_with("frontend/") && toLevels))
    return "frontend and levels never include each other";
  if (fromLevels && toLevels) {
    std::string_view mine = LevelFolder(from), theirs = LevelFolder(include);
    if (mine != theirs && !kSharedLevelFolders.contains(theirs) &&
        !kOneScene.contains({mine, theirs}))
      return "a level includes another level";
  }
  return std::nullopt;
}

TEST(LayerRulesTest, TellBreachesFromAllowedIncludes) {
  struct Case {
    const char* from;
    const char* include;
    bool angled;
    bool allowed;
  } cases[] = {
      {"framework/input/a.cpp", "engine/core/engine.h", false, true},
      {"engine/core/engine.cpp", "framework/input/a.h", false, false},
      {"narration/audio/a.cpp", "framework/scene/b.h", false, true},
      {"narration/audio/a.cpp", "levels/common/b.h", false, false},
      {"levels/level05/a.cpp", "content/data/b.h", false, false},
      {"levels/level05/a.cpp", "frontend/home/b.h", false, false},
      {"frontend/home/a.cpp", "levels/common/b.h", false, false},
      {"levels/level05/a.cpp", "levels/level04/b.h", false, false},
      {"levels/common/a.cpp", "levels/level05/b.h", false, false},
      {"levels/level05/a.cpp", "levels/level05/b.h", false, true},
      {"levels/level05/a.cpp", "levels/common/b.h", false, true},
      {"levels/level09/a.cpp", "levels/level06/bag.h", false, true},
      {"levels/level09/a.cpp", "levels/level08/field.h", false, true},
      {"content/scenes/a.cpp", "levels/level01/b.h", false, true},
      {"app/runner/a.cpp", "content/register_content.h", false, true},
      {"engine/backend/sdl/a.cpp", "SDL.h", true, true},
      {"app/picturebook/a.cpp", "SDL.h", true, false},
      {"levels/level05/a.cpp", "vector", true, true},
  };
  for (auto& c : cases)
    EXPECT_EQ(!Breach(c.from, c.include, c.angled), c.allowed) << c.from << " -> " << c.include;
}

TEST(LayersTest, NoSourceBreaksALayerRule) {
  namespace fs = std::filesystem;
  const fs::path root = PB_SOURCE_DIR;
  std::vector<std::string> breaches;
  int files = 0;
  for (auto& layer : kLayers) {
    fs::path dir = root / layer.folder;
    if (!fs::exists(dir)) continue;
    for (auto& entry : fs::recursive_directory_iterator(dir)) {
      auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      ++files;
      std::string from = fs::relative(entry.path(), root).generic_string();
      std::ifstream in(entry.path());
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        std::string_view l = line;
        l.remove_prefix(std::min(l.find_first_not_of(" \t"), l.size()));
        if (!l.starts_with("#include")) continue;
        l.remove_prefix(8);
        size_t open = l.find_first_of("\"<");
        if (open == std::string_view::npos) continue;
        char close = l[open] == '<' ? '>' : '"';
        size_t end = l.find(close, open + 1);
        if (end == std::string_view::npos) continue;
        std::string_view include = l.substr(open + 1, end - open - 1);
        auto why = Breach(from, include, close == '>');
        if (why && !kKnownBreaches.contains({from, include}))
          breaches.push_back(from + ":" + std::to_string(number) + ": " + std::string(include) +
                             ": " + *why);
      }
    }
  }
  EXPECT_GT(files, 0) << "no sources under " << root;
  for (auto& b : breaches) ADD_FAILURE() << b;
}

}  // namespace
}  // namespace pb
