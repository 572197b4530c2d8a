#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace pb {

class Image;

// The phase-2 help panel: Ogi's symbol glides to its picture, fades, jumps
// back and fades in again, over and over, to show the child the drag.
class Level7PanelWithOgi : public Component {
  PB_COMPONENT(Level7PanelWithOgi, Component)
 public:
  static constexpr float kGlideSeconds = 2;
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kJumpBackDelay = 2.31f;
  static constexpr float kFadeInDelay = 2.8f;
  static constexpr float kDemonstrationSeconds = 3.2f;

  static void Describe(ClassBuilder<Level7PanelWithOgi>& c);

  Level7PanelWithOgi() = default;
  Level7PanelWithOgi(const Level7PanelWithOgi&) = default;

  // ---- Scene data ----
  Ref<Image> ogiSymbol;
  Vector3 ogiSymbolInitialPosition;
  Vector3 ogiSymbolTargetPosition;

  void RelocateToInitialPosition();
  void StartAnimating();
  // Tweens already started run on.
  void StopAnimating();

  // ---- Reached by name ----
  Routine DoAnimate();
  void ChangeOgiSymbolOpacity(float value);

 private:
  void Demonstrate();
};

}  // namespace pb
