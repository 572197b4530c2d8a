/*
 * Plays the Santa level's first phase as one long routine and holds the helpers that both phases
 * share. GamePhase1 advances by clearing a flag, polling it and letting a press or audio callback
 * set it; Santa's drag ends the phase in the same way, through the flag that DragSantaBy raises.
 * Timed steps start a tween and then wait for its length separately, so a tween's constant and its
 * wait must change together. PlaceForPhase2 sets final places outright, because the next arrow can
 * cut phase 1 short at any step.
 */
#include "levels/level13/level13_manager.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scene/fader_script.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/screen_stretch.h"
#include "levels/common/visual_cue.h"
#include "levels/level06/level6_bag.h"
#include "levels/level13/level13_dadizi.h"
#include "levels/level13/level13_santa.h"
#include "levels/level13/level13_santa_hint_arrow.h"
#include "levels/level13/level13_snow.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;

constexpr float kSignGrowSeconds = 3;
constexpr float kSignAwaySeconds = 3;
// The sign starts growing this long before the intro line ends. As the growth takes equally long,
// both finish together.
constexpr float kIntroLeadSeconds = 3;
// GamePhase1 does not wait for this duck. WaitForDadiziHatPress opens with a 2 second wait of its
// own, which has to cover it.
constexpr float kDadiziDuckDrop = 700, kDadiziDuckSeconds = 2;
constexpr float kDadiziHideDrop = 500, kDadiziHideSeconds = 1.5f;
// The hat routine tweens to this place and PlaceForPhase2 sets it directly, so both ways into
// phase 2 end alike.
constexpr float kDadiziStandX = 800, kDadiziStandY = -700, kDadiziComeBackSeconds = 2.5f;
// The negative x mirrors him without changing his proportions.
constexpr Vector3 kDadiziStandScale{-0.6f, 0.6f, 0.6f};
constexpr float kSantaAppearSeconds = 1;
constexpr float kNarratorFadeSeconds = 0.3f;

}  // namespace

// StartRoutine, StopRoutine and the arrow methods refer to these steps by string, so a name
// changed here must change there too.
void Level13Manager::Describe(ClassBuilder<Level13Manager>& c) {
  c.routine("GamePhase1", &Level13Manager::GamePhase1)
      .routine("GamePhase2", &Level13Manager::GamePhase2)
      .routine("WaitForDadiziHatPress", &Level13Manager::WaitForDadiziHatPress)
      .routine("TransitionToPhase2", &Level13Manager::TransitionToPhase2)
      .routine("GoToLevel12", &Level13Manager::GoToLevel12)
      .routine("GoToLevel13", &Level13Manager::GoToLevel13)
      .routine("GoToLevel14", &Level13Manager::GoToLevel14)
      .routine("PutGiftInBag", &Level13Manager::PutGiftInBag);
}

Level13Manager::Level13Manager() {
  gameLogicRoutines = {"GamePhase1", "GamePhase2", "GamePhase3"};
}

void Level13Manager::OnSceneStart() {
  // Read before GamePhase1 moves the narrator to her start position;
  // MoveLadybirdToOriginalPositionAfterSeconds brings her back here after the intro.
  if (ladybird) _ladybirdOriginalPosition = ladybird->transform().position();
  if (dadizi) _dadiziScript = dadizi->GetComponent<Level13Dadizi>();
  // Without this link Dadizi's presses never reach the flags, and GamePhase1 would poll for them
  // forever.
  if (_dadiziScript) _dadiziScript->eventsDelegate = this;
  else Log::Error("[Level13Manager] no Dadizi in the scene.");
  if (santa) {
    _santaScript = santa->GetComponent<Level13Santa>();
    _santaHintArrow = santa->GetComponent<Level13SantaHintArrow>();
  }
  if (_santaScript) _santaScript->eventsDelegate = this;
  else Log::Error("[Level13Manager] no Santa in the scene.");
  FindGifts();
  if (bag) _bagScript = bag->GetComponent<Level6Bag>();
  if (!_bagScript) Log::Error("[Level13Manager] no witch's bag in the scene.");
  if (_snow) _snow->PrePopulate();
}

// ----------------------------------------------------------------- phase 1

Routine Level13Manager::GamePhase1() {
  _currentPhase = Level13Phase::Phase1;
  if (santa) {
    // Santa waits at his start with zero size and stays invisible until the sign is gone and he
    // grows to his initial scale.
    santa->transform().SetPosition(_initialSantaPosition);
    santa->transform().SetLocalScale({0, 0, 0});
  }
  if (ladybird) ladybird->SetActive(true);
  if (TextBubbleHandler* bubble = narrator() ? narrator()->_textBubbleHandler.get() : nullptr) {
    // The bubble is detached from the narrator while she stands at her start position.
    // RelocateLadybirdTextBubble attaches it again.
    bubble->followObject = false;
    if (bubble->holderBubble) bubble->holderBubble->transform().SetPosition(_ladybirdBubbleAwayPosition);
    if (bubble->bubble) bubble->bubble->transform().SetLocalScale(_ladybirdBubbleAwayScale);
  }
  if (ladybird) ladybird->transform().SetPosition(_ladybirdStartPosition);
  PlayVisualCue(ladybirdVisualCue.get());
  // Cleared just before the poll, so a tap from before the cue does not count. The other press
  // flags below follow the same order.
  _wasLadybirdPressed = false;
  co_await pollUntil([this] { return _wasLadybirdPressed; }, kPollSeconds);

  // From here until the oops line is over, a tap on Dadizi only sets his flag. Otherwise
  // Level13DadiziWasPressed would play one of his ordinary lines on top of the scripted one.
  _dadiziCanTalk = false;
  StopVisualCue(ladybirdVisualCue.get());
  // Passing this object as callback target matters: the end of the intro clip reaches
  // AudioPlaybackDidFinish, which sends the narrator back to her place.
  NarratorSays({.clips = {A::LEVEL13_DIALOG_LADYBIRD_INTRO, A::LEVEL13_DIALOG_LADYBIRD_SIGN},
                .pausesAfterClips = {0},
                .bubble = T::LEVEL13_LADYBIRD_INTRO,
                .priority = AudioDialogPriority::Medium,
                .callbackTarget = this});
  // A 10 second intro gives a 7 second wait. An intro shorter than the lead, or a missing audio
  // manager with its duration of 0, would give a negative wait, so it is held at 0.
  co_await wait(std::max(0.0f, DurationOf(A::LEVEL13_DIALOG_LADYBIRD_INTRO) - kIntroLeadSeconds));

  if (sign) tween::scaleTo(sign.get(), {1, 1, 1}).time(kSignGrowSeconds).ease(Ease::Linear).start();
  if (_dadiziScript) PlayVisualCue(_dadiziScript->visualCue.get());
  _wasDadiziPressed = false;
  co_await pollUntil([this] { return _wasDadiziPressed; }, kPollSeconds);

  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(A::LEVEL13_DIALOG_DADIZI_OOPS, kLineVolume, this, _dadiziScript.get(),
                      AudioDialogPriority::Medium, false);
  if (_dadiziScript) _dadiziScript->SayText(T::LEVEL13_DADIZI_OOPS);
  // A question on an arrow clears the queue without telling anyone: the
  // line no longer waiting anywhere also ends the wait.
  int polls = 0;
  co_await pollUntil(
      [this, &polls] {
        auto* audio = AudioManager::Instance();
        // The first check only counts and looks at the flag; from the second on, a line neither
        // playing nor queued also ends the wait. Without an audio manager the second check ends
        // it.
        return _didDadiziFinishSayingOops ||
               (++polls > 1 && (!audio || !audio->IsCurrentOrQueued(A::LEVEL13_DIALOG_DADIZI_OOPS)));
      },
      kPollSeconds);

  _dadiziCanTalk = true;
  // Attached only now, so taps on the sign during the earlier steps cannot set its flag.
  if (sign) _signPress.Attach(*sign, this, kSignPressPriority);
  PlayVisualCue(signVisualCue.get());
  _wasSignPressed = false;
  co_await pollUntil([this] { return _wasSignPressed; }, kPollSeconds);

  if (auto* audio = AudioManager::Instance()) {
    audio->PlaySoundEffect(A::LEVEL13_SFX_SIGN, kSfxVolume, false);
    audio->PlayDialog(A::LEVEL13_DIALOG_LADYBIRD_SIGN, kLineVolume, nullptr, nullptr,
                      AudioDialogPriority::Medium, false);
  }
  StopVisualCue(signVisualCue.get());
  // This clip was played without a callback target, so the routine goes by its duration instead of
  // a finish callback.
  co_await wait(DurationOf(A::LEVEL13_DIALOG_LADYBIRD_SIGN));

  if (sign) tween::moveTo(sign.get(), _signOutOfScreenPosition).time(kSignAwaySeconds).ease(Ease::Linear).start();
  co_await wait(kSignAwaySeconds);

  if (dadizi)
    tween::moveAdd(dadizi.get(), {0, -kDadiziDuckDrop, 0}).time(kDadiziDuckSeconds).ease(Ease::Linear).start();
  // Runs beside the Santa steps, so the child can drag Santa without ever tapping the hat. It is
  // started by name because GamePhase2 stops it by that name.
  StartRoutine("WaitForDadiziHatPress");
  // The hint's countdown starts as Santa begins to appear, not at level start, when the difference
  // would already exceed the limit.
  _santaLastDraggedTime = Time::time();
  if (santa) tween::scaleTo(santa.get(), _initialSantaScale).time(kSantaAppearSeconds).ease(Ease::Linear).start();
  co_await wait(kSantaAppearSeconds);

  for (;;) {
    // DragSantaBy sets this from the touch callbacks; the loop only notices it, at most one drag
    // poll later.
    if (_isSantaInPlace) {
      PlayGameEndSFX(0.5f);
      co_await wait(2);
      if (auto* audio = AudioManager::Instance()) audio->StopCurrentDialog();
      StartPhase("GamePhase2");
      co_return;
    }
    // Needs more than 3 seconds without a touch or drag. The check on shown keeps the loop from
    // asking for the same hint 30 times a second.
    if (_santaHintArrow && !_santaHintArrow->shown &&
        Time::time() - _santaLastDraggedTime > kHintAfterSeconds)
      _santaHintArrow->ShowHint();
    co_await wait(kDragPollSeconds);
  }
}

Routine Level13Manager::WaitForDadiziHatPress() {
  // Matches the length of the duck started by GamePhase1, so the hat's cue begins when he has come
  // to rest.
  co_await wait(2);
  if (_dadiziScript) PlayVisualCue(_dadiziScript->hatVisualCue.get());
  _wasDadiziHatPressed = false;
  co_await pollUntil([this] { return _wasDadiziHatPressed; }, kPollSeconds);

  if (_dadiziScript) {
    StopVisualCue(_dadiziScript->hatVisualCue.get());
    // The hat answers once; a later touch could do nothing but set a flag that is no longer read.
    if (auto* hat = _dadiziScript->hatPressGR()) hat->touchesEnabled = false;
  }
  if (dadizi)
    tween::moveAdd(dadizi.get(), {0, -kDadiziHideDrop, 0}).time(kDadiziHideSeconds).ease(Ease::Linear).start();
  // The extra 4 ms puts the next steps after the tween's end, so it cannot overwrite the position
  // set below.
  co_await wait(kDadiziHideSeconds + 0.004f);

  RelocateDadiziTextBubble();
  if (!dadizi) co_return;
  const float x = DadiziScreenX();
  const Vector3 at = dadizi->transform().position();
  // Only x jumps here, while he is lowered out of the way. He keeps his low y and then rises to
  // the standing height at the new side.
  dadizi->transform().SetPosition({x, at.y, at.z});
  dadizi->transform().SetLocalScale(kDadiziStandScale);
  tween::moveTo(dadizi.get(), {x, kDadiziStandY, 0}).time(kDadiziComeBackSeconds).ease(Ease::Linear).start();
}

// Gives 0 without an audio manager, so waits built on it shrink to their fixed part and the script
// keeps moving.
float Level13Manager::DurationOf(AudioClipID clip) {
  auto* audio = AudioManager::Instance();
  return audio ? audio->GetDurationForClipID(clip) : 0;
}

// Computed on each call rather than stored, so it follows the screen stretch in force at that
// moment.
float Level13Manager::DadiziScreenX() const { return ScreenStretch::Current().OnScreen(kDadiziStandX); }

// ----------------------------------------------------------- Santa's drag

void Level13Manager::Level13SantaStartedTrackingTouch(DragAndPressGestureRecognizer&, GameObject&) {
  // A touch alone restarts the hint's countdown, even if the finger then stays still.
  _santaLastDraggedTime = Time::time();
  if (_santaHintArrow) _santaHintArrow->HideHint();
}

void Level13Manager::Level13SantaDragMoved(DragAndPressGestureRecognizer& gr, GameObject&) {
  // The phase is checked as well as the flag: after a next-arrow jump Santa may never have
  // arrived, yet a drag must not pull him from his phase 2 place.
  if (_isSantaInPlace || _currentPhase != Level13Phase::Phase1) return;
  _santaLastDraggedTime = Time::time();
  DragSantaBy(gr.currentTouchPoint() - gr.previousTouchPoint());
}

// Projects the finger's movement on the straight line to the target. With the default places the
// line is about 743 long and points along (-0.85, -0.53), so a move of (-100, 0) carries Santa
// about 85 units, to a progress of 0.11 and a scale of 0.19.
void Level13Manager::DragSantaBy(Vector3 d) {
  if (!santa || _isSantaInPlace) return;
  const Vector3 from = santa->transform().position();
  const Vector3 toTarget = _santaTargetPosition - from;
  const float r = toTarget.magnitude();
  // Within the slack the direction is not computed at all, which also keeps a distance of 0 out of
  // the division below.
  bool arrived = r < kArrivalSlack;
  Vector3 to = from;
  if (!arrived) {
    const Vector3 u = toTarget * (1 / r);
    const float s = d.x * u.x + d.y * u.y + d.z * u.z;
    // Movement sideways or away from the target leaves Santa, his size and the snow as they are,
    // so progress never goes back.
    if (s <= 0) return;
    // A step as long as the remaining distance or longer is cut to the target: with 20 left, a
    // projected 50 moves him 20.
    arrived = s >= r;
    to = arrived ? _santaTargetPosition : from + u * s;
    if ((_santaTargetPosition - to).magnitude() < kArrivalSlack) arrived = true;
  }
  // Relies on Santa's start lying to the right of and above the target. With a start on another
  // side, the first movement would already count as arrival.
  if (!arrived && (to.x <= _santaTargetPosition.x || to.y <= _santaTargetPosition.y)) arrived = true;
  // Exact final values are set, so rounding in the steps leaves no trace. The flag goes up last
  // and shuts out every later drag.
  if (arrived) {
    santa->transform().SetPosition(_santaTargetPosition);
    santa->transform().SetLocalScale(_santaTargetScale);
    if (_snow) _snow->UpdateSnowflakesOpacity(1);
    _isSantaInPlace = true;
    return;
  }
  santa->transform().SetPosition(to);
  // Progress is the distance from the start over the whole distance, 0 to 1. Halfway, the scale is
  // 0.1 + 0.8 * 0.5 = 0.5 and the snow's opacity 0.5.
  const float p = (to - _initialSantaPosition).magnitude() /
                  (_santaTargetPosition - _initialSantaPosition).magnitude();
  santa->transform().SetLocalScale(_initialSantaScale + (_santaTargetScale - _initialSantaScale) * p);
  if (_snow) _snow->UpdateSnowflakesOpacity(p);
}

// ---------------------------------------------------- phase 2's places

// Phase 2 begins behind its panel: everyone in their phase 2 place, also
// after a next-arrow jump from anywhere in phase 1.
void Level13Manager::PlaceForPhase2() {
  // A jump out of phase 1 can leave the snow at any opacity from Santa's unfinished drag.
  if (_snow) _snow->UpdateSnowflakesOpacity(1);
  if (dadizi) {
    // A duck, hide or return still under way would go on moving him after the position below is
    // set.
    tween::Stop(dadizi.get());
    dadizi->transform().SetPosition({DadiziScreenX(), kDadiziStandY, 0});
    dadizi->transform().SetLocalScale(kDadiziStandScale);
  }
  if (_dadiziScript) StopVisualCue(_dadiziScript->visualCue.get());
  RelocateDadiziTextBubble();
  if (santa) {
    // Stopped first: phase 1's growth would otherwise undo the new size.
    tween::Stop(santa.get());
    santa->transform().SetPosition(_santaPositionAtSecondPhase);
    santa->transform().SetLocalScale(_santaScaleAtSecondPhase);
  }
  if (_santaScript) {
    PlayVisualCue(_santaScript->bagVisualCue.get());
    _santaScript->EnablePresses();
    // The flag outlives this call, so the nose's cue is played once however often the places are
    // set.
    if (!_hasPlayedDeerNoseVisualCue && _santaScript->deerNose) {
      _santaScript->deerNose->PlayVisualCue();
      _hasPlayedDeerNoseVisualCue = true;
    }
  }
  // The loop in GamePhase1 that shows the hint may have been stopped with the arrow on screen.
  if (_santaHintArrow) _santaHintArrow->HideHint();
  if (sign) {
    tween::Stop(sign.get());
    sign->transform().SetPosition(_signOutOfScreenPosition);
  }
}

// -------------------------------------------------------------- narrator

Routine Level13Manager::MoveLadybirdToOriginalPositionAfterSeconds(float seconds) {
  if (seconds > 0) co_await wait(seconds);
  FaderScript* fader = ladybird ? ladybird->GetComponent<FaderScript>() : nullptr;
  // She changes place between the two fades, so the jump is not seen. Without a fader the same
  // wait passes and she simply appears there.
  if (fader) fader->FadeOut(kNarratorFadeSeconds);
  co_await wait(kNarratorFadeSeconds);
  if (ladybird) ladybird->transform().SetPosition(_ladybirdOriginalPosition);
  if (fader) fader->FadeIn(kNarratorFadeSeconds);
  RelocateLadybirdTextBubble();
}

void Level13Manager::RelocateLadybirdTextBubble() {
  TextBubbleHandler* bubble = narrator() ? narrator()->_textBubbleHandler.get() : nullptr;
  if (!bubble) return;
  bubble->followObject = true;
  if (bubble->bubble) {
    const Vector3 s = bubble->bubble->transform().localScale();
    // Negative x marks the bubble as still in its away form: (-1.75, -1.9) becomes (1.225, -1).
    // GamePhase2 calls this again, and by then x is positive, so the scale is not shrunk twice.
    if (s.x < 0) bubble->bubble->transform().SetLocalScale({s.x * -0.7f, -1, s.z});
  }
  if (bubble->bubbleText) {
    // Offsets (-180, -45) to (180, 40) about the bubble's centre.
    RectTransform* rect = bubble->bubbleText->rectTransform();
    // The width is 180 + 180 = 360, the height 45 + 40 = 85, and the middle of -45 and 40 is -2.5.
    rect->SetSize({360, 85});
    rect->SetAnchoredPosition({0, -2.5f});
  }
}

void Level13Manager::RelocateDadiziTextBubble() {
  TextBubbleHandler* bubble = _dadiziScript ? _dadiziScript->bubble() : nullptr;
  if (!bubble) return;
  if (bubble->bubble) {
    const Vector3 s = bubble->bubble->transform().localScale();
    // Taking the absolute value rather than flipping the sign makes repeated calls harmless; the
    // hat routine and PlaceForPhase2 may both come through here.
    bubble->bubble->transform().SetLocalScale({std::fabs(s.x), s.y, s.z});
  }
  bubble->textBubbleOffset = {-530, 25, 0};
}

// -------------------------------------------------------------------- panels

Routine Level13Manager::ShowHelp(TextID textID) {
  PanelDescription d{.textID = textID, .closing = PanelClosing::Close};
  if (textID == T::LEVEL13_LADYBIRD_FINAL) {
    d.clips = {A::LEVEL13_DIALOG_LADYBIRD_FINAL};
    // GamePhase2 leaves for the next level right after this panel, so it is not asked to close
    // first.
    d.closing = PanelClosing::StaysUp;
  }
  co_await ShowPanel(std::move(d));
}

Routine Level13Manager::ShowHelpWithGift(TextID textID) {
  PanelDescription d{.panel = panelWithGift, .text = panelWithGiftText, .textID = textID};
  // Another text would show in the same panel without a spoken clip.
  if (textID == T::LEVEL13_LADYBIRD_CHRISTMAS_INTRO) d.clips = {A::LEVEL13_DIALOG_LADYBIRD_CHRISTMAS_INTRO};
  co_await ShowPanel(std::move(d));
}

Routine Level13Manager::ShowHelpWithBag(TextID textID) {
  PanelDescription d{.panel = panelWithBag, .text = panelWithBagText, .textID = textID,
                     .closing = PanelClosing::Bag};
  if (textID == T::LEVEL13_LADYBIRD_PUT_GIFT_IN_BAG) d.clips = {A::LEVEL13_DIALOG_LADYBIRD_PUT_GIFT_IN_BAG};
  co_await ShowPanel(std::move(d));
}

// ----------------------------------------------------------- presses, audio

void Level13Manager::OtherPressWasRecognized(PressGestureRecognizer&, GameObject& target) {
  // Compared by address, so a press on another object passes without touching the sign's state.
  if (sign && &target == sign.get()) {
    _wasSignPressed = true;
    // The sign answers one tap only.
    _signPress.Unsubscribe();
    if (auto* gr = _signPress.get()) gr->gestureResultDelegate = nullptr;
  }
}

void Level13Manager::Level13DadiziHatWasPressed(GameObject&) { _wasDadiziHatPressed = true; }

// The flag is set even while he may not talk, as GamePhase1 waits for this tap during that time.
void Level13Manager::Level13DadiziWasPressed(GameObject&) {
  _wasDadiziPressed = true;
  if (_dadiziCanTalk && _dadiziScript) _dadiziScript->PlayLine();
}

// Lines that name this object as callback target all end here; other clips, such as Dadizi's
// thanks, are ignored because their steps wait by duration.
void Level13Manager::AudioPlaybackDidFinish(AudioClipID clipID) {
  if (clipID == A::LEVEL13_DIALOG_LADYBIRD_INTRO) {
    Log::Info("ladybird finished talking");
    StartRoutine(MoveLadybirdToOriginalPositionAfterSeconds(0.001f));
  } else if (clipID == A::LEVEL13_DIALOG_DADIZI_OOPS) {
    _didDadiziFinishSayingOops = true;
  }
}

// ---------------------------------------------------------- arrows, exits

std::string Level13Manager::NextArrowRoutine() const {
  // The returned name must be one registered in Describe. After phase 1 the arrow leaves the level
  // instead of skipping ahead within it.
  return _currentPhase == Level13Phase::Phase1 ? "TransitionToPhase2" : "GoToLevel14";
}

std::string Level13Manager::PrevArrowRoutine() const {
  // From phase 2 on, going back means loading this level's own scene again.
  return _currentPhase == Level13Phase::Phase1 ? "GoToLevel12" : "GoToLevel13";
}

Routine Level13Manager::TransitionToPhase2() {
  if (auto* audio = AudioManager::Instance()) audio->StopCurrentDialog();
  // Only GamePhase1 is listed; the hat routine it may have started is stopped by GamePhase2
  // itself.
  const PhaseChange change{.stop = {"GamePhase1"}, .start = "GamePhase2"};
  co_await ChangePhase(change);
}

// The scene before the fireworks' square: a working level to land in.
Routine Level13Manager::GoToLevel12() {
  // There is no co_await here, so this is a plain function: it logs when called and hands on the
  // routine made by Leave.
  Log::Info("Go to prev level.");
  return Leave(SceneExit::ToScene("Level11"));
}

Routine Level13Manager::GoToLevel13() {
  Log::Info("Go to prev level.");
  return Leave(SceneExit::ToScene("Level13"));
}

Routine Level13Manager::GoToLevel14() { return Leave(SceneExit::ToLevel(LevelID::Level14)); }

}  // namespace pb
