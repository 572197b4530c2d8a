#pragma once
#include "engine/core/component.h"
#include "framework/scene/level_id.h"

namespace pb {

// A level button of the settings panel: the level it leads to. Pressing it is
// bound in the scene data to the settings manager.
class LevelButton : public Component {
  PB_COMPONENT(LevelButton, Component)
 public:
  LevelButton() = default;
  LevelButton(const LevelButton&) = default;

  LevelID levelID = LevelID::NONE;
};

}  // namespace pb
