/*
 * Maps each priority to its name in a switch without a default; a number outside the enumerators
 * reaches the empty result below it.
 */
#include "narration/audio/audio_dialog_priority.h"

namespace pb {

std::string_view ToString(AudioDialogPriority priority) {
  switch (priority) {
    case AudioDialogPriority::None:
      return "None";
    case AudioDialogPriority::Low:
      return "Low";
    case AudioDialogPriority::Medium:
      return "Medium";
    case AudioDialogPriority::High:
      return "High";
    case AudioDialogPriority::Count:
      return "Count";
  }
  return {};
}

}  // namespace pb
