#pragma once
#include <string_view>

namespace pb {

// The shortest animation a data file may give: one frame at 60 Hz. Shorter
// positive durations come only from damaged data and would make the loop
// arithmetic count rounds beyond any integer.
inline constexpr float kMinAnimationDuration = 1.0f / 60.0f;

// A duration as read from animation data: negative becomes 0 (over at once),
// a positive one below the bound becomes one frame, logged with `what`.
float ReadAnimationDuration(float seconds, std::string_view what);

// The loop rounds a step from `from` to `to` passes over in a looped
// animation of length `duration` (> 0): rounds first .. first + count - 1, at
// most the latest kMaxRounds. Counted in double, so no input overflows.
struct LoopRounds {
  static constexpr int kMaxRounds = 1001;
  double first = 0;
  int count = 0;
  // Where round `i` of these starts, in animation time.
  float StartOf(int i, float duration) const { return float((first + i) * double(duration)); }
  bool IsFirstEver(int i) const { return first + i < 1; }
};
LoopRounds RoundsPassed(float from, float to, float duration);

}  // namespace pb
