#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

class GameObject;

// Keeps a decoration on a bone of the swaying flower, at the offset it had
// when the scene started. A root object: its local position is its world one.
class HomeObjectOnFlower : public Component {
  PB_COMPONENT(HomeObjectOnFlower, Component)
 public:
  HomeObjectOnFlower() = default;
  HomeObjectOnFlower(const HomeObjectOnFlower&) = default;

  // Scene data.
  Ref<GameObject> flower;
  std::string boneName;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _hasBone = false;
  float _flowerOffsetX = 0;
  float _flowerOffsetY = 0;
};

}  // namespace pb
