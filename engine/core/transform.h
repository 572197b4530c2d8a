#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/same_bits.h"

namespace pb {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of an object, relative to its parent. The
// world matrix, rotation and scale are kept until a change here or above
// marks the subtree stale.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    Changed();
  }
  // Inline, with what it calls: trails read their object's position every
  // frame. Both branches read the parent's kept matrices in place.
  Vector3 position() const {
    if (!parent_) return localPosition_;
    // At its moving parent's origin (a trail on a moving object) only the
    // parent's translation counts: its whole matrix is not remade for that.
    // Adding zero gives a zero the sign the full product gives it.
    if (parent_->stale_ && localPosition_ == Vector3{})
      return parent_->WorldTranslation() + Vector3{};
    parent_->Refresh();
    return parent_->world_.matrix.MultiplyPoint(localPosition_);
  }
  void SetPosition(Vector3 p);

  // Euler angles in degrees, read back in [0, 360).
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Quaternion localRotation() const;
  void SetLocalRotation(Quaternion q) { SetLocalEulerAngles(q.eulerAngles()); }
  Quaternion rotation() const {
    Refresh();
    return world_.rotation;
  }
  void SetRotation(Quaternion q);

  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    Changed();
  }
  Vector3 lossyScale() const {
    Refresh();
    return world_.scale;
  }

  Transform* parent() const { return parent_; }
  Transform* root();
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;
  // A child by name, or a path of names ("Panel/Text").
  Transform* Find(std::string_view path) const;

  Matrix4 localToWorldMatrix() const {
    Refresh();
    return world_.matrix;
  }
  Matrix4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return rotation().inverse() * d; }

  void Translate(Vector3 delta, Space space = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space space = Space::Self);

  // Grows whenever the world placement of this transform may have changed:
  // what is built from it (a collider's world shape) is rebuilt when it moves.
  uint64_t worldVersion() const { return version_; }
  // The version once the world placement is made. A stale transform's version
  // does not follow its parent's moves; from a made one, every move here or
  // above changes it.
  uint64_t settledWorldVersion() const {
    Refresh();
    return version_;
  }

 private:
  friend class GameObject;
  friend class Engine;
  void Detach();
  // Puts a transform no one has read yet under a parent, as its last child.
  void AttachFresh(Transform& parent) {
    parent_ = &parent;
    parent.children_.push_back(this);
  }
  // A stale transform has only stale children, so marking stops at one.
  // Setters call it only for a value that differs in some bit: a camera or
  // holder put back where it is every frame moves nothing under it.
  void Changed() {
    if (!stale_) MarkSubtreeStale();
  }
  void MarkSubtreeStale();
  void Refresh() const {
    if (stale_) Recompute();
  }
  void Recompute() const;
  // The inverse of the world matrix, made on first use after a recompute.
  const Matrix4& KeptInverse() const;
  // The world matrix's translation as Recompute makes it, without making the
  // rest while it is stale.
  Vector3 WorldTranslation() const {
    if (!stale_) return world_.matrix.translation();
    if (!parent_) return localPosition_;
    parent_->Refresh();
    return parent_->world_.matrix.TranslationAfter(localPosition_);
  }

  // What a move and a position read touch comes first, in one cache line
  // with the object's flags: hundreds of objects move a frame.
  GameObject* owner_;
  Transform* parent_ = nullptr;
  Vector3 localPosition_;
  mutable bool stale_ = true;
  mutable bool inverseValid_ = false;
  mutable bool quaternionValid_ = false;
  uint64_t version_ = 0;
  std::vector<Transform*> children_;
  Vector3 localEuler_;
  Vector3 localScale_{1, 1, 1};
  struct World {
    Matrix4 matrix;
    Quaternion rotation;
    Vector3 scale;
  };
  mutable World world_;
  // The inverse of world_.matrix, made on first use after a recompute
  // (inverseValid_).
  mutable Matrix4 inverse_;
  // localEuler_ as a quaternion, kept while the angles stay (moves are common,
  // turns are not; quaternionValid_).
  mutable Vector3 quaternionEuler_;
  mutable Quaternion localQuaternion_;
};

}  // namespace pb
