/*
 * Drives a draggable character whose poses and sparkles are called for from outside, and passes
 * taps on her and her two parts to one delegate. Awake fills the touch, skeleton and drag-back
 * members that later calls use, and Start makes her the receiver of her parts' reports. The home
 * point in _dragBack is shared by the screen correction and the drag set-up. The talk callbacks
 * show her bubble for her own lines and settle her pose when a clip ends.
 */
#include "levels/level08/level8_dadizi.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "levels/common/particle_cue.h"
#include "levels/common/screen_stretch.h"
#include "levels/level08/level8_pressable_part.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using ID = AudioClipID;

// Both ends count, and the test relies on the clips of a range standing together in the enum.
bool Within(ID clip, ID first, ID last) {
  return int(clip) >= int(first) && int(clip) <= int(last);
}

}  // namespace

// The drag-back set-up and StartRoutine name these two as strings, so a rename here must be made
// there too.
void Level8Dadizi::Describe(ClassBuilder<Level8Dadizi>& c) {
  c.method("DidMoveToStart", &Level8Dadizi::DidMoveToStart)
      .routine("UpdateStartPosition", &Level8Dadizi::UpdateStartPosition);
}

void Level8Dadizi::Awake() {
  if (!_touch.Find(*this, kTouchPriority))
    Log::Warning("[Level8Dadizi] no drag-and-press recognizer: she takes no touches.");
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubble = GetComponent<TextBubbleHandler>();
  _dragBack = DragBack(*gameObject(), {.speed = kFlyBackSpeed,
                                       .draggedSortingOrder = kSortingOrderWhenDragged,
                                       .completionMethod = "DidMoveToStart"});
  // Her home is the place she was given, never where a finger caught her.
  _dragBack.SetHome(transform().position());
  StartRoutine("UpdateStartPosition");
}

Routine Level8Dadizi::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  // The stored home is corrected, not her present position, so home and body meet at one point
  // once the width is known.
  _dragBack.SetHome(ScreenStretch::Current().OnScreen(_dragBack.home()));
  transform().SetPosition(_dragBack.home());
}

void Level8Dadizi::Start() {
  if (bag) bag->eventsDelegate = this;
  if (necklace) necklace->eventsDelegate = this;
}

void Level8Dadizi::OnDestroy() {
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

// ------------------------------------------------------------ animations

void Level8Dadizi::PlayIdle() { PlaySequence(_skeletonAnimation.get(), {"idle"}, true); }
void Level8Dadizi::PlayPressed() { PlaySequence(_skeletonAnimation.get(), {"pressed"}, true); }
void Level8Dadizi::PlayPullOutBag() {
  PlaySequence(_skeletonAnimation.get(), {"bag_comes_out", "idle_bag"}, true);
}
void Level8Dadizi::PlayIdleBag() { PlaySequence(_skeletonAnimation.get(), {"idle_bag"}, true); }
void Level8Dadizi::PlayPullOutNecklace() {
  PlaySequence(_skeletonAnimation.get(), {"necklace_out", "idle_necklace"}, true);
}
void Level8Dadizi::PlayPullOutObject() {
  PlaySequence(_skeletonAnimation.get(), {"object_out", "idle_necklace"}, true);
}

void Level8Dadizi::PullOutNextObject() {
  // The count is read before it goes up: 0 pulls out the necklace, while 1, 2 and 3 play the
  // object animation.
  numberOfPulledOutObjects == 0 ? PlayPullOutNecklace() : PlayPullOutObject();
  ++numberOfPulledOutObjects;
}

void Level8Dadizi::PlayBagVisualCue() {
  if (bag) PlayCue(bag->visualCue, true);
}
void Level8Dadizi::StopBagVisualCue() {
  if (bag) PlayCue(bag->visualCue, false);
}
void Level8Dadizi::PlayNecklaceVisualCue() {
  if (necklace) PlayCue(necklace->visualCue, true);
}

// ------------------------------------------------------------ dragging

void Level8Dadizi::EnableDragging() {
  // Home is taken first, so no drag can begin while the old place is still stored.
  _dragBack.SetHome(transform().position());
  if (_touch) _touch->dragEnabled = true;
}

void Level8Dadizi::DidMoveToStart() { ReorderToBack(); }
void Level8Dadizi::ReorderToBack() { _dragBack.RestoreSorting(); }
void Level8Dadizi::ReorderToFront() { _dragBack.DragStarted(); }

void Level8Dadizi::TrackingTouchStarted(DragAndPressGestureRecognizer&, GameObject&) {
  // The soft sparkle ends at first contact, even if the touch becomes a drag; the strong one waits
  // for a recognized press.
  PlayCue(visualCueSoft, false);
  _dragBack.FingerDown();
}

void Level8Dadizi::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  PlayCue(visualCue, false);
  if (auto* d = eventsDelegate.get()) d->Level8DadiziWasPressed(*this);
}

// ------------------------------------------------------------ lines

void Level8Dadizi::StartTalkAnimation(AudioClipID clipID) {
  if (!Within(clipID, ID::LEVEL8_DIALOG_DADIZI_BUT_HOW_1, ID::LEVEL8_DIALOG_DADIZI_BAG_PRESS_4))
    return;
  if (!_textBubble) return;
  // The clip's number doubles as the text's number, so the range tested above must have matching
  // values in both enums.
  _textBubble->SetText(TextID(int(clipID)));
  _textBubble->ShowBubble();
}

// After a tap line she stands idle again; after a bag line she holds her bag.
void Level8Dadizi::StopTalkAnimation(AudioClipID clipID) {
  // The else branch takes every clip outside the tap range, so a line that showed no bubble also
  // leaves her in the bag pose.
  if (Within(clipID, ID::LEVEL8_DIALOG_DADIZI_BUT_HOW_1, ID::LEVEL8_DIALOG_DADIZI_BUT_HOW_4))
    PlayIdle();
  else
    PlayIdleBag();
  if (_textBubble) _textBubble->HideBubble();
}

// ------------------------------------------------------------ her parts

void Level8Dadizi::Level8DadiziBagWasPressed(Level8DadiziBag&) {
  if (auto* d = eventsDelegate.get()) d->Level8DadiziBagWasPressed(*this);
}

void Level8Dadizi::Level8DadiziNecklaceWasPressed(Level8DadiziNecklace&) {
  // The necklace's sparkle is put out before the relay, whereas a bag tap leaves the bag's sparkle
  // on until StopBagVisualCue is called.
  if (necklace) PlayCue(necklace->visualCue, false);
  if (auto* d = eventsDelegate.get()) d->Level8DadiziNecklaceWasPressed(*this);
}

}  // namespace pb
