#pragma once
#include "engine/render/renderer.h"

namespace pb {

// Draws a mesh that another component builds (a skeleton, a text mesh); the
// builder tells it the local rectangle the mesh covers.
class MeshRenderer : public Renderer {
  PB_COMPONENT(MeshRenderer, Renderer)
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;

  void SetLocalBounds(Vector2 localMin, Vector2 localMax) {
    localMin_ = localMin;
    localMax_ = localMax;
  }
  Vector2 localMin() const { return localMin_; }
  Vector2 localMax() const { return localMax_; }

  Bounds bounds() const override { return WorldBoundsOf(localMin_, localMax_); }

 private:
  Vector2 localMin_, localMax_;
};

}  // namespace pb
