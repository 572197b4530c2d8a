/*
 * Handles clicks on three menu controls: the settings wheel, the web site link and a play control.
 * The wheel and the link finish their work in a callback, after the turn or after the gate's
 * answer, while the play control runs a routine that fades out and loads the scene. OnClicked
 * returns true in all three, even when the click starts nothing.
 */
#include "frontend/home/home_click_behaviours.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "framework/ui/gated_link.h"
#include "frontend/home/home_manager.h"
#include "narration/audio/audio_manager.h"

namespace pb {

void KoleloClickBehaviour::Describe(ClassBuilder<KoleloClickBehaviour>& c) {
  c.method("ShowSettings", &KoleloClickBehaviour::ShowSettings);
}

bool KoleloClickBehaviour::OnClicked() {
  SettingsManager* settings = SettingsManager::Instance();
  if (settings && settings->IsHidden()) {
    // The tween calls ShowSettings by name when it completes, so the name must stay registered in
    // Describe.
    tween::rotateBy(gameObject(), {0, 0, 1})
        .time(kTurnSeconds)
        .onComplete(gameObject(), "ShowSettings")
        .start();
  }
  return true;
}

void KoleloClickBehaviour::ShowSettings() {
  if (SettingsManager* settings = SettingsManager::Instance()) settings->ShowSettings();
}

bool WhatElseClickBehaviour::OnClicked() {
  AskGate(*this, &WhatElseClickBehaviour::AdultVerificationEnded);
  return true;
}

void WhatElseClickBehaviour::AdultVerificationEnded(bool passed) {
  if (passed) OpenLink(links.websiteURL);
}

void PlayClickBehaviour::Describe(ClassBuilder<PlayClickBehaviour>& c) {
  c.routine("LoadLevel8", &PlayClickBehaviour::LoadLevel8);
}

bool PlayClickBehaviour::OnClicked() {
  auto* skeleton = GetComponent<SkeletonAnimation>();
  if (AnimationState* state = skeleton ? skeleton->state() : nullptr)
    state->SetAnimation(0, "pushed", false);
  if (!_loadingFirstLevel) StartRoutine("LoadLevel8");
  return true;
}

Routine PlayClickBehaviour::LoadLevel8() {
  // Checked here as well as in OnClicked, so a routine started while another is already leaving
  // ends at once.
  if (_loadingFirstLevel) co_return;
  _loadingFirstLevel = true;
  if (HomeManager* home = HomeManager::Instance()) home->FadeOut(1, kLeaveSeconds);
  if (AudioManager* audio = AudioManager::Instance()) audio->StopBackgroundMusic(kLeaveSeconds);
  // The wait equals the fade and music time. The manager is looked up again afterwards because it
  // may have been destroyed meanwhile.
  co_await wait(kLeaveSeconds);
  // The fade-out's last step would otherwise paint the screen white again.
  if (HomeManager* home = HomeManager::Instance()) {
    home->StopFade();
    home->ForceFade(0);
  }
  co_await nextFrame();
  engine().LoadScene("Level8");
}

}  // namespace pb
