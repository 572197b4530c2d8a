#pragma once
#include "engine/core/scene_registry.h"
#include "framework/scene/settings_store.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb::test {

// Both front-end scenes return to "Home"; a stand-in where the game has none.
inline void EnsureHomeScene() {
  if (!SceneRegistry::FindScene("Home"))
    SceneRegistry::RegisterScene("Home", [](Engine& e) { e.CreateObject("HomeStandIn"); });
}

// A front-end scene loaded the way the game loads it, on a screen of the
// given width (1536 high) and in the given language, driven through the
// real touch path. Unlike a story level, no frame runs at the load.
class FrontEndScene : public LoadedSceneTest {
 public:
  void Load(const char* scene, int screenWidth = 2048, int langIdx = 0) {
    TouchDispatcher::Reset();
    platform.screen().widthPixels = screenWidth;
    SettingsStore::Save({.langIdx = langIdx});
    ASSERT_TRUE(engine.LoadSceneNow(scene));
  }

  // Front-end objects are found by name, not by path.
  Vector2 At(const char* name) {
    GameObject* o = engine.Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {};
    if (auto* c = o->GetComponent<Collider2D>()) return c->bounds().center.xy();
    return o->transform().position().xy();
  }
  using LoadedSceneTest::Tap;
  void Tap(const char* name) { Tap(At(name)); }
  void Begin(Vector2 world) {
    engine.input().FeedTouchBegan(1, Pixel(world));
    engine.Step(kFrame);
  }
  void Move(Vector2 world) {
    engine.input().FeedTouchMoved(1, Pixel(world));
    engine.Step(kFrame);
  }
  void End(Vector2 world) {
    engine.input().FeedTouchEnded(1, Pixel(world));
    engine.Step(kFrame);
  }
  void ClearEvents() { events.clear(); }

  ScopedHeadlessPlatform& platform = stores.platform;
};

}  // namespace pb::test
