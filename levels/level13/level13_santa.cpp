/*
 * Turns touches on Santa, his sack and the reindeer's nose into sounds, animations and calls to
 * the level manager. Santa has two recognizers: one for dragging and tapping him, one for the
 * sack, and taps on both stay off until EnablePresses. His spoken lines go through the audio
 * manager, which gets him as animation target and drives StartTalkAnimation and StopTalkAnimation.
 * The nose works on its own: it follows a bone of the reindeer's skeleton and pulses when pressed.
 */
#include "levels/level13/level13_santa.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "levels/common/visual_cue.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;

void PlaySfx(AudioClipID clip) {
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(clip, Level13Santa::kSfxVolume, false);
}

}  // namespace

// ------------------------------------------------------------------- Santa

void Level13Santa::Awake() {
  // Dragging works from the start, but taps are off, so a short touch in phase 1 does not set off
  // bells and a line.
  _dragAndPressGR.Take(*this, kDragPriority)->pressEnabled = false;
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
}

void Level13Santa::Start() {
  if (!bag) {
    Log::Warning("[Level13Santa] no sack: its taps are left out.");
    return;
  }
  // Off until EnablePresses: in phase 1 a touch on the sack is Santa's drag.
  _bagPressGR.Attach(*bag, this, kBagPressPriority, _dragAndPressGR->pressEnabled);
}

void Level13Santa::OnEnable() {
  // Nothing to subscribe until Awake has taken the recognizer.
  if (!_dragAndPressGR) return;
  _dragAndPressGR.Subscribe();
  _bagPressGR.Subscribe();
}

void Level13Santa::OnDisable() {
  _dragAndPressGR.Unsubscribe();
  _bagPressGR.Unsubscribe();
}

void Level13Santa::OnDestroy() {
  // PlayLine hands this object to the audio manager as animation target, so the link has to go
  // before the object does.
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

// Called by PlaceForPhase2. Destroying the full collider makes this a one-way switch.
void Level13Santa::EnablePresses() {
  if (_dragAndPressGR) _dragAndPressGR->pressEnabled = true;
  _bagPressGR.SetTouchesEnabled(true);
  if (fullCollider) engine().Destroy(fullCollider.get());
}

void Level13Santa::PlayPressed() { PlaySequence(_skeletonAnimation.get(), {"pressed", "idle"}, true); }

void Level13Santa::PlayPressedBag() {
  PlaySequence(_skeletonAnimation.get(), {"pressed_bag", "idle"}, true);
}

void Level13Santa::PlayLine() {
  // A tap during his line is dropped rather than queued, so fast tapping does not pile up lines.
  if (_isBusy) return;
  // The counter rises in StartTalkAnimation and not here, so a line that never starts does not use
  // up its turn: 0 gives hoho, 1 hihi, 2 hoho again.
  const A clip = _dialogCounter % 2 == 0 ? A::LEVEL13_DIALOG_SANTA_HOHO : A::LEVEL13_DIALOG_SANTA_HIHI;
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(clip, kLineVolume, nullptr, this, AudioDialogPriority::Low, true);
}

bool Level13Santa::SayText(TextID textID) {
  if (_textBubbleHandler) _textBubbleHandler->SetText(textID);
  // The result is true even without a bubble to write in.
  return true;
}

void Level13Santa::StartTalkAnimation(AudioClipID clipID) {
  // Set when the line starts, not when it is requested, and cleared in StopTalkAnimation.
  _isBusy = true;
  ++_dialogCounter;
  PlayPressed();
  SayText(clipID == A::LEVEL13_DIALOG_SANTA_HOHO   ? TextID::LEVEL13_SANTA_HOHO
          : clipID == A::LEVEL13_DIALOG_SANTA_HIHI ? TextID::LEVEL13_SANTA_HIHI
                                                    : TextID::NONE);
  if (_textBubbleHandler) _textBubbleHandler->ShowBubble();
}

void Level13Santa::StopTalkAnimation(AudioClipID) {
  _isBusy = false;
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

void Level13Santa::TrackingTouchStarted(DragAndPressGestureRecognizer& gr, GameObject&) {
  // The manager gets Santa's own object, not the recognizer's target. All three drag callbacks
  // pass it on this way and do nothing without a delegate.
  if (eventsDelegate) eventsDelegate->Level13SantaStartedTrackingTouch(gr, *gameObject());
}

void Level13Santa::DragMoved(DragAndPressGestureRecognizer& gr, GameObject&) {
  if (eventsDelegate) eventsDelegate->Level13SantaDragMoved(gr, *gameObject());
}

void Level13Santa::DragEnded(DragAndPressGestureRecognizer& gr, GameObject&) {
  if (eventsDelegate) eventsDelegate->Level13SantaDragEnded(gr, *gameObject());
}

void Level13Santa::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  // The bells ring on each tap, also while PlayLine refuses because he is still talking.
  PlaySfx(A::LEVEL13_SFX_BELLS);
  PlayLine();
}

// The recognizer's type tells the two overloads apart: this one belongs to the sack. The animation
// and sound come with each tap, whether or not the manager still has presents to release.
void Level13Santa::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  PlayPressedBag();
  PlaySfx(A::LEVEL13_SFX_BAG);
  if (eventsDelegate) eventsDelegate->Level13SantaBagWasPressed(*gameObject());
}

// -------------------------------------------------------------- the nose

void Level13DeerNose::Describe(ClassBuilder<Level13DeerNose>& c) {
  c.routine("Glow", &Level13DeerNose::Glow);
}

void Level13DeerNose::Awake() { _pressGR.Attach(*gameObject(), this, kPressPriority); }

// Runs each frame, so the nose stays on the animated bone.
void Level13DeerNose::Update() {
  if (!deerSkeletonAnimation || !glow) return;
  const std::optional<Vector2> bone = deerSkeletonAnimation->BoneLocalPosition(kNoseBone);
  if (!bone) {
    // Logged once, as a missing bone would otherwise write an error every frame.
    if (!_boneMissingLogged)
      Log::Error(std::string("[Level13DeerNose] the reindeer has no bone \"") + kNoseBone + "\".");
    _boneMissingLogged = true;
    return;
  }
  // Done on the first frame that finds the bone; the glow starts invisible and small, ready for
  // the first pulse.
  if (!_didInit) {
    tween::fadeTo(glow.get(), 0).time(0).start();
    glow->transform().SetLocalScale(_minScale);
    _didInit = true;
  }
  const Vector3 at = transform().localPosition();
  // Only x and y follow the bone. The nose keeps its own z, and with it its depth.
  transform().SetLocalPosition({bone->x + _boneOffsetX, bone->y + _boneOffsetY, at.z});
}

void Level13DeerNose::PlayVisualCue() { pb::PlayVisualCue(visualCue.get()); }

void Level13DeerNose::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  // A second press during the pulses would start overlapping tweens on the same glow.
  if (_isBusy) return;
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(AudioClipID::LEVEL13_SFX_SIGN, Level13Santa::kSfxVolume, false);
  StopVisualCue(visualCue.get());
  StartRoutine("Glow");
}

Routine Level13DeerNose::Glow() {
  _isBusy = true;
  const float d = kPulseStepSeconds;
  struct Step {
    float opacity;
    bool big;
  };
  // Three swells, with the glow falling to 0.3 after the first two and to 0 after the last, so it
  // ends invisible and small as it began.
  constexpr Step kSteps[] = {{1, true}, {0.3f, false}, {1, true}, {0.3f, false}, {1, true}, {0, false}};
  int i = 0;
  for (const Step& step : kSteps) {
    if (glow) {
      // All steps are queued at once and spaced by their delay: step 3 starts at 3 * d and ends at
      // 4 * d, just as step 4 begins.
      tween::fadeTo(glow.get(), step.opacity).time(d).delay(d * float(i)).ease(Ease::Linear).start();
      tween::scaleTo(glow.get(), step.big ? _maxScale : _minScale)
          .time(d).delay(d * float(i)).ease(Ease::Linear).start();
    }
    ++i;
  }
  // The 6 is the number of entries in kSteps. If a step is added, it has to grow too, or the nose
  // accepts a press before the last pulse is over.
  co_await wait(d * 6);
  _isBusy = false;
}

}  // namespace pb
