/*
 * Sets the highway scene up, turns touches into flags and spoken lines, and answers the arrows.
 * OnSceneStart finds the actors and makes the manager their delegate, so it has to run before the
 * phase routines use them. The press handlers mostly set a flag and leave it to the phase routines
 * to poll it and move the story on. The current phase decides which help panel the narrator shows
 * and which routine an arrow starts.
 */
#include "levels/level06/level6_manager.h"

#include "engine/core/log.h"
#include "framework/scene/fader_script.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/find_actor.h"
#include "levels/common/screen_stretch.h"
#include "levels/level06/level6_bag.h"
#include "levels/level06/level6_china.h"
#include "levels/level06/level6_dadizi.h"
#include "levels/level06/level6_dadizi_head.h"
#include "levels/level06/level6_envelope_dadizi.h"
#include "levels/level06/level6_envelope_octopus.h"
#include "levels/level06/level6_mailman.h"
#include "levels/level06/level6_ufo.h"
#include "levels/level06/level6_worm.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {

namespace {
constexpr float kLineVolume = 0.5f;
}  // namespace

// Gives each listed routine the name it is started or stopped by. StartRoutine, StopRoutine, the
// arrow methods and gameLogicRoutines use these strings, so a renamed entry must change there too.
// Routines that take arguments, such as ShowHelp, are not listed and are started as objects.
void Level6Manager::Describe(ClassBuilder<Level6Manager>& c) {
  c.routine("GamePhase1", &Level6Manager::GamePhase1)
      .routine("GamePhase2", &Level6Manager::GamePhase2)
      .routine("GamePhase3", &Level6Manager::GamePhase3)
      .routine("GamePhase4", &Level6Manager::GamePhase4)
      .routine("TransitionToPhase3", &Level6Manager::TransitionToPhase3)
      .routine("TransitionToPhase4", &Level6Manager::TransitionToPhase4)
      .routine("GoToLevel5", &Level6Manager::GoToLevel5)
      .routine("GoToLevel6", &Level6Manager::GoToLevel6)
      .routine("GoToLevel7", &Level6Manager::GoToLevel7)
      .routine("WaitForSignPress", &Level6Manager::WaitForSignPress)
      .routine("WaitForInputFromDadiziHead", &Level6Manager::WaitForInputFromDadiziHead)
      .routine("WaitForInputFromMailman", &Level6Manager::WaitForInputFromMailman)
      .routine("WaitForMailmanToFinishTalking", &Level6Manager::WaitForMailmanToFinishTalking)
      .routine("WaitForEnvelopeDadiziToGoInBag", &Level6Manager::WaitForEnvelopeDadiziToGoInBag)
      .routine("ShowEnvelopes", &Level6Manager::ShowEnvelopes)
      .routine("PutEnvelopeDadiziInBag", &Level6Manager::PutEnvelopeDadiziInBag)
      .routine("HideAndShowDadiziHead", &Level6Manager::HideAndShowDadiziHead);
}

Level6Manager::Level6Manager() {
  clipsLoadedWhenCreated = true;
  exitMusicFadeSeconds = 1.1999f;
  gameLogicRoutines = {"GamePhase1", "GamePhase2", "GamePhase3", "GamePhase4"};
}

// ---------------------------------------------------------------- the start

void Level6Manager::OnSceneStart() {
  Publish(this);
  const ScreenStretch stretch = ScreenStretch::Current();
  // The three exit points are overwritten with their stretched values, so this must happen once
  // per manager and before a tween reads them.
  _dadiziOutOfScreenPosition = stretch.OffScreen(_dadiziOutOfScreenPosition);
  _wormOffscreenPosition = stretch.OffScreen(_wormOffscreenPosition);
  _signOutOfScreenPosition = stretch.OffScreen(_signOutOfScreenPosition);

  if (ladybird) {
    // Recorded before phase 1 moves her to the intro position; this is the place she is later
    // faded back to.
    _ladybirdOriginalPosition = ladybird->transform().position();
    _ladybirdFader = ladybird->GetComponent<FaderScript>();
    // Added when the ladybird has none, so the later fades do not depend on the scene data.
    if (!_ladybirdFader) _ladybirdFader = ladybird->AddComponent<FaderScript>();
  }
  _dadiziScript = FindActor<Level6Dadizi>(*this, dadizi, "Dadizi");
  _wormScript = FindActor<Level6Worm>(*this, worm, "worm");
  _dadiziHeadScript = FindActor<Level6DadiziHead>(*this, dadiziHead, "Dadizi's head");
  _mailmanScript = FindActor<Level6Mailman>(*this, mailman, "mailman");
  _ufoScript = FindActor<Level6Ufo>(*this, ufo, "UFO");
  _chinaScript = FindActor<Level6China>(*this, china, "flying china");
  _envelopeDadiziScript = FindActor<Level6EnvelopeDadizi>(*this, envelopeDadizi, "Dadizi's letter");
  _envelopeRandomScript = FindActor<Level6EnvelopeRandom>(*this, envelopeRandom, "second letter");
  _envelopeOctopusScript = FindActor<Level6EnvelopeOctopus>(*this, envelopeOctopus, "octopus letter");
  _bagScript = FindActor<Level6Bag>(*this, bag, "witch's bag");
  if (_dadiziScript) _dadiziScript->eventsDelegate = this;
  if (_wormScript) _wormScript->eventsDelegate = this;
  if (_mailmanScript) _mailmanScript->eventsDelegate = this;
  if (_envelopeDadiziScript) _envelopeDadiziScript->eventsDelegate = this;
  // The head is listened to from the start, while the sign is attached in phase 1 once it has
  // arrived.
  if (dadiziHead) _dadiziHeadPress.Attach(*dadiziHead, this, kHeadTouchPriority);
}

void Level6Manager::OnDisable() {
  StoryLevelManager::OnDisable();
  _dadiziHeadPress.Unsubscribe();
  _signPress.Unsubscribe();
}

void Level6Manager::OnDestroy() {
  // Another manager may have published itself by now, for instance when the level loads itself
  // again, and its entry must stay.
  if (Instance() == this) Clear();
}

// ------------------------------------------------------------------ presses

void Level6Manager::OtherPressWasRecognized(PressGestureRecognizer& recognizer,
                                            GameObject& target) {
  // The sign counts once: the flag polled by WaitForSignPress goes up, then the recognizer's
  // delegate is cut and the subscription dropped. The head stays subscribed, since it answers
  // repeated taps.
  if (sign && &target == sign.get()) {
    _wasSignPressed = true;
    recognizer.gestureResultDelegate = nullptr;
    _signPress.Unsubscribe();
  } else if (dadiziHead && &target == dadiziHead.get()) {
    DadiziHeadWasPressed();
  }
}

// Repeats the help of the current phase. Phases 1 and 2 have none, so a tap on her does nothing
// there.
void Level6Manager::LadybirdWasPressed() {
  if (_currentPhase == Level6Phase::Phase3)
    StartRoutine(ShowHelpWithBag(TextID::LEVEL6_SCREEN_1));
  else if (_currentPhase == Level6Phase::Phase4)
    StartRoutine(ShowHelp(TextID::LEVEL6_SCREEN_2));
}

void Level6Manager::Level6DadiziWasPressed(GameObject&) {
  // A second tap before her presses go off would queue the line again.
  if (_wasDadiziPressed || !_dadiziScript) return;
  _dadiziScript->SayText(TextID::LEVEL6_DADIZI_INITIAL_LINE);
  _wasDadiziPressed = true;
}

void Level6Manager::Level6WormWasPressed(GameObject&) {
  // The worm answers once, and only after Dadizi. GamePhase1 polls the two flags in this same
  // order, so an early tap on the worm cannot skip ahead.
  if (!_wasDadiziPressed || _wasWormPressed) return;
  PlayLine(AudioClipID::LEVEL6_DIALOG_WORM, AudioDialogPriority::Medium, _wormScript.get());
  _wasWormPressed = true;
}

void Level6Manager::Level6MailmanWasPressed() { _wasMailmanPressed = true; }

void Level6Manager::AudioPlaybackDidFinish(AudioClipID clipID) {
  // Also when a panel's line cut the intro short: the narrator then stays
  // on the panel.
  if (clipID == AudioClipID::LEVEL6_DIALOG_LADYBIRD_INTRO_PART_1 && !isPanelWaiting())
    StartRoutine(MoveLadybirdToOriginalPositionAfterSeconds(0));
}

// The manager passes itself as the callback target, which is how AudioPlaybackDidFinish hears of a
// clip's end. Without an audio manager nothing is played, but the callers still set their flags,
// so the story is not held up.
void Level6Manager::PlayLine(AudioClipID clip, AudioDialogPriority priority,
                             IAudioAnimationTarget* speaker) {
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(clip, kLineVolume, this, speaker, priority, false);
}

// ------------------------------------------------------------------- arrows

std::string Level6Manager::NextArrowRoutine() const {
  // Phases 1 and 2 share a target, so the arrow skips the rest of both at once. The names must be
  // registered in Describe. The empty string after the switch is reached only by a value outside
  // the enum.
  switch (_currentPhase) {
    case Level6Phase::Phase1:
    case Level6Phase::Phase2:
      return "TransitionToPhase3";
    case Level6Phase::Phase3:
      return "TransitionToPhase4";
    case Level6Phase::Phase4:
      Log::Info("Go to next level.");
      return "GoToLevel7";
  }
  return "";
}

std::string Level6Manager::PrevArrowRoutine() const {
  Log::Info("Go to prev level.");
  switch (_currentPhase) {
    case Level6Phase::Phase1:
    case Level6Phase::Phase2:
      return "GoToLevel5";
    // Phase 3 goes back by loading this level's own scene anew; phase 4 steps back without leaving
    // the scene.
    case Level6Phase::Phase3:
      return "GoToLevel6";
    case Level6Phase::Phase4:
      return "TransitionToPhase3";
  }
  return "";
}

// ------------------------------------------------------------------- panels

PanelDescription Level6Manager::PanelFor(TextID textID) {
  PanelDescription d{.textID = textID};
  // A text with no branch here gets a panel without clips. LEVEL6_SCREEN_2, for example, gets two,
  // the bravo and the request to move objects. Only the final panel stays up, as GamePhase4 leaves
  // the level after it.
  if (textID == TextID::LEVEL6_SCREEN_FINAL) {
    d.clips = {AudioClipID::LEVEL6_DIALOG_LADYBIRD_CONGRATS};
    d.closing = PanelClosing::StaysUp;
  } else if (textID == TextID::LEVEL6_SCREEN_2) {
    d.clips = {AudioClipID::LEVEL6_DIALOG_LADYBIRD_BRAVO,
               AudioClipID::LEVEL6_DIALOG_LADYBIRD_MOVE_OBJECTS};
  } else if (textID == TextID::LEVEL6_SCREEN_1) {
    d.clips = {AudioClipID::LEVEL6_DIALOG_LADYBIRD_COLLECT_LETTER};
  }
  return d;
}

// Uses the same clip as PanelFor for the first screen, but on the scene's bag panel and with the
// bag's way of closing.
PanelDescription Level6Manager::BagPanelFor(TextID textID) const {
  PanelDescription d{.panel = panelWithBag, .text = panelWithBagText, .textID = textID,
                     .closing = PanelClosing::Bag};
  if (textID == TextID::LEVEL6_SCREEN_1) d.clips = {AudioClipID::LEVEL6_DIALOG_LADYBIRD_COLLECT_LETTER};
  return d;
}

// A routine of its own, so it can be awaited, as GamePhase4 does, or started beside the running
// phase, as GamePhase3 does.
Routine Level6Manager::ShowHelp(TextID textID) { co_await ShowPanel(PanelFor(textID)); }

Routine Level6Manager::ShowHelpWithBag(TextID textID) { co_await ShowPanel(BagPanelFor(textID)); }

// -------------------------------------------------------------------- exits

Routine Level6Manager::GoToLevel5() { return Leave(SceneExit::ToScene("Level5")); }

Routine Level6Manager::GoToLevel6() { return Leave(SceneExit::ToScene("Level6")); }

Routine Level6Manager::GoToLevel7() { return Leave(SceneExit::ToScene("Level7")); }

// ----------------------------------------------------------------- helpers

Routine Level6Manager::WaitForFlag(bool* flag) {
  *flag = false;
  // The lambda keeps the bare pointer, so the flag must outlive the wait; the callers pass members
  // of the manager.
  co_await pollUntil([flag] { return *flag; }, kPanelPollSeconds);
}

// Phases 2 to 4 call this as they begin, so that a glow or dialog from the phase before does not
// carry over.
void Level6Manager::PrepareNavigationForPhase() {
  if (!navigationHandler) return;
  navigationHandler->isActivityComplete = false;
  navigationHandler->StopNextArrowGlow();
  navigationHandler->DismissDialog();
}

// Opacity 0 leaves her active but unseen, ready for the fade-in of GamePhase1. The jumps pass 1,
// because they may cut phase 1 off before that fade.
void Level6Manager::ShowNarrator(float opacity) {
  if (!ladybird) return;
  ladybird->SetActive(true);
  if (_ladybirdFader) _ladybirdFader->SetOpacity(opacity);
}

Routine Level6Manager::MoveLadybirdToOriginalPositionAfterSeconds(float seconds) {
  if (seconds > 0) co_await wait(seconds);
  // Checked after the wait, as she may be gone by then.
  if (!ladybird || !_ladybirdFader) co_return;
  _ladybirdFader->FadeOut(0.3f);
  // The change of place happens while she is faded out. With seconds at 0 she moves after 0.3 s
  // and is fully back at about 0.6 s.
  co_await wait(0.3f);
  ladybird->transform().SetPosition(_ladybirdOriginalPosition);
  _ladybirdFader->FadeIn(0.3f);
}

}  // namespace pb
