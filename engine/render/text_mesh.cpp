/*
 * Estimates the text's box from its characters and passes it to the object's mesh renderer, on
 * waking and on each SetText.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace pb {

void TextMesh::SetText(std::string text) {
  text_ = std::move(text);
  UpdateBounds();
}

void TextMesh::Awake() {
  if (!GetComponent<MeshRenderer>()) gameObject()->AddComponent<MeshRenderer>();
  UpdateBounds();
}

// "ab\nabc" at font size 40 with both scales 1 gives 60 by 80. Empty text is 0 wide but still one
// line high.
Vector2 TextMesh::EstimatedSize() const {
  float em = float(fontSize) * characterSize;
  size_t lines = 1, longest = 0, current = 0;
  for (char32_t c : utf8::CodePoints(text_)) {
    if (c == U'\n') {
      ++lines;
      current = 0;
      continue;
    }
    longest = std::max(longest, ++current);
  }
  return {float(longest) * em * 0.5f, float(lines) * em * lineSpacing};
}

void TextMesh::UpdateBounds() {
  auto* renderer = gameObject() ? GetComponent<MeshRenderer>() : nullptr;
  if (!renderer) return;
  Vector2 s = EstimatedSize();
  // Relies on the anchors being declared row by row from the top: UpperLeft (0) gives fx 0 and fy
  // 1, so the box hangs below the origin.
  int a = int(anchor);
  float fx = (a % 3) * 0.5f, fy = 1.0f - (a / 3) * 0.5f;  // where the origin lies in the box
  Vector2 lo{-fx * s.x, -fy * s.y};
  renderer->SetLocalBounds(lo, lo + s);
}

}  // namespace pb
