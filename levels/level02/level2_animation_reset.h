#pragma once
#include <string>

#include "engine/core/component.h"

namespace pb {

// Puts a room object back in its starting look when the room is reset: its
// frame animation, its sprite's visibility, its skeleton frozen in the first
// pose of its default animation, and its shadow.
class Level2AnimationReset : public Component {
  PB_COMPONENT(Level2AnimationReset, Component)
 public:
  static void Describe(ClassBuilder<Level2AnimationReset>& c);

  std::string defaultAnimationName;
  bool hideSprite = false;

  void SetDefaultState();
};

}  // namespace pb
