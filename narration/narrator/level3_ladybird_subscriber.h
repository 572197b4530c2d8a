#pragma once

namespace pb {

class GameObject;

// Told when the narrator is tapped; given the narrator object, not its animated child.
class ILevel3LadybirdSubscriber {
 public:
  virtual ~ILevel3LadybirdSubscriber() = default;
  virtual void Level3LadybirdWasPressed(GameObject& ladybird) = 0;
};

}  // namespace pb
