#pragma once
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace pb {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. Its graphics are drawn in hierarchy order (later
// on top) at the canvas's place in the draw list. A nested canvas draws with
// its parent canvas unless it overrides the sorting.
class Canvas : public Drawable {
  PB_COMPONENT(Canvas, Drawable)
 public:
  Canvas() = default;
  Canvas(const Canvas&) = default;

  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  // Null means the main camera.
  Ref<Camera> worldCamera;
  bool overrideSorting = false;

  bool isRootCanvas() const;
  // The canvas that sorts this one: itself when root or overriding.
  Canvas* sortingCanvas();
  Camera* eventCamera() const;

  bool drawsOnItsOwn() const override;

 protected:
  void Awake() override;
};

// The per-element draw state of a UI graphic: a colour whose alpha is the
// element's opacity, kept apart from the graphic's own colour.
class CanvasRenderer : public Component {
  PB_COMPONENT(CanvasRenderer, Component)
 public:
  CanvasRenderer() = default;
  CanvasRenderer(const CanvasRenderer&) = default;

  float GetAlpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = Mathf::Clamp01(alpha); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  Color color_ = Color::white();
};

}  // namespace pb
