#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pb {

// The second tap path, beside the touch dispatcher: every touch that begins
// is cast into the 2D colliders under it, and the click reactions of the
// first "Interactable" object that handles it answer. Objects with a
// renderer come before those without; among them the higher sorting order
// first, then the later-created object. It reads the device's touches
// itself, so the dispatcher's subscribers neither block it nor are blocked.
class SimpleOnClickManager : public Component {
  PB_COMPONENT(SimpleOnClickManager, Component)
 public:
  SimpleOnClickManager() = default;
  SimpleOnClickManager(const SimpleOnClickManager&) = default;

  static constexpr const char* kInteractableTag = "Interactable";

  // One began touch at a screen position in pixels.
  void HandleTouch(Vector2 position);

  // While a full-screen gate is up (the parental gate) no touch may click
  // what lies under it; the gate answers this.
  static bool TouchesBlocked();

 protected:
  void Update() override;
};

}  // namespace pb
