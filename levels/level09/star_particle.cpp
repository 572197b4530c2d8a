/*
 * Gives a star its trail and its curve: Init builds the trail on a child object,
 * SetPathBetweenPaths rewrites the curve for a flight, and ResetTrail clears what the last flight
 * left behind.
 */
#include "levels/level09/star_particle.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/trail_renderer.h"

namespace pb {

void StarParticle::Init(Color trailStart, Color trailEnd) {
  GameObject* child = engine().CreateObject("Trail", gameObject());
  auto* t = child->AddComponent<TrailRenderer>();
  t->SetTime(kTrailSeconds);
  t->startWidth = t->endWidth = kTrailWidth;
  t->startColor = trailStart;
  t->endColor = trailEnd;
  t->sortingLayerName = "Sky";
  t->sortingOrder = 99;
  trail = child;
  trailRenderer_ = t;
}

void StarParticle::SetPathBetweenPaths(const std::vector<Vector3>& lowerPath,
                                       const std::vector<Vector3>& upperPath, float f) {
  // The shorter path decides, so neither is read past its end: 5 and 4 nodes give 4.
  const size_t nodes = std::min(lowerPath.size(), upperPath.size());
  path.resize(nodes);
  for (size_t k = 0; k < nodes; ++k)
    path[k] = lowerPath[k] + (upperPath[k] - lowerPath[k]) * f;
  // Without a shared node the star stays where it was.
  if (!path.empty()) transform().SetPosition(path.front());
}

void StarParticle::ResetTrail() {
  if (TrailRenderer* t = trailRenderer()) {
    t->SetOpacity(1);
    t->Clear();
  }
}

}  // namespace pb
