/*
 * Draws random touches by rejection: Next picks a kind of touch and its ends in screen pixels,
 * then drops the draw if an end lies on a spared object. Colliders are read afresh for each draw,
 * so a touch fits the scene as it then stands. One seeded generator feeds every choice, so the
 * same seed over the same scenes repeats the same storm, and adding or reordering a draw changes
 * the touches after it.
 */
#include "app/runner/storm.h"

#include <algorithm>

#include "app/runner/targeting.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/platform.h"

namespace pb::runner {
namespace {

constexpr float kOffScreenPixels = 300;
constexpr int kDrawsPerTouch = 8;
constexpr int kShortestDragFrames = 4;
constexpr int kLongestDragFrames = 40;

Vector2 ScreenSize() {
  auto& screen = *Platform::Get().screen;
  return {float(screen.width()), float(screen.height())};
}

bool OnScreen(Vector2 p) {
  const Vector2 size = ScreenSize();
  return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y;
}

// The collider's box in screen pixels, cut to the screen; false when none of it shows.
bool ScreenBox(Engine& engine, const Collider2D& collider, Vector2& low, Vector2& high) {
  const Bounds b = collider.bounds();
  const Vector2 a = WorldToPixel(engine, b.min().xy());
  const Vector2 c = WorldToPixel(engine, b.max().xy());
  const Vector2 size = ScreenSize();
  // The projected corners may come in either order, hence the min and max. A box wholly outside
  // ends up with low above high: on a screen 1000 wide, a box from 1100 to 1200 gives low 1100 and
  // high 1000.
  low = {std::max(0.0f, std::min(a.x, c.x)), std::max(0.0f, std::min(a.y, c.y))};
  high = {std::min(size.x, std::max(a.x, c.x)), std::min(size.y, std::max(a.y, c.y))};
  return low.x < high.x && low.y < high.y;
}

}  // namespace

StormPlanner::StormPlanner(uint64_t seed, std::vector<std::string> spared)
    : random_(seed), spared_(std::move(spared)) {
  spared_.insert(spared_.end(), kArrowPaths.begin(), kArrowPaths.end());
}

bool StormPlanner::IsSpared(Engine& engine, Vector2 pixel) const {
  for (const std::string& path : spared_)
    if (GameObject* object = engine.FindPath(path); object && IsOnObject(engine, *object, pixel))
      return true;
  return false;
}

Vector2 StormPlanner::OnScreen() {
  const Vector2 size = ScreenSize();
  // Braces evaluate left to right, so x is drawn before y; the repeatable sequence relies on that
  // order.
  return {Between(0, size.x), Between(0, size.y)};
}

Vector2 StormPlanner::OffScreen() {
  const Vector2 size = ScreenSize();
  const float beyond = Between(20, kOffScreenPixels);
  switch (random_.Next(0, 4)) {
    case 0: return {-beyond, Between(0, size.y)};
    case 1: return {size.x + beyond, Between(0, size.y)};
    case 2: return {Between(0, size.x), -beyond};
    default: return {Between(0, size.x), size.y + beyond};
  }
}

Vector2 StormPlanner::OnACollider(Engine& engine) {
  struct Box {
    Vector2 low, high;
  };
  std::vector<Box> boxes;
  for (Collider2D* collider : engine.FindObjectsOfType<Collider2D>()) {
    Box box;
    if (collider->enabled() && ScreenBox(engine, *collider, box.low, box.high))
      boxes.push_back(box);
  }
  // Falling back to the whole screen also keeps the index draw below from an empty range.
  if (boxes.empty()) return OnScreen();
  const Box& box = boxes[size_t(random_.Next(0, int(boxes.size())))];
  return {Between(box.low.x, box.high.x), Between(box.low.y, box.high.y)};
}

std::optional<StormTouch> StormPlanner::Next(Engine& engine) {
  for (int draw = 0; draw < kDrawsPerTouch; ++draw) {
    StormTouch touch;
    // 0 is a tap on a collider, 1 a tap anywhere, 2 a drag from a collider to a point on the
    // screen, 3 a drag from a collider off it.
    const int kind = random_.Next(0, 4);
    touch.from = kind == 1 ? OnScreen() : OnACollider(engine);
    touch.to = touch.from;
    if (kind >= 2) {
      touch.to = kind == 2 ? OnScreen() : OffScreen();
      touch.moveFrames = random_.Next(kShortestDragFrames, kLongestDragFrames + 1);
    }
    // The qualified name reaches the free function, which the member of the same name hides. Only
    // the ends are tested, so a drag may cross a spared object on its way.
    if (IsSpared(engine, touch.from) || (runner::OnScreen(touch.to) && IsSpared(engine, touch.to)))
      continue;
    return touch;
  }
  return std::nullopt;
}

}  // namespace pb::runner
