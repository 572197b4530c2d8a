#pragma once
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "levels/level07/level7_interfaces.h"

namespace pb {

// A word field that tells its owner when a tap selects it, before it takes
// the keyboard.
class Level7InputField : public InputField {
  PB_COMPONENT(Level7InputField, InputField)
 public:
  Ref<ILevel7InputFieldSubscriber> eventsDelegate;

  // Another field's edit ends (its check, the keyboard hidden) before this
  // one reports, so the holder ends where this field wants it.
  void OnSelect() override {
    InputField* other = focused();
    if (other && other != this) other->DeactivateInputField();
    if (auto* d = eventsDelegate.get()) d->Level7InputFieldWasSelected();
  }
};

}  // namespace pb
