/*
 * Every draw here comes down to NextU32, which advances a two-word state. The Random functions
 * share one process-wide source with a fixed starting seed, so results depend on the order of
 * calls across all its users until InitState reseeds it.
 */
#include "engine/core/random.h"

namespace pb {

void RandomGenerator::Seed(uint64_t seed) {
  // splitmix64 to spread the seed over the state.
  auto mix = [&seed] {
    uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  state_[0] = mix();
  state_[1] = mix();
}

uint32_t RandomGenerator::NextU32() {
  // xorshift128+
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return uint32_t((state_[1] + s0) >> 32);
}

int RandomGenerator::Next(int min, int max) {
  // An empty range returns without a draw, leaving the sequence where it was.
  if (max <= min) return min;
  uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  // Scales the 32-bit draw by the span and keeps the high half: a draw of 2^31 with span 10 gives
  // 5.
  return int(int64_t(min) + int64_t((uint64_t(NextU32()) * span) >> 32));
}

double RandomGenerator::NextDouble() { return NextU32() / 4294967296.0; }

namespace Random {
namespace {
RandomGenerator& Source() {
  static RandomGenerator source(0x5EED);
  return source;
}
}  // namespace

void InitState(uint64_t seed) { Source().Seed(seed); }

float value() { return float(Source().NextU32() / 4294967295.0); }

float Range(float min, float max) { return min + (max - min) * value(); }

int Range(int min, int max) { return Source().Next(min, max); }

Vector2 insideUnitCircle() {
  float angle = Range(0.0f, 2.0f * Mathf::PI);
  // The square root spreads points evenly by area: a quarter of the draws fall within radius 0.5.
  float radius = std::sqrt(value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

RandomGenerator NewGenerator() {
  // Drawn in its own statement, since the operands of | have no fixed evaluation order.
  const uint64_t high = Source().NextU32();
  return RandomGenerator((high << 32) | Source().NextU32());
}

}  // namespace Random

}  // namespace pb
