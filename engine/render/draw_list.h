#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/render/drawable.h"

namespace pb {

// What is drawn this frame, in order: by sorting layer (the game's layer
// order), then sorting order, then creation. Only drawables that are active
// and enabled are listed. Rebuilt in the render phase for the backend; tests
// may call Collect() at any time.
class DrawList : public EngineService {
 public:
  explicit DrawList(Engine& engine) : engine_(engine) {}

  std::vector<Drawable*> Collect() const;
  // The list built in this frame's render phase.
  const std::vector<Ref<Drawable>>& items() const { return items_; }

  void Tick(FramePhase phase, double dt) override;
  void OnSceneUnloaded() override { items_.clear(); }

 private:
  Engine& engine_;
  std::vector<Ref<Drawable>> items_;
};

}  // namespace pb
