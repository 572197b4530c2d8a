#pragma once
#include <functional>
#include <string>

namespace pb {

class AdultVerificationScript;
class Transform;

// The parental gate's entry point. Before any link that leaves the app, a
// caller presents a gate and is answered once, later, through its callback.
class AdultVerificationControl {
 public:
  AdultVerificationControl() = delete;

  // Called exactly once per gate: true when the task was done.
  using AdultVerificationResultCallback = std::function<void(bool passed)>;

  // Shows a new gate as a child of `parent`, centred on the main camera and
  // drawn on the given sorting layer and order, and returns at once. The task
  // (three or four taps, all long or all short) comes from the process-wide
  // random source, so seeded runs are reproducible. Null when there is no
  // engine to build it in.
  static AdultVerificationScript* Present(AdultVerificationResultCallback callback,
                                          Transform* parent, const std::string& sortingLayerName,
                                          int sortingOrder);

  static bool IsLongTaps(int option) { return option == 0; }

  // True while any gate exists (also while it fades away). Paths that read
  // touches outside the touch dispatcher ignore touches then, so no second
  // gate can stack behind one and no link opens twice.
  static bool IsGateOpen();
};

}  // namespace pb
