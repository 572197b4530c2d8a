#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/register_content.h"
#include "engine/audio/clip_length_manifest.h"
#include "engine/core/core.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "framework/input/touch_dispatcher.h"
#include "tests/engine/core/test_support.h"

namespace pb::test {

// Every process-wide store a scene test can leave dirty, reset when the
// scope begins and again when it ends: the touch dispatcher's list, the
// event sink, the clip-length manifest and (through a fresh headless
// platform) the stored settings.
class ProcessWideReset {
 public:
  ProcessWideReset() { Reset(); }
  ~ProcessWideReset() {
    Reset();
    Events::SetSink(std::move(previousSink_));
  }
  ProcessWideReset(const ProcessWideReset&) = delete;
  ProcessWideReset& operator=(const ProcessWideReset&) = delete;

  // Keeps every event as "name key=value ...", numbers as the shortest
  // text that reads back the same ("1.2", "1.1999").
  void KeepEvents(std::vector<std::string>& into) {
    Events::Sink previous =
        Events::SetSink([&into](std::string_view event, const std::vector<EventField>& fields) {
          std::string line(event);
          for (auto& f : fields) line += " " + f.key + "=" + FieldText(f.value);
          into.push_back(line);
        });
    if (!sinkSaved_) previousSink_ = std::move(previous);
    sinkSaved_ = true;
  }

 private:
  static void Reset() {
    TouchDispatcher::Reset();
    ClipLengthManifest::Reset();
  }
  static std::string FieldText(const EventField::Value& value) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    std::ostringstream out;
    out << std::get<double>(value);
    return out.str();
  }

 public:
  ScopedHeadlessPlatform platform;

 private:
  Events::Sink previousSink_;
  bool sinkSaved_ = false;
};

// Registers a scene for the test's life and gives back what was there.
class ScopedScene {
 public:
  ScopedScene(std::string name, SceneRegistry::SceneBuilder builder) : name_(std::move(name)) {
    if (auto* old = SceneRegistry::FindScene(name_)) previous_ = *old;
    SceneRegistry::RegisterScene(name_, std::move(builder));
  }
  ~ScopedScene() {
    SceneRegistry::UnregisterScene(name_);
    if (previous_) SceneRegistry::RegisterScene(name_, previous_);
  }

 private:
  std::string name_;
  SceneRegistry::SceneBuilder previous_;
};

// A scene loaded by name the way the game loads it, with every event kept
// and the committed clip lengths, driven at the engine's fixed step.
//
//   class Level7Test : public test::LoadedSceneTest {
//    public:
//     Level7Test() { Load("Level7"); m = Level7Manager::Instance(); }
//   };
class LoadedSceneTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;

  LoadedSceneTest() {
    stores.KeepEvents(events);
    // Realistic line lengths, so that lines overlap as they do in the game.
    EXPECT_TRUE(
        ClipLengthManifest::Load(PB_TEST_FIXTURES "/../../content/manifest/clip_lengths.txt"));
    RegisterContent();
  }

  // Loads the scene and runs its first frame.
  bool Load(std::string_view scene) {
    const bool loaded = engine.LoadSceneNow(scene);
    EXPECT_TRUE(loaded) << scene;
    engine.Step(kFrame);
    return loaded;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
  bool RunUntil(const std::function<bool()>& done, double timeout) {
    for (int i = 0, n = int(timeout * 60); i < n; ++i) {
      if (done()) return true;
      engine.Step(kFrame);
    }
    return done();
  }

  Vector2 Pixel(Vector2 world) { return Camera::main(engine)->WorldToScreenPoint(world).xy(); }
  // The centre of the object's collider, else its position.
  Vector2 At(const char* path) {
    GameObject* o = engine.FindPath(path);
    EXPECT_NE(o, nullptr) << path;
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
  // A tap at the centre of the screen.
  void TapScreen() { Tap(Camera::main(engine)->transform().position().xy()); }
  void Drag(Vector2 from, Vector2 to, double seconds = 0.6) {
    engine.input().FeedTouchBegan(1, Pixel(from));
    engine.Step(kFrame);
    const int n = int(seconds * 60);
    for (int i = 1; i <= n; ++i) {
      engine.input().FeedTouchMoved(1, Pixel(Vector2::Lerp(from, to, float(i) / float(n))));
      engine.Step(kFrame);
    }
    engine.input().FeedTouchEnded(1, Pixel(to));
    engine.Step(kFrame);
  }

  int Count(std::string_view needle) const {
    int n = 0;
    for (auto& e : events) n += e.find(needle) != std::string::npos;
    return n;
  }
  bool Started(std::string_view clip) const {
    return Count("dialog_start clip=" + std::string(clip) + " ") > 0;
  }
  int LogCount(std::string_view needle) const {
    int n = 0;
    for (auto& l : log.lines) n += l.find(needle) != std::string::npos;
    return n;
  }

  ProcessWideReset stores;
  // Before the engine: its teardown still emits (sounds stopped on disable).
  std::vector<std::string> events;
  Engine engine;
  LogCapture log;
};

}  // namespace pb::test
