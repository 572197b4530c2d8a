/*
 * Checks the table from level IDs to scene names, the loading of a level through it, and the
 * stored preferences. A level loads only if its ID is in the table and its scene is registered,
 * and each failure has its own log text. The preference helpers write a missing key's default back
 * to the store as they read it.
 */
#include "framework/scene/levels_manager.h"

#include <gtest/gtest.h>

#include "tests/engine/core/test_support.h"
#include "tests/framework/scene/scene_test_support.h"
#include "tests/support/case_names.h"

namespace pb {
namespace {

// The 15 entries are Home and Level1 to Level14. The enum value is one above the level number, so
// Level1 has the value 2 and v - 1 gives the number in the name. A value outside the enum still
// gets a printable name, but NONE has no scene.
TEST(LevelTableTest, EveryLevelButNoneHasItsSceneName) {
  EXPECT_EQ(LevelsManager::levelIDToLevelName().size(), 15u);
  EXPECT_FALSE(LevelsManager::SceneNameOf(LevelID::NONE));
  EXPECT_EQ(LevelsManager::SceneNameOf(LevelID::Home), "Home");
  for (int v = int(LevelID::Level1); v <= int(LevelID::Level14); ++v) {
    EXPECT_EQ(LevelsManager::SceneNameOf(LevelID(v)), "Level" + std::to_string(v - 1));
    EXPECT_EQ(LevelIDName(LevelID(v)), "Level" + std::to_string(v - 1));
  }
  EXPECT_EQ(LevelIDName(LevelID(99)), "LevelID(99)");
}

struct LoadCase {
  LevelID level;
  bool loads;
  const char* logged;  // expected error text when nothing loads
};

class TryToLoadLevelTest : public test::SceneTest,
                           public ::testing::WithParamInterface<LoadCase> {};

// Level4 is in the table but not registered, so it fails later than NONE or 42 and with another
// message. An accepted load is only pending at first; the scene changes in the next frame.
TEST_P(TryToLoadLevelTest, LoadsOnlyLevelsWithARegisteredScene) {
  const LoadCase& c = GetParam();
  test::ScopedScenes scenes({"Home", "Level13"});  // "Level4" is not part of this game
  test::LogCapture log;
  EXPECT_EQ(LevelsManager::TryToLoadLevel(c.level), c.loads);
  EXPECT_EQ(engine.loadPending(), c.loads);
  Frames(1);
  if (c.loads) {
    EXPECT_EQ(engine.sceneName(), *LevelsManager::SceneNameOf(c.level));
  } else {
    EXPECT_TRUE(log.Contains(c.logged)) << log.lines.size();
    EXPECT_EQ(engine.sceneName(), "");
  }
}

// The names pass through CaseName because GoogleTest does not accept the parentheses of
// "LevelID(42)" in a case name.
INSTANTIATE_TEST_SUITE_P(
    Levels, TryToLoadLevelTest,
    ::testing::Values(LoadCase{LevelID::Level13, true, ""}, LoadCase{LevelID::Home, true, ""},
                      LoadCase{LevelID::NONE, false, "[TryToLoadLevel] level NONE has no scene."},
                      LoadCase{LevelID::Level4, false,
                               "scene \"Level4\" of level Level4 is not part"},
                      LoadCase{LevelID(42), false, "level LevelID(42) has no scene"}),
    [](const auto& info) { return test::CaseName(LevelIDName(info.param.level)); });

struct PrefsCase {
  const char* name;
  bool stored;
  int storedValue;
  bool defaultValue;
  bool read;
  int after;
};

// A stored 2 reads as false even with a default of true, and reading does not rewrite it.
TEST(LevelsManagerPrefsTest, BoolReadsOnlyOneAsTrueAndStoresAMissingDefault) {
  const PrefsCase cases[] = {
      {"missing, default true", false, 0, true, true, 1},
      {"missing, default false", false, 0, false, false, 0},
      {"stored 1", true, 1, false, true, 1},
      {"stored 2", true, 2, true, false, 2},
      {"stored 0", true, 0, true, false, 0},
  };
  for (const auto& c : cases) {
    // Each case gets its own platform, so a flag stored by one case cannot count as present in the
    // next.
    ScopedHeadlessPlatform platform;
    if (c.stored) platform.preferences().SetInt("flag", c.storedValue);
    EXPECT_EQ(LevelsManager::PrefsGetBool("flag", c.defaultValue), c.read) << c.name;
    EXPECT_EQ(platform.preferences().GetInt("flag"), c.after) << c.name;
  }
  ScopedHeadlessPlatform platform;
  LevelsManager::PrefsSetBool("b", true);
  LevelsManager::PrefsSetInt("i", 5);
  EXPECT_EQ(LevelsManager::PrefsGetInt("i", 9), 5);
  EXPECT_EQ(LevelsManager::PrefsGetInt("j", 9), 9);
  EXPECT_EQ(platform.preferences().GetInt("j"), 9);
  EXPECT_EQ(platform.preferences().GetInt("b"), 1);
}

}  // namespace
}  // namespace pb
