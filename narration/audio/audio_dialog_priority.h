#pragma once
#include <cstdint>
#include <string_view>

// Fail here with a clear message rather than deep inside the enumeration.
#ifdef None
#error "A window-system header defines None; keep it out of files that use the audio headers."
#endif

namespace pb {

// One dialog queue per requestable priority; a larger value wins. `None` is the
// audio manager's idle state, never a request's priority. (A window-system
// header defines a `None` macro: keep such headers out of files including this.)
enum class AudioDialogPriority : std::int32_t {
  None = -1,
  Low = 0,
  Medium = 1,
  High = 2,
  Count = 3,
};

// "None", "Low", "Medium", "High", "Count"; empty for any other value.
std::string_view ToString(AudioDialogPriority priority);

}  // namespace pb
