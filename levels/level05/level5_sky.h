#pragma once
#include "engine/core/component.h"

namespace pb {

// The night sky: when created it scatters tappable, blinking stars over a
// fixed rectangle, no two closer than a minimum distance; fainter stars are
// smaller.
class Level5StarsScript : public Component {
  PB_COMPONENT(Level5StarsScript, Component)
 public:
  static constexpr const char* kStarTemplate = "Prefabs/lv04_star";
  static constexpr float kHalfWidth = 1477.84f;
  static constexpr float kHalfHeight = 768;
  static constexpr float kMinDistance = 250;

  Level5StarsScript() = default;
  Level5StarsScript(const Level5StarsScript&) = default;

 protected:
  void Awake() override;
};

// On the clouds; they carry no behaviour.
class Level5CloudsScript : public Component {
  PB_COMPONENT(Level5CloudsScript, Component)
 public:
  Level5CloudsScript() = default;
  Level5CloudsScript(const Level5CloudsScript&) = default;
};

}  // namespace pb
