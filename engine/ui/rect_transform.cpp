/*
 * Works out a UI rectangle on demand from anchors, size delta and pivot. Computed sizes are not
 * stored: each read asks the parent's rect, which asks its own parent, so changes higher up show
 * at once. The position lives in the transform alone, and setters that move the anchor reference
 * point read the anchored position first and write it back afterwards.
 */
#include "engine/ui/rect_transform.h"

namespace pb {

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  RectTransform* p = parentRect();
  return p ? p->rect() : Rect{};
}

Vector2 RectTransform::ParentSize() const {
  Rect r = ParentRect();
  return {r.width, r.height};
}

Vector2 RectTransform::AnchorReference() const {
  Rect p = ParentRect();
  // With a parent spanning -100 to 100, anchors 0 and 1 and pivot 0.25, lo is -100, hi is 100 and
  // the reference is -50.
  Vector2 lo{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
  Vector2 hi{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

void RectTransform::SetSize(Vector2 size) {
  Vector2 parent = ParentSize();
  // The anchors' share is taken off because rect() adds it back: stretched across a 200 wide
  // parent, a size of 150 stores -50.
  sizeDelta_ = {size.x - (anchorMax_.x - anchorMin_.x) * parent.x,
                size.y - (anchorMax_.y - anchorMin_.y) * parent.y};
}

void RectTransform::SetPivot(Vector2 pivot) {
  // Read before the pivot changes, since between spread anchors the reference point depends on it.
  Vector2 kept = anchoredPosition();
  pivot_ = pivot;
  SetAnchoredPosition(kept);
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
  Vector2 kept = anchoredPosition();
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  SetAnchoredPosition(kept);
}

Vector2 RectTransform::anchoredPosition() const {
  return transform().localPosition().xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Vector2 at = AnchorReference() + position;
  Vector3 local = transform().localPosition();
  transform().SetLocalPosition({at.x, at.y, local.z});
}

Vector2 RectTransform::offsetMin() const {
  const Vector2 at = anchoredPosition();
  return {at.x - sizeDelta_.x * pivot_.x, at.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  const Vector2 at = anchoredPosition();
  return {at.x + sizeDelta_.x * (1 - pivot_.x), at.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 d = offset - offsetMin();
  // The pivot must shift by its share for the opposite corner to stay put. With position 10, size
  // delta 100 and pivot 0.5, raising the minimum from -40 to -30 gives size 90 and position 15, so
  // the maximum stays 60.
  sizeDelta_ = sizeDelta_ - d;
  const Vector2 at = anchoredPosition();
  SetAnchoredPosition({at.x + d.x * (1 - pivot_.x), at.y + d.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 d = offset - offsetMax();
  sizeDelta_ = sizeDelta_ + d;
  const Vector2 at = anchoredPosition();
  SetAnchoredPosition({at.x + d.x * pivot_.x, at.y + d.y * pivot_.y});
}

Rect RectTransform::rect() const {
  Vector2 parent = ParentSize();
  Vector2 size{(anchorMax_.x - anchorMin_.x) * parent.x + sizeDelta_.x,
               (anchorMax_.y - anchorMin_.y) * parent.y + sizeDelta_.y};
  // Placing the lower-left corner at minus pivot times size puts the pivot at the local origin.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  Rect r = rect();
  Matrix4 m = transform().localToWorldMatrix();
  out[0] = m.MultiplyPoint({r.x, r.y, 0});
  out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
  out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
  // Project along z onto the element's plane by dropping z in local space.
  Vector3 local = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
  return rect().Contains(local.xy());
}

}  // namespace pb
