#pragma once
#include <cstdint>

namespace pb {

struct TimeState {
  double time = 0;       // game time, scaled
  double deltaTime = 0;  // of this frame, scaled
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  int64_t frameCount = 0;
  float timeScale = 1;
};

// The clock of the running engine, for game code.
namespace Time {
double time();
float deltaTime();
double unscaledTime();
float unscaledDeltaTime();
int64_t frameCount();
}  // namespace Time

}  // namespace pb
