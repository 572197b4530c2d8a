/*
 * Turns script targets into points and decides which objects a finger can reach. Boxes and rects
 * start in world units and go through WorldToPixel before being compared with the screen or a
 * touch, while minimum sizes are compared in world units. NextTappableChild puts these tests
 * together to choose one child at a time, with the caller holding the cursor between calls.
 */
#include "app/runner/targeting.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/tintable.h"
#include "engine/ui/rect_transform.h"

namespace pb::runner {

// Coordinates win over a path. `why` is written only when the path finds nothing, so it means
// something only after an empty result.
std::optional<Vector2> TargetWorldPoint(Engine& engine, const Target& target, std::string& why) {
  if (target.world) return target.world;
  GameObject* object = engine.FindPath(target.path);
  if (!object) {
    why = "no active object '" + target.path + "'";
    return std::nullopt;
  }
  return ObjectWorldPoint(*object);
}

Vector2 ObjectWorldPoint(GameObject& object) {
  if (auto* collider = object.GetComponent<Collider2D>()) return collider->bounds().center.xy();
  // A UI element: the middle of its rect, wherever its pivot is.
  if (auto* rect = object.GetComponent<RectTransform>()) {
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so their average is the middle even when the rect is turned.
    return ((corners[0] + corners[2]) * 0.5f).xy();
  }
  return object.transform().position().xy();
}

namespace {

constexpr float kFingerMarginPixels = 30;

bool IsObjectInViewAndTappable(Engine& engine, GameObject* object, float minSize) {
  auto* collider = object ? object->GetComponent<Collider2D>() : nullptr;
  if (!collider || !collider->enabled()) return false;
  const Bounds bounds = collider->bounds();
  // The smaller side decides: a box of 80 by 30 fails a minimum of 40. With a minimum of 0 the
  // size doesn't matter.
  if (std::min(bounds.size().x, bounds.size().y) < minSize) return false;
  const Vector2 pixel = WorldToPixel(engine, bounds.center.xy());
  auto& screen = *Platform::Get().screen;
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= float(screen.width()) &&
         pixel.y <= float(screen.height());
}

// One tintable with some opacity is enough to count the object as drawn.
bool IsDrawn(GameObject& object) {
  return object.FindInChildren<Tintable>([](const Tintable* t) { return t->opacity() > 0; });
}

}  // namespace

// The box is widened by the margin on each side, so one spanning pixels 100 to 140 accepts 70 to
// 170. Whether the collider is enabled plays no part here, and an object with neither collider nor
// rect is never hit.
bool IsOnObject(Engine& engine, GameObject& object, Vector2 pixel) {
  Vector2 a, c;
  if (auto* collider = object.GetComponent<Collider2D>()) {
    const Bounds b = collider->bounds();
    a = WorldToPixel(engine, b.min().xy());
    c = WorldToPixel(engine, b.max().xy());
  } else if (auto* rect = object.GetComponent<RectTransform>()) {
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    a = WorldToPixel(engine, corners[0].xy());
    c = WorldToPixel(engine, corners[2].xy());
  } else {
    return false;
  }
  return pixel.x >= std::min(a.x, c.x) - kFingerMarginPixels &&
         pixel.x <= std::max(a.x, c.x) + kFingerMarginPixels &&
         pixel.y >= std::min(a.y, c.y) - kFingerMarginPixels &&
         pixel.y <= std::max(a.y, c.y) + kFingerMarginPixels;
}

bool IsOnAnArrow(Engine& engine, Vector2 pixel) {
  for (const char* path : kArrowPaths) {
    GameObject* arrow = engine.FindPath(path);
    if (arrow && IsOnObject(engine, *arrow, pixel)) return true;
  }
  return false;
}

bool IsInViewAndTappable(Engine& engine, const Target& target, float minSize) {
  return IsObjectInViewAndTappable(engine, engine.FindPath(target.path), minSize);
}

GameObject* NextTappableChild(Engine& engine, const std::string& pattern, float minSize,
                              int& cursor) {
  const size_t slash = pattern.rfind('/');
  if (slash == std::string::npos || pattern.empty() || pattern.back() != '*') return nullptr;
  GameObject* parent = engine.FindPath(pattern.substr(0, slash));
  if (!parent) return nullptr;
  const std::string prefix = pattern.substr(slash + 1, pattern.size() - slash - 2);
  const int count = parent->transform().childCount();
  for (int step = 0; step < count; ++step) {
    // With 5 children and a cursor of 3 the order is 3, 4, 0, 1, 2. A parent without children
    // never gets here, so the remainder is never taken by zero.
    const int i = (std::max(cursor, 0) + step) % count;
    GameObject* child = parent->transform().GetChild(i)->gameObject();
    if (!child->activeInHierarchy() || child->name.rfind(prefix, 0) != 0) continue;
    // This test must come before the next line, which uses the collider without checking it for
    // null.
    if (!IsObjectInViewAndTappable(engine, child, minSize) || !IsDrawn(*child)) continue;
    const Vector2 middle = WorldToPixel(engine, child->GetComponent<Collider2D>()->bounds().center.xy());
    if (IsOnAnArrow(engine, middle)) continue;
    // This may equal the child count; the remainder above wraps it on the next call. When no child
    // fits, the cursor stays as it was.
    cursor = i + 1;
    return child;
  }
  return nullptr;
}

Vector2 WorldToPixel(Engine& engine, Vector2 world) {
  if (Camera* camera = Camera::main(engine)) return camera->WorldToScreenPoint(world).xy();
  // A scene without a camera: one at the origin showing the reference half
  // height of 768 units.
  auto& screen = *Platform::Get().screen;
  // On a screen 768 pixels high a unit is half a pixel, so world y 0 lands at 384 and world y 768
  // at the top edge.
  float pixelsPerUnit = float(screen.height()) / (2 * 768.0f);
  return {world.x * pixelsPerUnit + float(screen.width()) / 2,
          world.y * pixelsPerUnit + float(screen.height()) / 2};
}

}  // namespace pb::runner
