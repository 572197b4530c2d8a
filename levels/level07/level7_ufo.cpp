/*
 * Drives the UFO's poses, sounds and picture bubble, and passes presses on to eventsDelegate.
 * Spoken lines steer it through StartTalkAnimation and StopTalkAnimation, which leave it in the
 * chest idle. Relocating it also moves the home that the drag-back flies to, and the end of that
 * flight restores the sorting order.
 */
#include "levels/level07/level7_ufo.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "levels/common/actor_report.h"
#include "levels/common/visual_cue.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level7Ufo::Describe(ClassBuilder<Level7Ufo>& c) {
  c.method("DidMoveToStart", &Level7Ufo::DidMoveToStart);
}

void Level7Ufo::Awake() {
  // The first copy stays fixed so that RelocateToInitialPosition still works after other
  // relocations; the second follows each one.
  _initialLocalPosition = _originalPosition = transform().localPosition();
  _touch.Take(*this, kTouchPriority);
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  // The completion name must match the one registered in Describe, or the sorting raised for a
  // drag would not be restored.
  _dragBack = DragBack(*gameObject(), {.speed = kFlightSpeed,
                                       .draggedSortingOrder = kSortingOrderWhenDragged,
                                       .completionMethod = "DidMoveToStart"});
  _dragBack.SetHome(transform().position());
}

void Level7Ufo::Start() { HideBubble(); }

void Level7Ufo::OnDestroy() {
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

void Level7Ufo::ShowBubble() {
  if (textBubble) textBubble->SetActive(true);
}

void Level7Ufo::HideBubble() {
  if (textBubble) textBubble->SetActive(false);
}

void Level7Ufo::PlayIdle() { PlaySequence(_skeletonAnimation.get(), {"idle"}, true); }

void Level7Ufo::PlayIdleChest() { PlaySequence(_skeletonAnimation.get(), {"throwing_idle"}, true); }

void Level7Ufo::RelocateToInitialPosition() { RelocateTo(_initialLocalPosition); }

void Level7Ufo::RelocateToPositionWithMicroscope() { RelocateTo(positionWithMicroscope); }

void Level7Ufo::RelocateTo(Vector3 localPosition) {
  // The local position is set first because the home below is read back from the resulting world
  // position.
  transform().SetLocalPosition(localPosition);
  _originalPosition = localPosition;
  // The flight home is in world space; the UFO's parent stays put.
  _dragBack.SetHome(transform().position());
}

// The pb:: prefix is needed: inside the class the bare name finds this member, which takes no
// argument.
void Level7Ufo::PlayVisualCue() { pb::PlayVisualCue(visualCue.get()); }

void Level7Ufo::StopVisualCue() { pb::StopVisualCue(visualCue.get()); }

void Level7Ufo::StartTalkAnimation(AudioClipID) {
  if (auto* audio = AudioManager::Instance()) {
    audio->PlaySoundEffect(AudioClipID::LEVEL7_SFX_UFO, kSfxVolume, true);
    audio->PlaySoundEffect(AudioClipID::LEVEL7_SFX_CHEST, kSfxVolume, false);
  }
  PlaySequence(_skeletonAnimation.get(), {"throwing", "throwing_speaks"}, true);
}

void Level7Ufo::StopTalkAnimation(AudioClipID) {
  // Only the UFO sound is stopped by hand; the chest sound was started without looping.
  if (auto* audio = AudioManager::Instance()) audio->StopSoundEffect(AudioClipID::LEVEL7_SFX_UFO);
  PlayIdleChest();
}

void Level7Ufo::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  // The cue goes before the press is reported, so a subscriber that starts it again in response
  // isn't overruled.
  StopVisualCue();
  ReportTo(*this, eventsDelegate,
           [&](ILevel7UfoSubscriber& m) { m.Level7UfoWasPressed(*gameObject()); });
}

void Level7Ufo::DidMoveToStart() { _dragBack.RestoreSorting(); }

}  // namespace pb
