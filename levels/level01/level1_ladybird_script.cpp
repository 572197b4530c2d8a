/*
 * Drives a small puppet whose bubble is a plain object switched on and off. The press is attached
 * in Awake, before OnEnable subscribes it, and a recognized tap goes on to the manager if one is
 * set. Start finds the skeleton, and the animation calls do nothing while it or its state is
 * missing.
 */
#include "levels/level01/level1_ladybird_script.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"

namespace pb {

void Level1LadybirdScript::Awake() { _press.Attach(*gameObject(), this, kTouchPriority); }

void Level1LadybirdScript::OnEnable() { _press.Subscribe(); }
void Level1LadybirdScript::OnDisable() { _press.Unsubscribe(); }

void Level1LadybirdScript::Start() {
  skeletonAnimation = GetComponent<SkeletonAnimation>();
  HideBubble();
}

void Level1LadybirdScript::ShowBubble() {
  if (bubble) bubble->SetActive(true);
}

void Level1LadybirdScript::HideBubble() {
  if (bubble) bubble->SetActive(false);
}

void Level1LadybirdScript::PlayIdle() {
  if (AnimationState* state = skeletonAnimation ? skeletonAnimation->state() : nullptr)
    state->SetAnimation(0, "no_blinking_talking", true);
}

void Level1LadybirdScript::PlayTalk() {
  AnimationState* state = skeletonAnimation ? skeletonAnimation->state() : nullptr;
  if (!state) return;
  state->SetAnimation(0, "talking", false);
  // Three pairs follow the first "talking", seven entries in all. The last one, at i == 2, loops,
  // so she talks on until another animation is set.
  for (int i = 0; i < 3; ++i) {
    state->AddAnimation(0, "talking_blinking", false, 0);
    state->AddAnimation(0, "talking", i == 2, 0);
  }
}

void Level1LadybirdScript::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  if (level1Manager) level1Manager->LadybirdWasPressed();
}

}  // namespace pb
