/*
 * Runs an actor that can be tapped, dragged and made to speak. Awake takes the recognizer and sets
 * a home for the spring back, which UpdateStartPosition corrects once the screen's width is known.
 * PlayRandom and PlayExclamation pass a clip to the audio manager with this object as the
 * animation target; the talk methods then use the clip's id to choose bubble text and animation.
 */
#include "levels/level07/level7_dadizi.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "levels/common/actor_line.h"
#include "levels/common/actor_report.h"
#include "levels/common/screen_stretch.h"
#include "levels/common/visual_cue.h"
#include "levels/level07/level7_spring_back.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;

// StartTalkAnimation ignores a clip that has no row here, so a new spoken line needs one to get
// its bubble.
constexpr ActorLine kLines[] = {
    {A::LEVEL7_DIALOG_DADIZI_TRAFFIC, T::LEVEL7_DADIZI_TRAFFIC},
    {A::LEVEL7_DIALOG_DADIZI_DONT_UNDERSTAND, T::LEVEL7_DADIZI_DONT_UNDERSTAND},
    {A::LEVEL7_DIALOG_DADIZI_RANDOM_1, T::LEVEL7_DADIZI_RANDOM_1},
    {A::LEVEL7_DIALOG_DADIZI_RANDOM_2, T::LEVEL7_DADIZI_RANDOM_2},
    {A::LEVEL7_DIALOG_DADIZI_RANDOM_3, T::LEVEL7_DADIZI_RANDOM_3},
    {A::LEVEL7_DIALOG_DADIZI_EXCLAMATION, T::LEVEL7_DADIZI_EXCLAMATION},
};
// Serves both as PlayRandom's running order and as IsShortLine's test. PlayRandom wraps at 3, so
// that number must match the entries here.
constexpr A kShortLines[] = {A::LEVEL7_DIALOG_DADIZI_RANDOM_1, A::LEVEL7_DIALOG_DADIZI_RANDOM_2,
                             A::LEVEL7_DIALOG_DADIZI_RANDOM_3};

bool IsShortLine(A clip) {
  for (A c : kShortLines)
    if (c == clip) return true;
  return false;
}

}  // namespace

void Level7Dadizi::Describe(ClassBuilder<Level7Dadizi>& c) {
  // These strings are how tweens and StartRoutine find the methods, so a name must change here and
  // at its use together.
  c.method("MovedToInitialPosition", &Level7Dadizi::MovedToInitialPosition)
      .routine("UpdateStartPosition", &Level7Dadizi::UpdateStartPosition);
}

void Level7Dadizi::Awake() {
  _touch.Take(*this, kTouchPriority);
  // As with her spring back's start, only the flight stops: her other tweens run on.
  _stopsTweensWhenLetGo = false;
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  _initialPosition = transform().position();
  _dragBack = DragBack(*gameObject(), Level7SpringBack());
  _dragBack.SetHome(_initialPosition);
  StartRoutine("UpdateStartPosition");
}

// Moves the stored position, the spring back's home and the actor together; if one were left
// behind, a drag would return her to a different spot from where she stood.
Routine Level7Dadizi::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  _initialPosition = ScreenStretch::Current().OnScreen(_initialPosition);
  _dragBack.SetHome(_initialPosition);
  transform().SetPosition(_initialPosition);
}

void Level7Dadizi::OnDestroy() {
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

void Level7Dadizi::SetPressEnabled(bool enabled) {
  if (_touch) _touch->pressEnabled = enabled;
}

void Level7Dadizi::PlayIdle() { PlaySequence(_skeletonAnimation.get(), {"idle"}, true); }

void Level7Dadizi::PlayLookUfo() { PlaySequence(_skeletonAnimation.get(), {"look_ufo"}, true); }

void Level7Dadizi::PlayRandom() {
  const A line = kShortLines[_randomCounter];
  // Steps 0, 1, 2 and back to 0, and moves on even when there is no audio manager to play the
  // line.
  _randomCounter = (_randomCounter + 1) % 3;
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(line, kLineVolume, nullptr, this, AudioDialogPriority::Low, false);
}

void Level7Dadizi::PlayExclamation() {
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(A::LEVEL7_DIALOG_DADIZI_EXCLAMATION, kLineVolume, nullptr, this,
                      AudioDialogPriority::Medium, false);
}

void Level7Dadizi::PlayVisualCue() { pb::PlayVisualCue(visualCue.get()); }

void Level7Dadizi::StopVisualCue() { pb::StopVisualCue(visualCue.get()); }

void Level7Dadizi::StartTalkAnimation(AudioClipID clipID) {
  const ActorLine* line = FindLine(kLines, clipID);
  if (!line) return;
  if (_textBubbleHandler) {
    _textBubbleHandler->SetText(line->text);
    _textBubbleHandler->ShowBubble();
  }
  // Only the short lines change her animation; during the others she keeps whatever she was
  // playing, such as the look at the UFO.
  if (IsShortLine(clipID)) PlaySequence(_skeletonAnimation.get(), {"idle", "pressed"}, true);
}

void Level7Dadizi::StopTalkAnimation(AudioClipID clipID) {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
  // After that line she keeps looking at the UFO.
  if (clipID != A::LEVEL7_DIALOG_DADIZI_DONT_UNDERSTAND) PlayIdle();
}

void Level7Dadizi::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  StopVisualCue();
  // Only reports the tap; whether she answers is up to the delegate.
  ReportTo(*this, eventsDelegate,
           [&](ILevel7DadiziSubscriber& m) { m.Level7DadiziWasPressed(*gameObject()); });
}

// Puts back the sorting order that a drag raised.
void Level7Dadizi::MovedToInitialPosition() { _dragBack.RestoreSorting(); }

}  // namespace pb
