#pragma once
#include "engine/core/math.h"

namespace pb {

// Something drawn with a tint colour and an opacity factor kept apart from
// that tint: sprites, skeleton and text meshes, UI graphics. Fades act on
// the opacity; colour tweens on the tint.
class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual float opacity() const = 0;
  virtual void SetOpacity(float opacity) = 0;
  virtual Color color() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace pb
