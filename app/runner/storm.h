#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace pb::runner {

// One touch of a storm, in screen pixels: down at `from`, moved to `to` over
// `moveFrames`, then lifted.
struct StormTouch {
  Vector2 from;
  Vector2 to;
  int moveFrames = 0;
};

// Draws a storm's touches from a seeded generator, against the scene as it
// stands when each is drawn: taps and drags on the scene's colliders, taps
// anywhere, drags ending on or off the screen; never one that starts or ends
// on an arrow, which would leave the scene rather than test it.
class StormPlanner {
 public:
  // `spared`: more objects (paths) to keep off, like a front-end scene's ways out.
  StormPlanner(uint64_t seed, std::vector<std::string> spared);
  // Nothing when every draw fell on an arrow.
  std::optional<StormTouch> Next(Engine& engine);

 private:
  Vector2 OnScreen();
  Vector2 OffScreen();
  Vector2 OnACollider(Engine& engine);
  float Between(float a, float b) { return a + float(random_.NextDouble()) * (b - a); }

  bool IsSpared(Engine& engine, Vector2 pixel) const;

  RandomGenerator random_;
  std::vector<std::string> spared_;
};

}  // namespace pb::runner
