#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/trail_renderer.h"

namespace pb {

// Samples every started, enabled trail in the late-update phase, after the
// components' late updates. A sample calls nothing, so the walk is in place.
class TrailSystem : public EngineService {
 public:
  explicit TrailSystem(Engine& engine) : engine_(engine) {}

  void Tick(FramePhase phase, double dt) override;

 private:
  friend class TrailRenderer;
  void Add(TrailRenderer& trail);
  void Remove(TrailRenderer& trail);

  Engine& engine_;
  // In no order: the last takes the place of one that leaves.
  std::vector<TrailRenderer::Sampling> sampled_;
};

}  // namespace pb
