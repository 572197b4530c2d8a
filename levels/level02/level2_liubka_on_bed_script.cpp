/*
 * Turns touches and the start and end of the laugh line into animations on two skeletons. A drag
 * plays the laugh clip with this object as its animation target; StartTalkAnimation then shows the
 * second skeleton and StopTalkAnimation brings back the first. _hasWand picks the wand or the
 * bare-handed variant of wave, laugh and idle. During a laugh only the own mesh is hidden and the
 * object stays active, so its touch subscription lasts.
 */
#include "levels/level02/level2_liubka_on_bed_script.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "levels/common/actor_report.h"
#include "levels/level02/level2_liubka_animations_scripts.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void LiubkaOnBedScript::Describe(ClassBuilder<LiubkaOnBedScript>& c) {
  c.method("ResetWand", &LiubkaOnBedScript::ResetWand)
      .method("PlayTakeWand", &LiubkaOnBedScript::PlayTakeWand)
      .method("PlayMakeMagic", &LiubkaOnBedScript::PlayMakeMagic)
      .method("PlayIdleStick", &LiubkaOnBedScript::PlayIdleStick)
      .method("PlayWave", &LiubkaOnBedScript::PlayWave)
      .method("PlayLaugh", &LiubkaOnBedScript::PlayLaugh)
      .method("PlayIdle", &LiubkaOnBedScript::PlayIdle);
}

void LiubkaOnBedScript::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  // Taken here because OnEnable subscribes this recognizer.
  _dragAndPressGR.Take(*this, kTouchPriority);
}

void LiubkaOnBedScript::OnEnable() { _dragAndPressGR.Subscribe(); }

void LiubkaOnBedScript::OnDisable() { _dragAndPressGR.Unsubscribe(); }

// ------------------------------------------------------------------ touches

void LiubkaOnBedScript::DragMoved(DragAndPressGestureRecognizer&, GameObject&) {
  if (AudioManager* audio = AudioManager::Instance()) {
    const AudioItem* current = audio->currentAudioItem();
    // Moves arrive many times in one drag. The line is started only when it is not the current
    // one, or each move would cut it and begin again.
    bool laughing = current && !current->clipIDs.empty() &&
                    current->clipIDs.front() == AudioClipID::LEVEL2_DIALOG_LUBKA_HIHI;
    if (!laughing)
      audio->PlayDialog(AudioClipID::LEVEL2_DIALOG_LUBKA_HIHI, kLaughVolume, nullptr, this,
                        AudioDialogPriority::Low, true);
  }
  // Nothing here clears the flag, so the manager hears of the first tickle only.
  if (_wasTickled) return;
  _wasTickled = true;
  ReportTo(*this, level2Manager, [](auto& m) { m.LubkaWasTickled(); });
}

void LiubkaOnBedScript::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  // During a laugh her own mesh is hidden, so a wave would not be seen.
  if (!_isLaughing) PlayWave();
}

void LiubkaOnBedScript::StartTalkAnimation(AudioClipID clipID) {
  if (clipID != AudioClipID::LEVEL2_DIALOG_LUBKA_HIHI) return;
  _isLaughing = true;
  // Handed over to her second skeleton (music, cards): that show is left alone.
  if (gameObject()->activeInHierarchy()) PlayLaugh();
}

void LiubkaOnBedScript::StopTalkAnimation(AudioClipID clipID) {
  if (clipID != AudioClipID::LEVEL2_DIALOG_LUBKA_HIHI) return;
  _isLaughing = false;
  if (gameObject()->activeInHierarchy())
    PlayIdle();
  else
    SetOwnRendererEnabled(true);  // ready for when she is given back
}

// --------------------------------------------------------------- animation

void LiubkaOnBedScript::PlayTakeWand() {
  // From here on wave, laugh and idle use their wand variants, until ResetWand.
  _hasWand = true;
  PlaySequence(_skeletonAnimation.get(), {"get_stick", "idle_stick"}, true);
}

void LiubkaOnBedScript::PlayMakeMagic() {
  for (const auto& particles : particlesWand)
    if (particles) particles->Play();
  PlaySequence(_skeletonAnimation.get(), {"stick_up", "make_magic"}, true);
}

void LiubkaOnBedScript::PlayIdleStick() {
  for (const auto& particles : particlesWand)
    if (particles) particles->Stop();
  PlaySequence(_skeletonAnimation.get(), {"stick_down", "idle_stick"}, true);
}

void LiubkaOnBedScript::PlayWave() {
  // Ends in the idle that fits the wand flag; LiubkaOnTouchBehaviour looks for these same two
  // names.
  PlaySequence(_skeletonAnimation.get(), {"waving", _hasWand ? "idle_stick" : "idle"}, true);
}

void LiubkaOnBedScript::PlayLaugh() {
  if (lubkaAnimations) {
    lubkaAnimations->gameObject()->SetActive(true);
    if (_hasWand)
      lubkaAnimations->PlayLaughStick();
    else
      lubkaAnimations->PlayLaugh();
  }
  SetOwnRendererEnabled(false);
}

void LiubkaOnBedScript::PlayIdle() {
  SetOwnRendererEnabled(true);
  if (lubkaAnimations) lubkaAnimations->gameObject()->SetActive(false);
  // The mesh has just been shown again and could still hold its old pose, so the idle pose is
  // applied at once.
  if (PlaySequence(_skeletonAnimation.get(), {_hasWand ? "idle_stick" : "idle"}, true))
    _skeletonAnimation->ApplyPose();
}

void LiubkaOnBedScript::SetOwnRendererEnabled(bool enabled) {
  if (!_skeletonAnimation) return;
  if (MeshRenderer* renderer = _skeletonAnimation->meshRenderer()) renderer->SetEnabled(enabled);
}

}  // namespace pb
