// The four phases of the highway scene and the arrows' jumps between them.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "framework/scene/fader_script.h"
#include "levels/common/visual_cue.h"
#include "levels/level06/level6_bag.h"
#include "levels/level06/level6_china.h"
#include "levels/level06/level6_dadizi.h"
#include "levels/level06/level6_dadizi_head.h"
#include "levels/level06/level6_envelope_dadizi.h"
#include "levels/level06/level6_envelope_octopus.h"
#include "levels/level06/level6_mailman.h"
#include "levels/level06/level6_manager.h"
#include "levels/level06/level6_ufo.h"
#include "levels/level06/level6_worm.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {

namespace {
constexpr float kTapPollSeconds = 1.0f / 15.0f;
constexpr float kWormSpeed = 450;
constexpr float kLeavingSpeed = 800;
// Only x and y are used; the narrator keeps her own z.
const Vector3 kNarratorIntroPosition{-298, 556, 0};
// Lets a jump use the same AppearOnScreen calls as the normal entrance with next to no delay.
constexpr float kJumpSeconds = 0.01f;
}  // namespace

// Dadizi, the worm and the sign take their turns: each is given a visual cue, and the story goes
// on only when that one has been tapped.
Routine Level6Manager::GamePhase1() {
  _currentPhase = Level6Phase::Phase1;
  ShowNarrator(0);
  if (_dadiziScript) _dadiziScript->PlayVisualCue();

  // Polls the flag without clearing it, so a tap made before this line still counts, unlike in the
  // waits built on WaitForFlag.
  co_await pollUntil([this] { return _wasDadiziPressed; }, kTapPollSeconds);
  if (_dadiziScript) _dadiziScript->DisablePresses();
  if (_wormScript) _wormScript->PlayVisualCue();

  co_await pollUntil([this] { return _wasWormPressed; }, kTapPollSeconds);
  if (_wormScript) _wormScript->DisableTouches();

  // Also when the worm's line was refused or dropped from its queue.
  co_await LineEnds(AudioClipID::LEVEL6_DIALOG_WORM, kTapPollSeconds);
  if (_wormScript) {
    _wormScript->PlayPressed();
    tween::moveTo(worm.get(), _wormOffscreenPosition).speed(kWormSpeed).ease(Ease::Linear).start();
  }
  co_await wait(0.5f);

  if (ladybird) {
    // She is still at opacity 0 here, so the move to the intro position is not seen.
    ladybird->transform().SetPosition(
        {kNarratorIntroPosition.x, kNarratorIntroPosition.y, _ladybirdOriginalPosition.z});
    if (_ladybirdFader) _ladybirdFader->FadeIn(0.3f);
  }
  co_await wait(0.3f);

  // With the manager as callback target, the end of part 1 reaches AudioPlaybackDidFinish, which
  // sends her back to her original place.
  NarratorSays({.clips = {AudioClipID::LEVEL6_DIALOG_LADYBIRD_INTRO_PART_1,
                          AudioClipID::LEVEL6_DIALOG_LADYBIRD_INTRO_PART_2},
                .pausesAfterClips = {0},
                .bubble = TextID::LEVEL6_LADYBIRD_SIGN,
                .callbackTarget = this});
  // A fixed time, not the end of her clips: the sign comes in 3.5 s after she was told to speak.
  co_await wait(3.5f);

  if (_dadiziScript) _dadiziScript->DisableTouches();
  // Dadizi looks at the sign half a second into its slide, and the rest of the slide is waited out
  // after that. A 2 s sound gives 0.5 s and then 1.5 s.
  const float signSeconds = ShowSign();
  co_await wait(0.5f);

  if (_dadiziScript) _dadiziScript->PlayLookSign();
  // A sign sound under 0.5 s leaves one frame here.
  co_await wait(signSeconds - 0.5f);

  // Attached only now that the sign is in place, so a tap while it was still moving had no effect.
  if (sign) _signPress.Attach(*sign, this, kSignTouchPriority);
  PlayVisualCue(signVisualCue.get());
  co_await WaitForSignPress();

  StopVisualCue(signVisualCue.get());
  MoveSignAway(kLeavingSpeed);
  MoveFullDadiziAway(kLeavingSpeed);
  co_await wait(1.5f);

  StartPhase("GamePhase2");
  co_await nextFrame();
}

// The tap on the head opens the way for the mailman, and his tap brings the letters. Each wait
// clears its own flag, so the two taps must come in this order.
Routine Level6Manager::GamePhase2() {
  _currentPhase = Level6Phase::Phase2;
  PrepareNavigationForPhase();
  if (phase2Holder) phase2Holder->SetActive(true);
  co_await nextFrame();
  co_await nextFrame();

  // Released before DestroyPhase1Actors removes the sign.
  _signPress.Unsubscribe();
  _dadiziHeadActionCounter = 0;
  // These entrances run on during the waits that follow: the china, at 3.5 s, is still arriving
  // when the head begins to take taps after about 2.5 s.
  if (_mailmanScript) _mailmanScript->AppearOnScreen(2);
  if (_ufoScript) _ufoScript->AppearOnScreen(2);
  if (_chinaScript) _chinaScript->AppearOnScreen(3.5f);
  co_await wait(1.5f);

  // Dadizi and the sign have had about 3 s to leave by now, 1.5 s at the end of phase 1 and 1.5 s
  // here. At 800 units a second that covers about 2400 units.
  DestroyPhase1Actors();
  if (_dadiziHeadScript) _dadiziHeadScript->AppearOnScreen(1);
  // No taps are taken while the head comes in, which lasts the 1 s waited next.
  _dadiziHeadPress.SetTouchesEnabled(false);
  co_await wait(1);

  _dadiziHeadPress.SetTouchesEnabled(true);
  if (_dadiziHeadScript) _dadiziHeadScript->PlayVisualCue();
  co_await WaitForInputFromDadiziHead();

  if (_dadiziHeadScript) _dadiziHeadScript->StopVisualCue();
  if (_mailmanScript) _mailmanScript->PlayVisualCue();
  co_await WaitForInputFromMailman();

  PlayLine(AudioClipID::LEVEL6_DIALOG_MAILMAN_1, AudioDialogPriority::Medium, _mailmanScript.get());
  co_await wait(0.5f);

  // The letter appears during his line but must not be dragged before GamePhase3 turns its touches
  // on.
  if (_envelopeDadiziScript) _envelopeDadiziScript->DisableTouches();
  // Started, not awaited, so that the letters appear while he is talking.
  StartRoutine("ShowEnvelopes");
  co_await WaitForMailmanToFinishTalking();
  co_await wait(0.5f);

  PlayGameEndSFX(0.5f);
  StartFireworks();
  // Started beside the phase, so phase 3 begins without waiting for the panel to close.
  StartRoutine(ShowHelpWithBag(TextID::LEVEL6_SCREEN_1));
  // One phase 3, also when an arrow's jump got there first.
  StartPhase("GamePhase3");
  co_await nextFrame();
}

// Reached from phase 2 or through an arrow's jump, so it sets the letter's touches and the cues
// itself.
Routine Level6Manager::GamePhase3() {
  _currentPhase = Level6Phase::Phase3;
  PrepareNavigationForPhase();
  if (_envelopeDadiziScript) {
    _envelopeDadiziScript->EnableTouches();
    _envelopeDadiziScript->PlayVisualCue();
  }
  if (_mailmanScript) _mailmanScript->StopVisualCue();
  if (_dadiziHeadScript) _dadiziHeadScript->StopVisualCue();
  co_await WaitForEnvelopeDadiziToGoInBag();

  if (_bagScript) _bagScript->Shrink(0.5f);
  PlayGameEndSFX(0.5f);
  StartFireworks();
  StartRoutine(ShowHelp(TextID::LEVEL6_SCREEN_2));
  co_await wait(0.5f);

  // Dadizi's letter has gone into the bag; the other two have to be put away here.
  if (envelopeRandom) envelopeRandom->SetActive(false);
  if (envelopeOctopus) envelopeOctopus->SetActive(false);
  StartPhase("GamePhase4");
  co_await nextFrame();
}

Routine Level6Manager::GamePhase4() {
  _currentPhase = Level6Phase::Phase4;
  PrepareNavigationForPhase();
  // The three movers are marked ready only in this phase; TransitionToPhase3 takes the mark back.
  for (Level6Mover* m : std::initializer_list<Level6Mover*>{_chinaScript.get(), _mailmanScript.get(),
                                                            _ufoScript.get()})
    if (m) m->MarkReadyToBeMovedAlong();

  co_await pollUntil([this] { return AllTrafficGone(); }, kPanelPollSeconds);
  co_await wait(0.5f);

  PlayGameEndSFX(0.5f);
  // Awaited, unlike the help panels of phases 2 and 3, so that the change of level comes after it.
  co_await ShowHelp(TextID::LEVEL6_SCREEN_FINAL);
  StartRoutine("GoToLevel7");
  co_await nextFrame();
}

bool Level6Manager::AllTrafficGone() const {
  // A mover missing from the scene cannot hold the road up.
  for (const Level6Mover* m : std::initializer_list<const Level6Mover*>{
           _chinaScript.get(), _mailmanScript.get(), _ufoScript.get()})
    if (m && !m->movedAway()) return false;
  // Also the answer when none of the three movers is in the scene.
  return true;
}

void Level6Manager::DestroyPhase1Actors() {
  // The loop goes over pointers to the members, so the references themselves are cleared. A second
  // call, from a jump made after phase 2, then finds nothing to destroy.
  for (Ref<GameObject>* o : {&dadizi, &worm, &sign}) {
    if (*o) engine().Destroy(o->get());
    *o = nullptr;
  }
}

Routine Level6Manager::TransitionToPhase3() {
  _isTransitioning = true;
  ShowNarrator(1);
  StartRoutine(ShowHelpWithBag(TextID::LEVEL6_SCREEN_1));
  co_await wait(0.5f);

  // Stopped before the actors are destroyed, because phase 1 still moves the worm and the sign.
  // Phase 4 is listed for the previous arrow, which comes here from there.
  for (const char* routine : {"GamePhase1", "GamePhase2", "GamePhase4"}) StopRoutine(routine);
  DestroyPhase1Actors();
  if (phase2Holder) phase2Holder->SetActive(true);
  co_await nextFrame();
  co_await nextFrame();

  // After phase 4 these may be marked ready or already moved away, so the mark is taken back and
  // they are brought in again.
  for (Level6Mover* m : std::initializer_list<Level6Mover*>{_mailmanScript.get(), _ufoScript.get(),
                                                            _chinaScript.get()}) {
    if (!m) continue;
    m->MarkNotReadyToBeMovedAlong();
    m->AppearOnScreen(kJumpSeconds);
  }
  if (_dadiziHeadScript) _dadiziHeadScript->AppearOnScreen(kJumpSeconds);
  // Phase 2 may have been stopped while it had these touches switched off.
  _dadiziHeadPress.SetTouchesEnabled(true);
  co_await nextFrame();
  co_await nextFrame();

  if (_mailmanScript) _mailmanScript->StopVisualCue();
  // Still true when the jump comes from phase 4.
  _isEnvelopeDadiziInBag = false;
  for (Ref<GameObject>* o : {&envelopeDadizi, &envelopeRandom, &envelopeOctopus})
    if (*o) (*o)->SetActive(true);
  co_await nextFrame();
  co_await nextFrame();

  if (_envelopeDadiziScript) {
    _envelopeDadiziScript->ReorderTo(_envelopeDadiziScript->sortingOrder());
    // Phase 2 and PutEnvelopeDadiziInBag both switch these touches off, and either may have run
    // before the jump.
    _envelopeDadiziScript->EnableTouches();
    if (_mailmanScript) _envelopeDadiziScript->MoveWithBone(_mailmanScript->basketBone());
    _envelopeDadiziScript->AppearOnScreen(kJumpSeconds);
  }
  if (_envelopeRandomScript) _envelopeRandomScript->AppearOnScreen(kJumpSeconds);
  if (_envelopeOctopusScript) _envelopeOctopusScript->AppearOnScreen(kJumpSeconds);
  if (_envelopeDadiziScript) _envelopeDadiziScript->PlayVisualCue();

  StartPhase("GamePhase3");
  _isTransitioning = false;
  co_await nextFrame();
}

Routine Level6Manager::TransitionToPhase4() {
  _isTransitioning = true;
  ShowNarrator(1);
  StartRoutine(ShowHelp(TextID::LEVEL6_SCREEN_2));
  co_await wait(0.5f);

  // Stopped before the flag is raised further down; otherwise phase 3's wait would end as if the
  // letter had been dropped, and the same help panel would be shown again.
  StopRoutine("GamePhase3");
  // A swallow under way is cut short, since the letters are hidden next.
  StopRoutine("PutEnvelopeDadiziInBag");
  for (Ref<GameObject>* o : {&envelopeDadizi, &envelopeRandom, &envelopeOctopus})
    if (*o) (*o)->SetActive(false);
  // Phase 3 was stopped before its own Shrink, and a drag may have left the bag enlarged.
  if (_bagScript) _bagScript->Shrink(0.5f);
  _isEnvelopeDadiziInBag = true;
  StartPhase("GamePhase4");
  _isTransitioning = false;
  co_await nextFrame();
}

// ------------------------------------------------------------ wait routines

Routine Level6Manager::WaitForSignPress() { co_await WaitForFlag(&_wasSignPressed); }
Routine Level6Manager::WaitForInputFromDadiziHead() { co_await WaitForFlag(&_wasDadiziHeadPressed); }
// A tap on him before the head's is forgotten: the flag is cleared first.
Routine Level6Manager::WaitForInputFromMailman() { co_await WaitForFlag(&_wasMailmanPressed); }
// This wait must begin before the letter can land in the bag, as a flag raised earlier would be
// cleared and lost.
Routine Level6Manager::WaitForEnvelopeDadiziToGoInBag() {
  co_await WaitForFlag(&_isEnvelopeDadiziInBag);
}

Routine Level6Manager::WaitForMailmanToFinishTalking() {
  // Also when his line was refused (the narrator still spoke) or dropped.
  co_await LineEnds(AudioClipID::LEVEL6_DIALOG_MAILMAN_1, kPanelPollSeconds);
  co_await nextFrame();
}

}  // namespace pb
