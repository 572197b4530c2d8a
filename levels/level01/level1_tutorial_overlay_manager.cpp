/*
 * Drives a two-hole overlay by writing shader parameters into its renderer's material, and claims
 * touches while enabled. The indexed setters do the work; the numbered ones fix the index and pass
 * on a single value. Without a renderer the setters and the fade do nothing, and only Awake logs a
 * warning. The material holds the hole state, so this component keeps no copy of it.
 */
#include "levels/level01/level1_tutorial_overlay_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/hole_overlay.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"

namespace pb {

// Registers the one-float setters by name, since their hole index is already fixed. A renamed
// method needs its string and any caller using that string kept in step.
void Level1TutorialOverlayManager::Describe(ClassBuilder<Level1TutorialOverlayManager>& c) {
  c.method("UpdateTutorialHoleRadius1", &Level1TutorialOverlayManager::UpdateTutorialHoleRadius1)
      .method("UpdateTutorialHoleRadius2", &Level1TutorialOverlayManager::UpdateTutorialHoleRadius2)
      .method("UpdateTutorialHoleScaleX1", &Level1TutorialOverlayManager::UpdateTutorialHoleScaleX1)
      .method("UpdateTutorialHoleScaleX2", &Level1TutorialOverlayManager::UpdateTutorialHoleScaleX2)
      .method("UpdateTutorialHoleScaleY1", &Level1TutorialOverlayManager::UpdateTutorialHoleScaleY1)
      .method("UpdateTutorialHoleScaleY2",
              &Level1TutorialOverlayManager::UpdateTutorialHoleScaleY2);
}

// Null when no renderer is set, so every user has to test the result before writing.
Material* Level1TutorialOverlayManager::material() const {
  return renderer ? &renderer->material() : nullptr;
}

void Level1TutorialOverlayManager::Awake() {
  if (auto* m = material()) {
    // Black at 167/255, an alpha of about 0.655, so the scene stays visible through the overlay.
    m->SetColor(HoleOverlay::kColor, Color(0, 0, 0, 167.0f / 255.0f));
  } else {
    Log::Warning("Level1TutorialOverlayManager has no renderer: the overlay is not drawn.");
  }
}

// The subscription follows the enabled state, so disabling the component also stops it from
// blocking touches.
void Level1TutorialOverlayManager::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }
void Level1TutorialOverlayManager::OnDisable() { TouchDispatcher::Unsubscribe(this); }

// Fades the renderer's own object linearly and leaves its children out, so their opacity is not
// changed by this tween.
void Level1TutorialOverlayManager::FadeTutorialOverlay(float opacity, float duration) {
  if (!renderer) return;
  tween::fadeTo(renderer->gameObject(), opacity)
      .time(duration)
      .ease(Ease::Linear)
      .includeChildren(false)
      .start();
}

void Level1TutorialOverlayManager::UpdateTutorialHoleCenter(int index, Vector3 c) {
  if (auto* m = material())
    m->SetVector(index == 2 ? HoleOverlay::kCenter2 : HoleOverlay::kCenter, Vector4(c, 0));
}

void Level1TutorialOverlayManager::UpdateTutorialHoleRadius(int index, float value) {
  auto* m = material();
  if (!m) return;
  if (index == 1) m->SetFloat(HoleOverlay::kRadius, value);
  if (index == 2) m->SetFloat(HoleOverlay::kRadius2, value);
}

void Level1TutorialOverlayManager::SetScaleComponent(int index, int axis, float value) {
  auto* m = material();
  if (!m) return;
  auto name = index == 2 ? HoleOverlay::kScale2 : HoleOverlay::kScale;
  // Both axes share one vector, so it is read first and written back whole. Setting axis 0 to 3 on
  // a scale of (1, 2) gives (3, 2); building a new vector would lose the other axis.
  Vector4 scale = m->GetVector(name);
  (axis == 0 ? scale.x : scale.y) = value;
  m->SetVector(name, scale);
}

void Level1TutorialOverlayManager::UpdateTutorialHoleScaleX(int index, float value) {
  SetScaleComponent(index, 0, value);
}
void Level1TutorialOverlayManager::UpdateTutorialHoleScaleY(int index, float value) {
  SetScaleComponent(index, 1, value);
}

}  // namespace pb
