/*
 * Resets whichever of the animator, sprite, mesh, skeleton and shadow components the object has,
 * skipping those it lacks. The skeleton is reached only through a mesh renderer.
 */
#include "levels/level02/level2_animation_reset.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/dragdrop/hide_shadow_behaviour.h"

namespace pb {

void Level2AnimationReset::Describe(ClassBuilder<Level2AnimationReset>& c) {
  c.method("SetDefaultState", &Level2AnimationReset::SetDefaultState);
}

void Level2AnimationReset::SetDefaultState() {
  // An object without a default state keeps whatever its animator shows.
  if (auto* animator = GetComponent<Animator>(); animator && !defaultAnimationName.empty())
    animator->Play(defaultAnimationName);

  // The whole colour is overwritten, so any tint is lost as well. Hiding works through alpha 0 and
  // leaves the renderer enabled.
  if (auto* sprite = GetComponent<SpriteRenderer>())
    sprite->SetColor({1, 1, 1, hideSprite ? 0.f : 1.f});

  if (auto* mesh = GetComponent<MeshRenderer>()) {
    mesh->SetEnabled(true);
    if (auto* skeleton = GetComponent<SkeletonAnimation>()) {
      // The setup pose comes first, so bones and slots the default animation does not key hold no
      // leftovers from the last one.
      skeleton->SetToSetupPose();
      AnimationState* state = skeleton->state();
      if (state && !defaultAnimationName.empty()) {
        state->ClearTracks();
        state->SetAnimation(0, defaultAnimationName, false);
        // Time stands still from here on, so the pose is applied explicitly below. This method
        // does not raise the scale again.
        skeleton->timeScale = 0;
        skeleton->ApplyPose();
      }
    }
  }

  if (auto* shadow = GetComponent<HideShadowBehaviour>()) shadow->ShowShadow();
}

}  // namespace pb
