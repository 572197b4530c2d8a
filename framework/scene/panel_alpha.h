#pragma once
#include "engine/render/tintable.h"

namespace pb {

// Full-screen panels are drawn in one flat colour. Their alpha is what is
// drawn: the tint's alpha times the opacity.
inline float PanelAlpha(const Tintable& panel) { return panel.color().a * panel.opacity(); }

// Tints the panel (r, g, b) and puts `alpha` in its opacity, so that fades of
// the opacity and this alpha never multiply each other.
inline void SetPanelColor(Tintable& panel, Color color) {
  panel.SetColor({color.r, color.g, color.b, 1});
  panel.SetOpacity(color.a);
}

}  // namespace pb
