#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/pointer_handler.h"

namespace pb {

// A call bound in scene data: a method by name on a target object, with a
// typed argument.
struct PersistentCall {
  Ref<GameObject> target;
  std::string method;
  Value argument;
};

// A clickable UI element. A click (a touch that ends over the button it
// began on) runs the bound calls through SendMessage, then the listeners
// added in code.
class Button : public Component, public PointerHandler {
  PB_COMPONENT(Button, Component)
 public:
  Button() = default;
  Button(const Button&) = default;

  bool interactable = true;
  std::vector<PersistentCall> onClick;
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  // What a click does; nothing while not interactable or not active.
  void Click();

  void OnPointerClick(const PointerEvent&) override { Click(); }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace pb
