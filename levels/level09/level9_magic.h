#pragma once
#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace pb {

class StarParticle;

// The enchantment's stream of stars: while it runs, 7 stars every 0.0175 s,
// each on a curve between two neighbouring guide paths (the tween paths on
// this object, in order). Stars are pooled, never destroyed.
class Level9Magic : public Component {
  PB_COMPONENT(Level9Magic, Component)
 public:
  static constexpr float kStarsPerSecond = 400;
  static constexpr float kRoundSeconds = 0.0175f;
  static constexpr int kStarsPerRound = 7;  // 400 x 0.0175
  static constexpr float kFlightSeconds = 1.9f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kStarScale = 0.2f;
  static constexpr int kStarOrder = 100;

  static void Describe(ClassBuilder<Level9Magic>& c);

  Level9Magic() = default;
  Level9Magic(const Level9Magic&) = default;

  Ref<GameObject> starsHolder;
  Color trailStartColor{1, 0.95f, 0.6f, 0.8f};
  Color trailEndColor{0.6f, 0.5f, 1, 0};

  // Oldest landing first.
  std::deque<Ref<GameObject>> starsPool;
  bool effectRunning = false;

  void StartMagic();
  void StopMagic() { effectRunning = false; }
  void OnStarCompletePath(GameObject* star);
  // The alpha of the star's own picture, clamped to 0..1, its colour kept.
  void FadeTo(GameObject* star, float alpha);
  // One star with its place t in [0, 1) across the band.
  void LaunchStar(float t);

  const std::vector<std::vector<Vector3>>& paths() const { return _paths; }
  // Stars made so far (in flight or pooled).
  int starsCreated() const { return _starsCreated; }

 protected:
  void Awake() override;

 private:
  Routine LaunchParticles();
  StarParticle* TakeStar();

  std::vector<std::vector<Vector3>> _paths;
  RandomGenerator _random;
  int _starsCreated = 0;
  bool _reportedMissingSprite = false;
};

}  // namespace pb
