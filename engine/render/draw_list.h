#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/render/drawable.h"

namespace pb {

// What is drawn this frame, in order: by sorting layer (the game's layer
// order), then sorting order, then creation. Only drawables that are active
// and enabled are listed. Painters call Collect() once a frame; the list of
// the render phase is kept only once someone has read items(), so a frame
// where nothing draws builds none.
class DrawList : public EngineService {
 public:
  explicit DrawList(Engine& engine) : engine_(engine) {}

  std::vector<Drawable*> Collect() const;

  // The test Collect() lists a drawable by, and the key it sorts by: for
  // those who keep their own few drawables and need them in the same order.
  static bool Listed(const Drawable& drawable);
  struct Key {
    int layer;
    int order;
    uint64_t creation;
    auto operator<=>(const Key&) const = default;
  };
  static Key KeyOf(const Drawable& drawable);
  // The list built in this frame's render phase (built now on first use).
  const std::vector<Ref<Drawable>>& items();

  void Tick(FramePhase phase, double dt) override;
  void OnSceneUnloaded() override { items_.clear(); }

 private:
  void Rebuild();

  Engine& engine_;
  std::vector<Ref<Drawable>> items_;
  bool kept_ = false;
};

}  // namespace pb
