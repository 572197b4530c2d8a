#pragma once
#include <cstdint>

#include "engine/core/math.h"

namespace pb {

// A small generator with the same sequence on every platform for a seed.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  // Integer in [min, max); min when the range is empty.
  int Next(int min, int max);
  // In [0, 1).
  double NextDouble();

 private:
  uint64_t state_[2];
};

// The process-wide source used by game code.
namespace Random {
void InitState(uint64_t seed);
// Inclusive of both ends.
float Range(float min, float max);
// Exclusive of max; min when the range is empty.
int Range(int min, int max);
// In [0, 1].
float value();
Vector2 insideUnitCircle();
// A generator of its own, seeded from this source: a seeded run repeats it.
RandomGenerator NewGenerator();
}  // namespace Random

}  // namespace pb
