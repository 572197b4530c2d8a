#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class TrailRenderer;

// One star of the enchantment's stream: its own curve between two guide
// paths, and a trail on a child one sorting order below it.
class StarParticle : public Component {
  PB_COMPONENT(StarParticle, Component)
 public:
  static constexpr float kTrailSeconds = 2;
  static constexpr float kTrailWidth = 150;

  StarParticle() = default;
  StarParticle(const StarParticle&) = default;

  std::vector<Vector3> path;
  Ref<GameObject> trail;

  // Makes the trail.
  void Init(Color trailStart, Color trailEnd);
  // Node k lies at f of the way from lower node k to upper node k, for the
  // nodes both paths have; the star then stands on the first node.
  void SetPathBetweenPaths(const std::vector<Vector3>& lowerPath,
                           const std::vector<Vector3>& upperPath, float f);
  // Opaque again with no points: the last flight's fade reached the trail,
  // and its old points would draw a band to the new start.
  void ResetTrail();

  TrailRenderer* trailRenderer() const { return trailRenderer_.get(); }

 private:
  // Kept from Init: every launch resets it.
  Ref<TrailRenderer> trailRenderer_;
};

}  // namespace pb
