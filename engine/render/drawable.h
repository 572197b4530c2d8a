#pragma once
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"

namespace pb {

// Anything the draw list sorts: renderers and UI canvases. Drawn by sorting
// layer (in the game's layer order), then sorting order, then creation.
class Drawable : public Component {
  PB_COMPONENT(Drawable, Component)
 public:
  Drawable() : creation_(NextCreation()) {}
  Drawable(const Drawable& other)
      : Component(other),
        sortingLayerName(other.sortingLayerName),
        sortingOrder(other.sortingOrder),
        creation_(NextCreation()) {}

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // False for what another drawable draws as part of itself (a nested canvas
  // that keeps its parent's sorting).
  virtual bool drawsOnItsOwn() const { return true; }

  // Creation rank; a copy is created later than its original.
  uint64_t creation() const { return creation_; }

 private:
  static uint64_t NextCreation() {
    static uint64_t next = 1;
    return next++;
  }
  uint64_t creation_;
};

}  // namespace pb
