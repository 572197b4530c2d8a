/*
 * Emits, moves and removes particles. Update feeds game time to Simulate, which ages the living
 * ones and then spawns new ones while emitting_ is set. Play and a plain Stop only switch flags
 * and reset clocks, so particles already out live on until their lifetime ends. Calls that may
 * reach children go through Targets and change each system's state directly.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/time.h"

namespace pb {

Bounds ParticleSystemRenderer::bounds() const {
  auto* system = GetComponent<ParticleSystem>();
  Bounds b(transform().position(), Vector3{});
  if (!system) return b;
  for (auto& p : system->particles()) {
    Vector3 half{p.size / 2, p.size / 2, 0};
    b.Encapsulate(p.position - half);
    b.Encapsulate(p.position + half);
  }
  return b;
}

// Settings are copied but living particles and clocks are not, and a new seed makes the copy
// scatter differently from its original.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      emissionRate(other.emissionRate),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startColor(other.startColor),
      maxParticles(other.maxParticles),
      random_(NextSeed()) {}

ParticleSystemRenderer* ParticleSystem::renderer() {
  if (!gameObject()) return nullptr;
  if (auto* r = GetComponent<ParticleSystemRenderer>()) return r;
  return gameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::Awake() { renderer(); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(float(Time::deltaTime())); }

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) const {
  if (!withChildren || !gameObject()) return {const_cast<ParticleSystem*>(this)};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (auto* s : Targets(withChildren)) {
    // A system that had stopped emitting starts a new cycle; one already playing and emitting is
    // left undisturbed.
    if (!s->playing_ || !s->emitting_) {
      if (!s->emitting_) s->time_ = 0;
      s->emitDebt_ = 0;
    }
    s->playing_ = true;
    s->emitting_ = true;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (auto* s : Targets(withChildren)) {
    s->playing_ = false;
    s->emitting_ = false;
    s->time_ = 0;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) s->particles_.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (auto* s : Targets(withChildren)) s->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  for (auto* s : Targets(withChildren))
    if (s->emitting_ || !s->particles_.empty()) return true;
  return false;
}

void ParticleSystem::Spawn() {
  if (int(particles_.size()) >= maxParticles) return;
  float angle = float(random_.NextDouble()) * 2 * Mathf::PI;
  Particle p;
  p.position = gameObject() ? transform().position() : Vector3{};
  p.velocity = Vector3(std::cos(angle), std::sin(angle), 0) * startSpeed;
  p.lifetime = startLifetime;
  p.size = startSize;
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  for (auto& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt;
  }
  // Dead particles go before spawning, so their places under maxParticles are free in the same
  // step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    float active = dt;
    // Only the part of the step inside the duration emits: at time 4.9 of 5 with dt 0.25, 0.1
    // seconds count.
    if (!loop) active = std::clamp(duration - time_, 0.0f, dt);
    // The fraction carries over: 10 per second at dt 0.016 adds 0.16, so the seventh step spawns
    // one and leaves 0.12.
    emitDebt_ += active * std::max(emissionRate, 0.0f);
    while (emitDebt_ >= 1.0f) {
      emitDebt_ -= 1.0f;
      Spawn();
    }
    time_ += dt;
    if (time_ >= duration) {
      if (loop) {
        // fmod copes with a step longer than a cycle, and the floor keeps a zero duration from
        // giving NaN.
        time_ = std::fmod(time_, std::max(duration, 1e-3f));
      } else {
        emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace pb
