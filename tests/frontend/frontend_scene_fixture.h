#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/register_content.h"
#include "engine/audio/clip_length_manifest.h"
#include "engine/core/core.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/settings_store.h"
#include "tests/engine/core/test_support.h"

namespace pb::test {

// Both front-end scenes return to "Home"; a stand-in where the game has none.
inline void EnsureHomeScene() {
  if (!SceneRegistry::FindScene("Home"))
    SceneRegistry::RegisterScene("Home", [](Engine& e) { e.CreateObject("HomeStandIn"); });
}

// A front-end scene loaded the way the game loads it, on a screen of the
// given width (1536 high), driven through the real touch path. Events are
// kept as "event key=value ..." lines (strings and booleans).
class FrontEndScene : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;

  ~FrontEndScene() override {
    Events::SetSink(std::move(previousSink_));
    TouchDispatcher::Reset();
    ClipLengthManifest::Reset();
  }

  void Load(const char* scene, int screenWidth = 2048, int langIdx = 0) {
    TouchDispatcher::Reset();
    platform.screen().widthPixels = screenWidth;
    SettingsStore::Save({.langIdx = langIdx});
    if (!sinkSet_)
      previousSink_ = Events::SetSink([this](std::string_view event, const auto& fields) {
        std::string line(event);
        for (auto& f : fields) {
          if (auto* s = std::get_if<std::string>(&f.value)) line += " " + f.key + "=" + *s;
          if (auto* b = std::get_if<bool>(&f.value))
            line += " " + f.key + (*b ? "=true" : "=false");
        }
        events.push_back(line);
      });
    sinkSet_ = true;
    EXPECT_TRUE(
        ClipLengthManifest::Load(PB_TEST_FIXTURES "/../../content/manifest/clip_lengths.txt"));
    RegisterContent();
    ASSERT_TRUE(engine.LoadSceneNow(scene));
  }

  void Seconds(double s) {
    for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) engine.Step(kFrame);
  }
  bool RunUntil(const std::function<bool()>& done, double timeout) {
    for (int i = 0, n = int(timeout * 60); i < n; ++i) {
      if (done()) return true;
      engine.Step(kFrame);
    }
    return done();
  }
  Vector2 Pixel(Vector2 world) { return Camera::main(engine)->WorldToScreenPoint(world).xy(); }
  Vector2 At(const char* name) {
    GameObject* o = engine.Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {};
    if (auto* c = o->GetComponent<Collider2D>()) return c->bounds().center.xy();
    return o->transform().position().xy();
  }
  void Tap(Vector2 world) {
    engine.input().FeedTouchBegan(1, Pixel(world));
    engine.Step(kFrame);
    engine.input().FeedTouchEnded(1, Pixel(world));
    engine.Step(kFrame);
  }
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
  int Count(std::string_view needle) const {
    int n = 0;
    for (auto& e : events) n += e.find(needle) != std::string::npos;
    return n;
  }
  void ClearEvents() { events.clear(); }

  ScopedHeadlessPlatform platform;
  Engine engine;
  LogCapture log;
  std::vector<std::string> events;

 private:
  Events::Sink previousSink_;
  bool sinkSet_ = false;
};

}  // namespace pb::test
