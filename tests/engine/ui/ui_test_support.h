/*
 * Sets up an engine with a main camera and turns world positions into screen touches for UI tests.
 * Images are parented to an object such as a canvas made here, and a tap both feeds the input and
 * steps the engine, so the touch has been processed when the tap returns.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_event_system.h"
#include "tests/engine/core/test_support.h"
#include "tests/support/main_camera.h"

namespace pb::test {

// A main camera over the 2048 x 1536 reference screen and helpers to build
// canvases and images on it and to touch them.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    camera = test::AddMainCamera(engine);
  }

  Canvas* MakeCanvas(const char* name, int order = 0) {
    auto* o = engine.CreateObject(name);
    o->AddComponent<RectTransform>()->SetSizeDelta({2048, 1536});
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = order;
    return c;
  }
  // Adding the Image is enough to get a RectTransform. The center is an anchored position, so it
  // is relative to the parent and not a world point.
  Image* MakeImage(const char* name, GameObject* parent, Vector2 center, Vector2 size) {
    auto* o = engine.CreateObject(name, parent);
    auto* image = o->AddComponent<Image>();
    image->rectTransform()->SetSizeDelta(size);
    image->rectTransform()->SetAnchoredPosition(center);
    return image;
  }
  Vector2 Screen(Vector2 world) const { return camera->WorldToScreenPoint(world).xy(); }
  // Down and up get a step each, so the engine meets them as separate phases. A different endWorld
  // lifts the finger elsewhere with no move fed in between.
  void Tap(Vector2 world, Vector2 endWorld) {
    engine.input().FeedTouchBegan(1, Screen(world));
    engine.Step(Engine::kFixedStep);
    engine.input().FeedTouchEnded(1, Screen(endWorld));
    engine.Step(Engine::kFixedStep);
  }
  void Tap(Vector2 world) { Tap(world, world); }

  // Declared before the engine, so it is constructed first and destroyed last.
  ScopedHeadlessPlatform platform;
  Engine engine;
  Camera* camera = nullptr;
};

}  // namespace pb::test
