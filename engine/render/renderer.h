#pragma once
#include "engine/core/bounds.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/tintable.h"

namespace pb {

// Base of what draws in world space: sorting (from Drawable), enabled (the
// component's flag), a tint, an opacity kept apart from it, world bounds and
// the renderer's own material instance.
class Renderer : public Drawable, public Tintable {
  PB_COMPONENT(Renderer, Drawable)
 public:
  Renderer() = default;
  Renderer(const Renderer&) = default;

  // Tintable. The opacity is the alpha of the material's main colour
  // ("_Color"), so fades and material colour tweens act on it and never on
  // the tint.
  float opacity() const override { return material_.color().a; }
  void SetOpacity(float opacity) override {
    Color c = material_.color();
    c.a = Mathf::Clamp01(opacity);
    material_.SetColor(c);
  }
  Color color() const override { return tint_; }
  void SetColor(Color color) override { tint_ = color; }

  // What the backend multiplies the pixels by: the tint times the material's
  // main colour.
  Color drawColor() const { return tint_ * material_.color(); }

  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void SetMaterial(Material material) { material_ = std::move(material); }

  // World-space box around what is drawn; empty at the object's position
  // when nothing is.
  virtual Bounds bounds() const;

 protected:
  // The world box of a local rectangle under this object's transform.
  Bounds WorldBoundsOf(Vector2 localMin, Vector2 localMax) const;

 private:
  Color tint_ = Color::white();
  Material material_;
};

}  // namespace pb
