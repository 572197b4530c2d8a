/*
 * Intersects the world rects of the enabled masks on an object and its parents into one clip; no
 * value means that no mask applies, a rect without area that nothing is left to show.
 */
#include "engine/ui/rect_mask.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace pb {
namespace {

Rect WorldRectOf(const RectTransform& rt) {
  Vector3 c[4];
  rt.GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Takes the bounds along the axes, so a rotated mask clips to the upright box around it.
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Overlap(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rects that lie apart get size 0, not a negative one: x from 0 to 2 and 5 to 8 gives 2 - 5, so
  // width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

std::optional<Rect> RectMask::WorldClipOf(const GameObject& object) {
  std::optional<Rect> clip;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    GameObject* o = t->gameObject();
    auto* mask = o->GetComponent<RectMask>();
    if (!mask || !mask->enabled()) continue;
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) continue;
    Rect r = WorldRectOf(*rt);
    clip = clip ? Overlap(*clip, r) : r;
  }
  return clip;
}

}  // namespace pb
