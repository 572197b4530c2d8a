/*
 * Builds touch records from device touches or the mouse and formats them as text. Both builders
 * apply VirtualScale once, so a record keeps the scale of the moment it was made.
 */
#include "framework/input/gloam_touch.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"

namespace pb {

float GloamTouch::VirtualScale(const Engine& engine) {
  // The view's height, not the screen's: bars above and below show no world.
  if (const Camera* camera = Camera::main(engine)) return camera->unitsPerPixel();
  // Without a main camera the reference height is spread over the screen: a half height of 300 on
  // 1200 pixels gives 0.5. With no screen, or one of height 0, the two heights cancel to 1 and
  // nothing is divided by zero.
  const float halfHeight = Camera::kReferenceHalfHeight;
  float screenHeight = 2 * Camera::kReferenceHalfHeight;
  auto& screen = Platform::Get().screen;
  if (screen && screen->height() > 0) screenHeight = float(screen->height());
  return 2 * halfHeight / screenHeight;
}

GloamTouch GloamTouch::FromTouch(const Engine& engine, const Touch& touch) {
  GloamTouch t;
  t.fingerId = touch.fingerId;
  t.position = touch.position;
  t.virtualScreenPosition = touch.position * VirtualScale(engine);
  t.phase = touch.phase;
  return t;
}

GloamTouch GloamTouch::FromMouse(Engine& engine) {
  const Input& input = engine.input();
  GloamTouch t;
  t.fingerId = kMouseFingerId;
  t.position = input.mousePosition();
  t.virtualScreenPosition = t.position * VirtualScale(engine);
  // Press is tested before hold, so a frame where both are true gives Began, not Moved.
  if (input.GetMouseButtonDown()) {
    t.phase = TouchPhase::Began;
  } else if (input.GetMouseButton()) {
    t.phase = TouchPhase::Moved;
  } else if (input.GetMouseButtonUp()) {
    t.phase = TouchPhase::Ended;
  } else {
    // An idle mouse also reads as Began. A receiver of TouchCancelled must go by the method
    // called, not by this phase.
    t.phase = TouchPhase::Began;
  }
  return t;
}

const char* TouchPhaseWord(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Cancelled:
      return "Cancelled";
    case TouchPhase::Stationary:
      break;
  }
  return "";
}

std::string GloamTouch::ToString() const {
  char vector[64];
  // Very large coordinates are cut to fit the buffer, not written past it.
  std::snprintf(vector, sizeof vector, "(%.1f, %.1f)", double(position.x), double(position.y));
  return "id: " + std::to_string(fingerId) + "; phase: " + TouchPhaseWord(phase) +
         "; position: " + vector;
}

}  // namespace pb
