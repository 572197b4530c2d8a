#pragma once
#include "engine/core/game_object.h"

namespace pb {

// The rectangle of a UI element, laid out in its parent's rectangle by
// anchors (fractions of the parent rect) and a size delta; the pivot is the
// element's origin. Units are the transform's local units, which are world
// units under an unscaled canvas. The anchored position is read from and
// written to the transform's local position, so tweens that move the object
// and the layout never disagree.
class RectTransform : public Component {
  PB_COMPONENT(RectTransform, Component)
 public:
  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
  // With both anchors at one point the size delta is the size.
  void SetSize(Vector2 size);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  // The anchored position is kept.
  void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);

  // The pivot's offset from the anchor reference point.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  // The lower-left and upper-right corners relative to their anchors; setting
  // one moves that corner alone.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);

  // In local units around the pivot.
  Rect rect() const;
  float width() const { return rect().width; }
  float height() const { return rect().height; }
  // The parent's rect transform, if the parent has one.
  RectTransform* parentRect() const;

  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector3 out[4]) const;
  // Whether a world point falls inside the rect (z ignored).
  bool ContainsWorldPoint(Vector3 world) const;

 private:
  Vector2 ParentSize() const;
  Rect ParentRect() const;
  Vector2 AnchorReference() const;

  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
};

}  // namespace pb
