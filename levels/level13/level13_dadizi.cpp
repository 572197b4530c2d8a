/*
 * Plays Dadizi's idle, speech and subtitles, and passes taps on her body or hat to the delegate.
 * Speech is driven by the audio side: PlayLine only requests a clip, StartTalkAnimation sets the
 * busy flag, the animation and the bubble, and StopTalkAnimation undoes them. The busy flag blocks
 * both idling and a new request, so neither cuts into a line in progress.
 */
#include "levels/level13/level13_dadizi.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "levels/common/actor_line.h"
#include "levels/common/visual_cue.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;

// Pairs her clips with their subtitles; a clip not listed here neither animates her nor ends her
// line. PlayLine and IsExclamation count on the exclamations coming first.
constexpr ActorLine kLines[] = {
    {A::LEVEL13_DIALOG_DADIZI_WOW_1, T::LEVEL13_DADIZI_WOW_1},
    {A::LEVEL13_DIALOG_DADIZI_WOW_2, T::LEVEL13_DADIZI_WOW_2},
    {A::LEVEL13_DIALOG_DADIZI_HALLO, T::LEVEL13_DADIZI_HALLO},
    {A::LEVEL13_DIALOG_DADIZI_THANKS_1, T::LEVEL13_DADIZI_THANKS_1},
    {A::LEVEL13_DIALOG_DADIZI_THANKS_2, T::LEVEL13_DADIZI_THANKS_2},
    {A::LEVEL13_DIALOG_DADIZI_OOPS, T::LEVEL13_DADIZI_OOPS},
};
// The first three are her exclamations, in their order.
constexpr int kExclamations = 3;

bool IsExclamation(AudioClipID clip) {
  for (int i = 0; i < kExclamations; ++i)
    if (kLines[i].clip == clip) return true;
  return false;
}

}  // namespace

void Level13Dadizi::Describe(ClassBuilder<Level13Dadizi>& c) {
  c.routine("DoPlayIdle", &Level13Dadizi::DoPlayIdle);
}

void Level13Dadizi::Awake() {
  _pressGR.Attach(*gameObject(), this, kBodyPressPriority);
  // The hat has a recognizer of its own, so its taps can be told from the body's by target.
  if (hat) _hatPressGR.Attach(*hat, this, kHatPressPriority);
  else Log::Warning("[Level13Dadizi] no hat: its tap is left out.");
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
}

void Level13Dadizi::Start() { PlayIdle(); }

void Level13Dadizi::OnEnable() {
  _pressGR.Subscribe();
  _hatPressGR.Subscribe();
}

void Level13Dadizi::OnDisable() {
  _pressGR.Unsubscribe();
  _hatPressGR.Unsubscribe();
}

void Level13Dadizi::OnDestroy() {
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

void Level13Dadizi::PlayIdle() {
  if (_isBusy) return;
  StopRoutine("DoPlayIdle");
  StartRoutine("DoPlayIdle");
}

Routine Level13Dadizi::DoPlayIdle() {
  PlaySequence(_skeletonAnimation.get(),
               {"idle", "idle", "flashes", "idle", "flashes", "flashes", "idle", "idle", "flashes",
                "idle"},
               true);
  co_await wait(kIdleCycleSeconds);
  // Begins the next round. This must stay last, as PlayIdle stops this very routine before
  // starting it anew.
  PlayIdle();
}

void Level13Dadizi::PlayTalk() {
  StopRoutine("DoPlayIdle");
  PlaySequence(_skeletonAnimation.get(), {"speaks"}, true);
}

// The counter moves on when an exclamation starts, not here, so a refused line is offered again. A
// counter of 4 gives 4 % 3 = 1, the second exclamation.
void Level13Dadizi::PlayLine() {
  if (_isBusy) return;
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(kLines[_lineCounter % kExclamations].clip, kLineVolume, nullptr, this,
                      AudioDialogPriority::Low, true);
}

bool Level13Dadizi::SayText(TextID textID) {
  if (_textBubbleHandler) _textBubbleHandler->SetText(textID);
  return true;
}

void Level13Dadizi::StartTalkAnimation(AudioClipID clipID) {
  const ActorLine* line = FindLine(kLines, clipID);
  if (!line) {
    // Only her own lines have a subtitle here.
    Log::Error("[Level13Dadizi] no line of hers: " + std::string(ToString(clipID)));
    return;
  }
  _isBusy = true;
  if (IsExclamation(clipID)) ++_lineCounter;
  PlayTalk();
  // The text is set before the bubble shows, so it doesn't open with the last line's words.
  SayText(line->text);
  if (_textBubbleHandler) _textBubbleHandler->ShowBubble();
}

void Level13Dadizi::StopTalkAnimation(AudioClipID clipID) {
  if (!FindLine(kLines, clipID)) return;
  // Cleared before PlayIdle, which returns at once while she is busy.
  _isBusy = false;
  PlayIdle();
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

// Both events hand over Dadizi's own object, not the hat. The cue is stopped even when no delegate
// is set.
void Level13Dadizi::PressWasRecognized(PressGestureRecognizer&, GameObject& target) {
  if (&target == gameObject()) {
    StopVisualCue(visualCue.get());
    if (eventsDelegate) eventsDelegate->Level13DadiziWasPressed(*gameObject());
  } else if (hat && &target == hat.get()) {
    StopVisualCue(hatVisualCue.get());
    if (eventsDelegate) eventsDelegate->Level13DadiziHatWasPressed(*gameObject());
  }
}

}  // namespace pb
