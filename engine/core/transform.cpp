/*
 * Setters store local values and mark the subtree stale; world values are made again only when
 * read, after refreshing the parents above. World-space setters convert through the parent and end
 * in the local ones. Reparenting and detaching edit both the child's parent pointer and the
 * parent's child list, then mark the subtree stale.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace pb {
namespace {
// fmod keeps the sign of its input, hence the added turn: -90 becomes 270, and 725 becomes 5.
float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  return a;
}
}  // namespace

Quaternion Transform::localRotation() const {
  // Compared bit for bit, so a kept value is exactly what a new one would be.
  if (!quaternionValid_ || std::memcmp(&quaternionEuler_, &localEuler_, sizeof localEuler_) != 0) {
    localQuaternion_ = Quaternion::Euler(localEuler_);
    quaternionEuler_ = localEuler_;
    quaternionValid_ = true;
  }
  return localQuaternion_;
}

Matrix4 Transform::worldToLocalMatrix() const { return KeptInverse(); }

const Matrix4& Transform::KeptInverse() const {
  // Must come before the flag is tested: a recompute clears inverseValid_, and testing first could
  // return the inverse of an old matrix.
  Refresh();
  if (!inverseValid_) {
    inverse_ = world_.matrix.inverse();
    inverseValid_ = true;
  }
  return inverse_;
}

void Transform::SetPosition(Vector3 p) {
  // Read in place: hundreds of objects are moved a frame.
  if (parent_) p = parent_->KeptInverse().MultiplyPoint(p);
  SetLocalPosition(p);
}

Vector3 Transform::localEulerAngles() const {
  return {Wrap360(localEuler_.x), Wrap360(localEuler_.y), Wrap360(localEuler_.z)};
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  // Angles are stored as given and wrapped only when read, so 0 and 360 count as different here.
  if (SameBits(degrees, localEuler_)) return;
  localEuler_ = degrees;
  Changed();
}

void Transform::SetRotation(Quaternion q) {
  // World rotation is parent * local, so the parent's inverse goes on the left to solve for local.
  SetLocalRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::MarkSubtreeStale() {
  stale_ = true;
  ++version_;
  for (Transform* c : children_)
    if (!c->stale_) c->MarkSubtreeStale();
}

void Transform::Recompute() const {
  Quaternion local = localRotation();
  Matrix4 matrix = Matrix4::TRS(localPosition_, local, localScale_);
  // Field by field: a whole World built and copied costs as much as the sums.
  if (parent_) {
    // Refreshing climbs through stale ancestors first, so no fresh transform sits under a stale
    // one. MarkSubtreeStale relies on that when it skips stale children.
    const World& up = (parent_->Refresh(), parent_->world_);
    world_.matrix = up.matrix * matrix;
    world_.rotation = up.rotation * local;
    // Scales multiply axis by axis, without rotation; skew from turned, unevenly scaled parents
    // shows only in the matrix.
    world_.scale = Vector3::Scale(up.scale, localScale_);
  } else {
    world_.matrix = matrix;
    world_.rotation = local;
    world_.scale = localScale_;
  }
  inverseValid_ = false;
  stale_ = false;
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  Changed();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself. A cycle would make root() and the climb in Recompute
  // endless.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Log::Error("Cannot parent '" + owner_->name + "' under its own child.");
    return;
  }
  // Read only when kept: every object created under a parent comes here.
  Vector3 worldPos, worldScale;
  Quaternion worldRot;
  if (worldPositionStays) {
    worldPos = position();
    worldRot = rotation();
    worldScale = lossyScale();
  }
  // Needs the old parent_ to find the sibling list, so it runs before the new one is set.
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  Changed();
  if (worldPositionStays) {
    // Done after attaching, because both setters convert through the new parent.
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives local 3; under a zero scale the world value is
    // kept as the local one.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    Changed();
  }
  owner_->engine().OnHierarchyChanged(*owner_);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[size_t(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal: of three siblings two remain, so index 2 or more puts this one
  // last.
  index = std::clamp(index, 0, int(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (auto* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    // "Panel/Text" looks for "Panel" among the direct children, then "Text" among that one's. The
    // first match wins, a miss gives null, and an empty path gives this transform.
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto* c : at->children_) {
      if (c->owner_->name == part) {
        next = c;
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

void Transform::Translate(Vector3 delta, Space space) {
  // The direction is rotated but not scaled, so a Self step keeps its length in world units.
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  Quaternion r = Quaternion::Euler(eulerDegrees);
  if (space == Space::Self) {
    // Pure turns about z stay exact in the stored angles (the common 2D case).
    if (eulerDegrees.x == 0 && eulerDegrees.y == 0 && localEuler_.x == 0 && localEuler_.y == 0) {
      // The sum isn't wrapped: 350 plus 20 is stored as 370 and read back as 10.
      localEuler_.z += eulerDegrees.z;
      Changed();
      return;
    }
    SetLocalRotation(localRotation() * r);
  } else {
    // On the left the turn is about world axes; on the right, as above, about the object's own.
    SetRotation(r * rotation());
  }
}

}  // namespace pb
