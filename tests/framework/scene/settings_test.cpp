/*
 * Checks how settings are read, repaired and announced, with the manager and the static store
 * working on the same four preference keys. Reading fills in missing keys but leaves odd values
 * alone, and the next save writes the cleaned values back. A change runs in a fixed order of
 * value, save, event, so listeners can read the new value from any source. Further tests pin down
 * how an event treats listeners that are added, removed or destroyed around a raise.
 */
#include "framework/scene/settings_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/scene/settings_store.h"
#include "tests/framework/scene/scene_test_support.h"

namespace pb {
namespace {

// Stands in for the panel: changes a value the way its toggles do (value,
// save, then the event).
class PanelStandIn : public SettingsManager {
  PB_COMPONENT(PanelStandIn, SettingsManager)
 public:
  // Saves and raises even when the value stays the same, which the load test uses to trigger a
  // save without changing anything.
  void SetSubs(bool on) {
    m_hasSubs = on;
    SaveSettings();
    OnEventUpdateSubs.Raise(m_hasSubs);
  }
  void SetLang(int index) {
    m_langIdx = index;
    SaveSettings();
    OnEventUpdateLang.Raise(m_langIdx);
  }
};

using Stored = std::map<std::string, int>;

// One set of stored keys followed through a load and a save. `afterLoad` and `afterSave` differ
// just where a stored value was out of range.
struct LoadCase {
  const char* name;
  Stored before;
  SettingsValues read;
  Stored afterLoad;  // the keys as the load leaves them
  Stored afterSave;  // after the next save of the values read
};

// Only a stored 1 reads as on, so -1 and 2 are off. A langIdx of 7 lies outside 0 to 1 and reads
// as 0, yet stays 7 in the preferences until the save writes 0 over it.
const std::vector<LoadCase> kLoadCases = {
    {"first start writes the defaults",
     {},
     {true, true, false, 0},
     {{"hasSound", 1}, {"hasMusic", 1}, {"hasSubs", 0}, {"langIdx", 0}},
     {{"hasSound", 1}, {"hasMusic", 1}, {"hasSubs", 0}, {"langIdx", 0}}},
    {"stored values are kept",
     {{"hasSound", 0}, {"hasMusic", 0}, {"hasSubs", 1}, {"langIdx", 1}},
     {false, false, true, 1},
     {{"hasSound", 0}, {"hasMusic", 0}, {"hasSubs", 1}, {"langIdx", 1}},
     {{"hasSound", 0}, {"hasMusic", 0}, {"hasSubs", 1}, {"langIdx", 1}}},
    {"a flag of 2 reads off and is repaired at the save",
     {{"hasSound", 1}, {"hasMusic", 1}, {"hasSubs", 2}, {"langIdx", 0}},
     {true, true, false, 0},
     {{"hasSound", 1}, {"hasMusic", 1}, {"hasSubs", 2}, {"langIdx", 0}},
     {{"hasSound", 1}, {"hasMusic", 1}, {"hasSubs", 0}, {"langIdx", 0}}},
    {"a language index past the list reads English",
     {{"hasSound", -1}, {"langIdx", 7}},
     {false, true, false, 0},
     {{"hasSound", -1}, {"hasMusic", 1}, {"hasSubs", 0}, {"langIdx", 7}},
     {{"hasSound", 0}, {"hasMusic", 1}, {"hasSubs", 0}, {"langIdx", 0}}},
    {"a negative language index reads English",
     {{"langIdx", -1}},
     {true, true, false, 0},
     {{"hasSound", 1}, {"hasMusic", 1}, {"hasSubs", 0}, {"langIdx", -1}},
     {{"hasSound", 1}, {"hasMusic", 1}, {"hasSubs", 0}, {"langIdx", 0}}},
};

class SettingsLoadTest : public test::SceneTest, public ::testing::WithParamInterface<LoadCase> {
 public:
  // Leaves out keys that aren't stored, so a missing key and a stored 0 compare as different.
  Stored Keys() {
    Stored out;
    for (const char* k : {"hasSound", "hasMusic", "hasSubs", "langIdx"})
      if (platform.preferences().HasKey(k)) out[k] = platform.preferences().GetInt(k);
    return out;
  }
};

TEST_P(SettingsLoadTest, ManagerAndStoreReadTheSameAndSaveRepairs) {
  const LoadCase& c = GetParam();
  for (auto& [k, v] : c.before) platform.preferences().SetInt(k, v);

  // A scene without a settings manager reads the store.
  EXPECT_EQ(SettingsStore::Load(), c.read);
  // The load has already written the missing defaults here, so the manager created below finds all
  // four keys present.
  EXPECT_EQ(Keys(), c.afterLoad);

  // Outside a build scope the component wakes at once, so the instance and its values can be
  // checked without running a frame.
  auto* settings = engine.CreateObject("Settings")->AddComponent<PanelStandIn>();
  EXPECT_EQ(SettingsManager::Instance(), settings);
  EXPECT_EQ(settings->HasSound(), c.read.hasSound);
  EXPECT_EQ(settings->HasMusic(), c.read.hasMusic);
  EXPECT_EQ(settings->HasSubs(), c.read.hasSubs);
  EXPECT_EQ(settings->LangIdx(), c.read.langIdx);

  const int savesBefore = platform.preferences().saveCount();
  settings->SetSubs(c.read.hasSubs);  // any change saves all four keys
  EXPECT_EQ(Keys(), c.afterSave);
  EXPECT_GT(platform.preferences().saveCount(), savesBefore) << "written through to the store";
}

INSTANTIATE_TEST_SUITE_P(Stored, SettingsLoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) {
                           // GoogleTest allows no spaces in a parameter name, so "stored values
                           // are kept" becomes "stored_values_are_kept".
                           std::string n = info.param.name;
                           // The cast matters because isalnum is undefined for negative char
                           // values.
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

class SettingsEventsTest : public test::SceneTest {
 public:
  // The events are static and the listeners capture locals of the test body, so a listener left
  // behind would be called with dangling references by a later test.
  ~SettingsEventsTest() override {
    SettingsManager::OnEventUpdateLang.RemoveAll();
    SettingsManager::OnEventUpdateSubs.RemoveAll();
  }
};

TEST_F(SettingsEventsTest, ListenersSeeTheSavedValueAndTheSameIndexStillRaises) {
  auto* settings = engine.CreateObject("Settings")->AddComponent<PanelStandIn>();
  std::vector<std::string> heard;
  // Reads the index from the argument, the instance and the store. All three agree only if the
  // value is set and saved before the event is raised.
  SettingsManager::OnEventUpdateLang.Add([&](int index) {
    heard.push_back("lang " + std::to_string(index) + " instance " +
                    std::to_string(SettingsManager::Instance()->LangIdx()) + " store " +
                    std::to_string(SettingsStore::LangIdx()));
  });
  settings->SetLang(1);
  settings->SetLang(1);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"lang 1 instance 1 store 1", "lang 1 instance 1 store 1"}));
  EXPECT_EQ(settings->LangCode(), "bg");
  EXPECT_EQ(SettingsStore::LangCode(), "bg");
  EXPECT_EQ(platform.preferences().GetInt("langIdx"), 1);
}

TEST_F(SettingsEventsTest, RaisingWalksASnapshotAndSkipsDestroyedListeners) {
  auto* settings = engine.CreateObject("Settings")->AddComponent<PanelStandIn>();
  auto* listenerObject = engine.CreateObject("Bubble");
  // Serves here just as a component that can own a listener; its audio log isn't used.
  auto* listener = listenerObject->AddComponent<test::FakeSceneAudio>();
  std::vector<std::string> heard;
  // Declared ahead of the first listener, which captures it by reference and removes the second
  // listener before that one's id is known.
  EventUpdateSubs::ListenerId second = 0;
  SettingsManager::OnEventUpdateSubs.Add([&](bool) {
    heard.push_back("first");
    SettingsManager::OnEventUpdateSubs.Remove(second);  // removed mid-walk: not called
    // Added during the walk, so it has to wait for the next raise.
    SettingsManager::OnEventUpdateSubs.Add([&](bool) { heard.push_back("added"); });
  });
  second = SettingsManager::OnEventUpdateSubs.Add([&](bool) { heard.push_back("second"); });
  SettingsManager::OnEventUpdateSubs.Add(listener, [&](bool) { heard.push_back("owned"); });

  // "second" is removed before its turn and "added" comes too late for this walk, which leaves
  // "first" and "owned".
  settings->SetSubs(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "owned"}));

  heard.clear();
  engine.Destroy(listenerObject);
  Frames(1);
  // The first listener runs again and adds another "added", but only the one from the previous
  // raise is in this snapshot, so it is heard once.
  settings->SetSubs(false);
  // The owned listener never removed itself; its object is gone.
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

TEST_F(SettingsEventsTest, InstanceIsClearedWhenItsObjectIsDestroyedAndTheStoreStillReads) {
  platform.preferences().SetInt("hasSubs", 1);
  auto* object = engine.CreateObject("Settings");
  object->AddComponent<SettingsManager>();
  ASSERT_NE(SettingsManager::Instance(), nullptr);
  engine.Destroy(object);
  Frames(1);
  EXPECT_EQ(SettingsManager::Instance(), nullptr);
  // With no manager left, the value comes straight from the stored key.
  EXPECT_TRUE(SettingsStore::HasSubs());
}

TEST(SettingsStoreTest, LanguageCodesAndAccessors) {
  // The store needs preferences but no engine, so a bare platform is enough.
  ScopedHeadlessPlatform platform;
  EXPECT_EQ(SettingsStore::kLangCodes.size(), 2u);
  EXPECT_EQ(SettingsStore::LangCodeOf(0), "en");
  EXPECT_EQ(SettingsStore::LangCodeOf(1), "bg");
  // An index past the list falls back to English, as loading does.
  EXPECT_EQ(SettingsStore::LangCodeOf(2), "en");

  // PrefsGetBool stores a missing default; PrefsGetInt never overwrites.
  EXPECT_TRUE(SettingsStore::PrefsGetBool("k", true));
  EXPECT_EQ(platform.preferences().GetInt("k"), 1);
  platform.preferences().SetInt("n", 7);
  EXPECT_EQ(SettingsStore::PrefsGetInt("n", 3), 7);
  EXPECT_EQ(platform.preferences().GetInt("n"), 7);
}

}  // namespace
}  // namespace pb
