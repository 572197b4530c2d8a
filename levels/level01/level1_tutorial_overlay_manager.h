#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_blocker.h"

namespace pb {

class Renderer;
class Material;

// The tutorial's dark overlay with its two holes. While it exists it claims
// every touch that no one in front of it (priority below 0) has taken; the
// holes are only visual.
class Level1TutorialOverlayManager : public Component, public TouchBlocker {
  PB_COMPONENT(Level1TutorialOverlayManager, Component)
 public:
  static constexpr int kTouchPriority = 0;
  static void Describe(ClassBuilder<Level1TutorialOverlayManager>& c);

  // Scene data: draws the overlay (its material has the hole parameters).
  Ref<Renderer> renderer;

  void FadeTutorialOverlay(float opacity, float duration);
  // Index 2 places hole 2; any other index hole 1.
  void UpdateTutorialHoleCenter(int index, Vector3 newCenter);
  // Index 1 or 2; any other index changes nothing.
  void UpdateTutorialHoleRadius(int index, float value);
  // Index 2 stretches hole 2; any other index hole 1.
  void UpdateTutorialHoleScaleX(int index, float value);
  void UpdateTutorialHoleScaleY(int index, float value);

  void UpdateTutorialHoleRadius1(float v) { UpdateTutorialHoleRadius(1, v); }
  void UpdateTutorialHoleRadius2(float v) { UpdateTutorialHoleRadius(2, v); }
  void UpdateTutorialHoleScaleX1(float v) { UpdateTutorialHoleScaleX(1, v); }
  void UpdateTutorialHoleScaleX2(float v) { UpdateTutorialHoleScaleX(2, v); }
  void UpdateTutorialHoleScaleY1(float v) { UpdateTutorialHoleScaleY(1, v); }
  void UpdateTutorialHoleScaleY2(float v) { UpdateTutorialHoleScaleY(2, v); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Material* material() const;
  void SetScaleComponent(int index, int axis, float value);
};

}  // namespace pb
