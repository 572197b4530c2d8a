#pragma once
#include "engine/render/tintable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace pb {

// Lets a component on a UI element (or on one of its parents) keep touches
// off it: answering false lets them through to what lies behind.
class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

// A drawn UI element: a colour, an opacity (the canvas renderer's alpha,
// kept apart from the colour) and whether touches may hit it.
class Graphic : public Component, public Tintable {
  PB_COMPONENT(Graphic, Component)
 public:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  bool raycastTarget = true;

  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  float opacity() const override;
  void SetOpacity(float opacity) override;
  // The graphic's colour times the canvas renderer's.
  Color drawColor() const;

  // Added on first use when the scene data left them out.
  RectTransform* rectTransform();
  CanvasRenderer* canvasRenderer();
  // The canvas it is drawn with (the nearest sorting one above it).
  Canvas* canvas() const;

  // Whether a touch at this screen point hits the element: active, enabled,
  // a raycast target, inside its rect and let through by every filter on it
  // and its parents up to the canvas.
  bool Raycast(Vector2 screenPoint, const Camera* eventCamera);

 protected:
  void Awake() override;

 private:
  Color color_ = Color::white();
};

}  // namespace pb
