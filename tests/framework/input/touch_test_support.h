#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "framework/input/touch_dispatcher.h"
#include "tests/support/main_camera.h"

namespace pb::test {

// A scene with a camera at the origin and a touch dispatcher, on the
// 2048 x 1536 reference screen, so one pixel is one world unit and the
// world origin is the screen centre.
class TouchScene : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;

  TouchScene() {
    TouchDispatcher::Reset();
    camera = AddMainCamera(engine);
    dispatcher = engine.CreateObject("TouchDispatcher")->AddComponent<TouchDispatcher>();
    engine.Step(kFrame);
  }
  ~TouchScene() override { TouchDispatcher::Reset(); }

  static Vector2 Pixel(Vector2 world) { return world + Vector2{1024, 768}; }

  // Each feeds one event and runs one frame.
  void Begin(Vector2 world, int finger = 1) {
    engine.input().FeedTouchBegan(finger, Pixel(world));
    engine.Step(kFrame);
  }
  void Move(Vector2 world, int finger = 1) {
    engine.input().FeedTouchMoved(finger, Pixel(world));
    engine.Step(kFrame);
  }
  void End(Vector2 world, int finger = 1) {
    engine.input().FeedTouchEnded(finger, Pixel(world));
    engine.Step(kFrame);
  }
  void Cancel(int finger = 1) {
    engine.input().FeedTouchCancelled(finger);
    engine.Step(kFrame);
  }
  void Idle(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }

  ScopedHeadlessPlatform platform;
  Engine engine;
  Camera* camera = nullptr;
  TouchDispatcher* dispatcher = nullptr;
};

}  // namespace pb::test
