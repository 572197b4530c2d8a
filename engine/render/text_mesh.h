#pragma once
#include <string>

#include "engine/render/mesh_renderer.h"

namespace pb {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextAlignment { Left, Center, Right };

// Text drawn in world space (UTF-8) through the mesh renderer of its object,
// which it adds when missing. Its colour is its own, apart from the
// renderer's tint and opacity.
class TextMesh : public Component {
  PB_COMPONENT(TextMesh, Component)
 public:
  TextMesh() = default;
  TextMesh(const TextMesh&) = default;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  Color color = Color::white();
  std::string fontPath;  // resource path of the font; empty for the default
  int fontSize = 40;
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;

  // Estimated extent in local units (the window measures with the font):
  // half an em per code point, one em per line.
  Vector2 EstimatedSize() const;

 protected:
  void Awake() override;

 private:
  void UpdateBounds();
  std::string text_;
};

}  // namespace pb
