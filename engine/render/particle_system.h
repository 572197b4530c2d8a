#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace pb {

// Draws the particles of the particle system on its object.
class ParticleSystemRenderer : public Renderer {
  PB_COMPONENT(ParticleSystemRenderer, Renderer)
 public:
  ParticleSystemRenderer() = default;
  ParticleSystemRenderer(const ParticleSystemRenderer&) = default;
  Bounds bounds() const override;
};

struct Particle {
  Vector3 position;  // world
  Vector3 velocity;  // world units per second
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A simple emitter: particles leave the object's position in random
// directions at the start speed, age with game time and die at the end of
// their lifetime. Enough for the cues' state (playing, alive) and for the
// window to draw dots; the headless backend only keeps the state.
class ParticleSystem : public Component {
  PB_COMPONENT(ParticleSystem, Component)
 public:
  ParticleSystem() : random_(NextSeed()) {}
  ParticleSystem(const ParticleSystem& other);

  float duration = 5;  // seconds of emission per cycle
  bool loop = true;
  bool playOnAwake = true;  // plays whenever it becomes active
  float emissionRate = 10;  // particles per second
  float startLifetime = 1;
  float startSpeed = 100;
  float startSize = 10;
  Color startColor = Color::white();
  int maxParticles = 1000;

  // withChildren also reaches the particle systems of the children.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emits count particles at once, playing or not.
  void Emit(int count);

  // Playing from Play until stopped, or, without loop, until its last
  // particle has died after the duration.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Emitting or with living particles (with children: any of them is).
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return time_; }

  // The renderer on its object, added when the scene data left it out.
  ParticleSystemRenderer* renderer();

  // Advances by dt seconds; Update calls it with the frame's game time.
  void Simulate(float dt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  static uint64_t NextSeed() {
    static uint64_t next = 0x9E3779B97F4A7C15ull;
    return next += 0x632BE59BD9B4E019ull;
  }
  std::vector<ParticleSystem*> Targets(bool withChildren) const;
  void Spawn();

  RandomGenerator random_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
};

}  // namespace pb
