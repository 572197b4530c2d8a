#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace pb {

// Activates its objects, in order, when it is created.
class ActivateObjectsOnAwake : public Component {
  PB_COMPONENT(ActivateObjectsOnAwake, Component)
 public:
  ActivateObjectsOnAwake() = default;
  ActivateObjectsOnAwake(const ActivateObjectsOnAwake&) = default;

  std::vector<Ref<GameObject>> objectToActivate;

 protected:
  void Awake() override {
    for (auto& object : objectToActivate)
      if (object) object->SetActive(true);
  }
};

}  // namespace pb
