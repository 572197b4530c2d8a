// The introduction on the square and the search for the toaster.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/tintable.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/scene/fader_script.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/particle_cue.h"
#include "levels/level06/level6_bag.h"
#include "levels/level08/level8_dadizi.h"
#include "levels/level08/level8_manager.h"
#include "levels/level08/level8_pressable_part.h"
#include "levels/level08/level8_stones.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using ID = AudioClipID;
using Phase = Level8Manager::Level8Phase;
// Time of the sign's moves in and out; the introduction also counts back from it to start the
// sign.
constexpr float kSignSeconds = 3;
constexpr int kSignPressPriority = 60;
// A shout every 5 seconds, seen for 2: the showing must stay shorter than the interval, or a late
// hide would take away the next shout.
constexpr float kCrowdBubbleEvery = 5;
constexpr float kCrowdBubbleFor = 2;
constexpr float kLadybirdFadeSeconds = 0.3f;
constexpr int kToasterFoundSortingOrder = 110;

float ClipLength(ID clip) {
  auto* audio = AudioManager::Instance();
  // Without audio the length is 0, so waits built on it end instead of holding the scene.
  return audio ? audio->GetDurationForClipID(clip) : 0;
}

}  // namespace

// ------------------------------------------------------ the introduction

Routine Level8Manager::GamePhase1() {
  // Runs as a fixed script with two stops for the player: a press on the ladybird, then one on the
  // sign. All other waits follow clips or tweens.
  _currentPhase = Phase::Phase1;
  Level3LadybirdScript* n = narrator();
  if (ladybird) ladybird->SetActive(true);
  if (TextBubbleHandler* b = n ? n->_textBubbleHandler.get() : nullptr) {
    // The bubble must stop following the ladybird first, so that it stays at the place given to it
    // here.
    b->followObject = false;
    PlaceObject(b->holderBubble, _ladybirdBubbleAwayPosition);
    if (b->bubble) b->bubble->transform().SetLocalScale(_ladybirdBubbleAwayScale);
  }
  PlaceObject(ladybird, _ladybirdStartPosition);
  PlayCue(ladybirdVisualCue, true);
  _wasLadybirdPressed = false;
  while (!_wasLadybirdPressed) co_await wait(kPollSeconds);

  // The flag is cleared before the line is asked for; clearing it afterwards could wipe out an
  // early report and leave the wait below without an end.
  PlayCue(ladybirdVisualCue, false);
  // A refused introduction never reports its end: the scene goes on without it.
  _didLadybirdFinishSayingIntro = false;
  if (!NarratorSays({.clips = {ID::LEVEL8_DIALOG_LADYBIRD_INTRO, ID::LEVEL8_DIALOG_VOICE_SIGN},
                     .pausesAfterClips = {0},
                     .bubble = TextID::LEVEL8_LADYBIRD_INTRO,
                     .priority = AudioDialogPriority::Medium,
                     .callbackTarget = this}))
    _didLadybirdFinishSayingIntro = true;
  // The sign sets off so that it arrives as the introduction ends: a 10-second clip gives a wait
  // of 7, then 3 of movement. A clip shorter than 3 seconds would give a negative wait, hence the
  // floor at 0.
  co_await wait(std::max(0.0f, ClipLength(ID::LEVEL8_DIALOG_LADYBIRD_INTRO) - kSignSeconds));
  if (sign) {
    tween::scaleTo(sign.get(), {1, 1, 1}).time(kSignSeconds).ease(Ease::Linear).start();
    tween::moveTo(sign.get(), _signTargetPosition).time(kSignSeconds).ease(Ease::Linear).start();
  }
  while (!_didLadybirdFinishSayingIntro) co_await wait(kPollSeconds);

  if (_dadiziScript) PlayCue(_dadiziScript->visualCueSoft, true);
  // Attached only after the introduction, so pressing the sign while it slides in doesn't count.
  if (sign) _signPress.Attach(*sign, this, kSignPressPriority);
  PlayCue(signVisualCue, true);
  _wasSignPressed = false;
  // Without a sign there is nothing to read: the crowd starts at once.
  while (!_wasSignPressed && sign) co_await wait(kPollSeconds);

  PlayCue(signVisualCue, false);
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(ID::LEVEL8_DIALOG_VOICE_SIGN, 0.5f, nullptr, this,
                      AudioDialogPriority::Medium, false);
  // Timed by the clip's length, because AudioPlaybackDidFinish raises no flag for the sign's line.
  co_await wait(ClipLength(ID::LEVEL8_DIALOG_VOICE_SIGN));
  if (sign)
    tween::moveTo(sign.get(), _signOutOfScreenPosition)
        .time(kSignSeconds)
        .ease(Ease::Linear)
        .start();
  co_await wait(1.5f);

  if (_stonesScript) _stonesScript->RunStonesPartial();
  SetCrowdNoise(0.03f, true);
  // Dadizi can't be dragged during the second introduction; EnableDragging below lifts this before
  // he leaves.
  if (_dadiziScript && _dadiziScript->recognizer())
    _dadiziScript->recognizer()->dragEnabled = false;
  // The next line doesn't ask to interrupt, so whatever is still being said is stopped for it.
  if (auto* audio = AudioManager::Instance()) audio->StopCurrentDialog();
  // Still true from the first introduction; without the reset the wait below would be over at
  // once.
  _didLadybirdFinishSayingIntro = false;
  if (!NarratorSays({.clips = {ID::LEVEL8_DIALOG_LADYBIRD_STONES_INTRO},
                     .bubble = TextID::LEVEL8_LADYBIRD_STONES_INTRO,
                     .priority = AudioDialogPriority::Medium,
                     .callbackTarget = this}))
    _didLadybirdFinishSayingIntro = true;
  while (!_didLadybirdFinishSayingIntro) co_await wait(kPollSeconds);
  co_await wait(0.5f);

  if (_dadiziScript) _dadiziScript->EnableDragging();
  // Started, not awaited: the ladybird fades over while the stones take off and Dadizi leaves.
  StartRoutine(MoveLadybirdToOriginalPositionAfterSeconds(0));
  if (_stonesScript) _stonesScript->RunStonesFull();
  // The exit takes 2.5 seconds but this phase ends after about 2. GamePhase2 waits another 0.5
  // before placing him at the same point, so the walk can finish without a jump.
  if (dadizi)
    tween::moveTo(dadizi.get(), _dadiziOutOfScreenPosition).time(2.5f).ease(Ease::Linear).start();
  co_await wait(1.5f);
  co_await wait(0.5f);
  StartPhase("GamePhase2");
  co_await nextFrame();
}

Routine Level8Manager::MoveLadybirdToOriginalPositionAfterSeconds(float seconds) {
  // Zero or less starts the fade at once, without giving up a frame.
  if (seconds > 0) co_await wait(seconds);
  FaderScript* fader = ladybird ? ladybird->GetComponent<FaderScript>() : nullptr;
  // The move happens between fade-out and fade-in, while the ladybird is hidden. Without a fader
  // it simply jumps after the same 0.3 seconds.
  if (fader) fader->FadeOut(kLadybirdFadeSeconds);
  co_await wait(kLadybirdFadeSeconds);
  PlaceObject(ladybird, _ladybirdOriginalPosition);
  if (fader) fader->FadeIn(kLadybirdFadeSeconds);
  RelocateLadybirdTextBubble();
}

void Level8Manager::RelocateLadybirdTextBubble() {
  Level3LadybirdScript* n = narrator();
  TextBubbleHandler* b = n ? n->_textBubbleHandler.get() : nullptr;
  if (!b) return;
  // Reverses what GamePhase1 did to the bubble, letting it follow the ladybird again.
  b->followObject = true;
  if (GameObject* drawn = b->bubble.get()) {
    const Vector3 s = drawn->transform().localScale();
    // Only a mirrored bubble is changed: x of -1.75 becomes 1.4. It is then positive, so a later
    // call leaves the scale alone; that matters because both the ladybird's move and GamePhase2
    // call this.
    if (s.x < 0) drawn->transform().SetLocalScale({s.x * -0.8f, -1.3f, s.z});
  }
  if (Text* text = b->bubbleText.get()) {
    text->rectTransform()->SetOffsetMin({-180, -45});
    text->rectTransform()->SetOffsetMax({180, 40});
  }
}

// ------------------------------------------------------- the search

Routine Level8Manager::GamePhase2() {
  // Entered from the introduction, by the arrow, or back from GamePhase3, so everything the other
  // phases changed is put right before the wait begins.
  _currentPhase = Phase::Phase2;
  BeginPhaseArrows();
  StartRoutine(ShowHelp(TextID::LEVEL8_LADYBIRD_FIND_TOASTER));
  co_await wait(0.5f);

  StartPhase("ShowCrowdTextBubbles");
  auto* audio = AudioManager::Instance();
  // After the introduction the noise already runs and only its volume rises; the clips are started
  // only if the background one is silent, as when the introduction was skipped early.
  SetCrowdNoise(0.08f, audio && !audio->IsSoundEffectPlaying(ID::LEVEL8_SFX_STONES_BACKGROUND));
  if (_stonesScript) {
    _stonesScript->CleanupFlyingObjects(true);
    _stonesScript->RunStonesFull();
  }
  PlaceObject(dadizi, _dadiziOutOfScreenPosition);
  if (_dadiziScript) _dadiziScript->EnableDragging();
  _isToasterInBag = false;
  if (bag) bag->SetActive(false);
  // The bag phase's drag must not compete with the field for the toaster's touches, which are
  // subscribed again just below.
  _toasterDrag.Remove();
  if (_toasterScript) _toasterScript->SubscribeTouches();
  SetToasterSortingOrder(_initialToasterSortingOrder);
  if (toasterBackground) toasterBackground->SetActive(false);
  PlayCue(ladybirdVisualCue, false);
  RelocateLadybirdTextBubble();
  if (sign) {
    // The press subscription ends before its object is destroyed. The reference is then reset, so
    // a return to this phase skips the block.
    _signPress.Unsubscribe();
    engine().Destroy(sign.get());
    sign.Reset();
  }
  // Clearing it also unlocks the item handlers, which ignore reports while it is true.
  _wasToasterFound = false;
  while (!_wasToasterFound) co_await wait(kPollSeconds);

  StopRoutine("ShowCrowdTextBubbles");
  // The field lets go of the toaster before it is sent to the centre.
  if (_stonesScript) _stonesScript->StopHandlingToaster();
  float t = 0;
  if (toaster) {
    // Distance over speed gives the flight time: from (300, 400, 0) it is 500 / 2500 = 0.2
    // seconds. The background fades in over the same time, and with no toaster both are immediate.
    t = toaster->transform().position().magnitude() / kToasterSpeed;
    SetToasterSortingOrder(kToasterFoundSortingOrder);
    tween::moveTo(toaster.get(), {0, 0, 0}).speed(kToasterSpeed).ease(Ease::Linear).start();
  }
  if (toasterBackground) {
    toasterBackground->SetActive(true);
    // Made transparent after activation so that the fade starts from nothing.
    SetOpacityOf(*toasterBackground, 0);
    tween::fadeTo(toasterBackground.get(), 1).time(t).delay(0.0005f).ease(Ease::Linear).start();
  }
  co_await wait(t);

  if (toasterFireworks) {
    toasterFireworks->gameObject()->SetActive(true);
    toasterFireworks->Play();
  }
  PlayGameEndSFX(0.5f);
  StartFireworks();
  co_await wait(0.5f);
  StartPhase("GamePhase3");
  co_await nextFrame();
}

// The crowd's shouts in turn, each at the next of three places; the text
// starts again from the first at every start, the place goes on.
Routine Level8Manager::ShowCrowdTextBubbles() {
  static constexpr TextID kShouts[] = {TextID::LEVEL8_STONES_ALL_1, TextID::LEVEL8_STONES_ALL_2,
                                       TextID::LEVEL8_STONES_ALL_3};
  // The wait stands first in the loop, so a missing bubble handler only means idle rounds, not a
  // loop that spins without pause.
  for (int index = 0;; ++index) {
    co_await wait(kCrowdBubbleEvery);
    if (!crowdTextBubbleHandler) continue;
    crowdTextBubbleHandler->SetText(kShouts[index % 3]);
    crowdTextBubbleHandler->ShowBubble();
    PlaceObject(crowdTextBubbleHandler->holderBubble,
                _crowdTextBubblePositions[size_t(_currentCrowdTextBubblePositionIndex % 3)]);
    ++_currentCrowdTextBubblePositionIndex;
    // Hiding is a routine of its own: it doesn't delay the five-second beat, and a bubble already
    // shown still goes away when a phase stops this loop. A shout shown at 5 seconds is hidden at
    // 7, and the next comes at 10.
    StartRoutine("HideCrowdBubbleAfterSeconds", kCrowdBubbleFor);
  }
}

Routine Level8Manager::HideCrowdBubbleAfterSeconds(float seconds) {
  co_await wait(seconds);
  if (crowdTextBubbleHandler) crowdTextBubbleHandler->HideBubble();
}

}  // namespace pb
