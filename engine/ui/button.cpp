#include "engine/ui/button.h"

#include "engine/core/log.h"

namespace pb {

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  // Copies: a call may change the bindings or destroy this button.
  auto calls = onClick;
  auto listeners = listeners_;
  for (auto& call : calls) {
    GameObject* target = call.target.get();
    if (!target) {
      Log::Warning("Button '" + gameObject()->name + "': the target of \"" + call.method +
                   "\" is missing.");
      continue;
    }
    target->SendMessage(call.method, call.argument);
  }
  for (auto& l : listeners) l();
}

}  // namespace pb
