/*
 * Does the shared work around the backend's virtual calls: an observer is told first, and its
 * failure is kept from stopping the backend.
 */
#include "engine/platform/services.h"


#include "engine/core/guarded.h"
#include "engine/core/log.h"

namespace pb {

void Screen::SetNeverSleep(bool neverSleep) {
  if (onNeverSleep) {
    try {
      onNeverSleep(neverSleep);
    } catch (...) {
      Log::Error("Screen: onNeverSleep threw");
    }
  }
  ApplyNeverSleep(neverSleep);
}

void Browser::OpenURL(std::string_view url) {
  if (url.empty()) {
    Log::Error("Browser: ignoring an empty URL");
    return;
  }
  // The observer and Open both take a std::string, so the view is copied once for both.
  std::string link(url);
  if (onOpen) {
    // A failing observer must not keep the link from opening.
    Guarded("Browser onOpen", [&] { onOpen(link); });
  }
  Open(link);
}

std::string ExpansionFileName(bool main, int versionCode, std::string_view packageName) {
  std::string name = main ? "main." : "patch.";
  name += std::to_string(versionCode);
  name += '.';
  name += packageName;
  name += ".obb";
  return name;
}

}  // namespace pb
