/*
 * Runs the clock level as three coroutine phases: two taps on Dadizi, dragging the numbers home,
 * then setting the clock's hands to drawn times. Callbacks from the actors change shared state,
 * such as _wasDadiziPressed and _draggableNumbersCopy, and the waiting phase sees the change at
 * its next poll. The hours are drawn in Awake, long before phase 3 reads them. Phases 2 and 3
 * begin by putting the scene in order themselves, so they also work when the phase before was left
 * early.
 */
#include "levels/level05/level5_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "framework/scene/fader_script.h"
#include "framework/ui/hinting_arrow.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/visual_cue.h"
#include "levels/level05/level5_bee.h"
#include "levels/level05/level5_clock.h"
#include "levels/level05/level5_dadizi_script.h"
#include "levels/level05/level5_draggable_number.h"
#include "levels/level05/level5_fairy.h"
#include "levels/level05/level5_ufo.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;
constexpr float kPollSeconds = 1.0f / 30.0f;
constexpr float kHintArrowSeconds = 4.5f;
constexpr int kHintArrowOrder = 45;
constexpr float kHintArrowWidth = 300;

float Now() { return float(Time::time()); }

AudioManager* Audio() { return AudioManager::Instance(); }

// Prefers the collider's centre because the transform's position may lie elsewhere on the object;
// without a collider the transform has to do.
Vector3 ColliderCentre(const GameObject& o) {
  auto* c = o.GetComponent<Collider2D>();
  return c ? c->bounds().center : o.transform().position();
}

}  // namespace

// StartRoutine and gameLogicRoutines refer to routines by these strings, so each name must match
// its entry here.
void Level5Manager::Describe(ClassBuilder<Level5Manager>& c) {
  c.routine("GamePhase1", &Level5Manager::GamePhase1)
      .routine("GamePhase2", &Level5Manager::GamePhase2)
      .routine("GamePhase3", &Level5Manager::GamePhase3)
      .routine("ShowLadybirdIntro", &Level5Manager::ShowLadybirdIntro)
      .routine("WaitForInputFromDadizi", &Level5Manager::WaitForInputFromDadizi)
      .routine("PlaySFXForJumpingNumbers", &Level5Manager::PlaySFXForJumpingNumbers)
      .routine("ShowDraggableNumberHintingArrow", &Level5Manager::ShowDraggableNumberHintingArrow)
      .routine("TransitionToPhase2", &Level5Manager::TransitionToPhase2)
      .routine("TransitionToPhase3", &Level5Manager::TransitionToPhase3)
      .routine("TransitionBackToPhase1", &Level5Manager::TransitionBackToPhase1)
      .routine("TransitionBackToPhase2", &Level5Manager::TransitionBackToPhase2)
      .routine("GoToLevel4", &Level5Manager::GoToLevel4)
      .routine("GoToLevel6", &Level5Manager::GoToLevel6);
}

Level5Manager::Level5Manager() {
  clipsLoadedWhenCreated = true;
  clearsDimAtStart = false;
  gameLogicRoutines = {"GamePhase1", "GamePhase2", "GamePhase3"};
}

// ---------------------------------------------------------------- the start

void Level5Manager::Awake() {
  StoryLevelManager::Awake();
  Publish(this);
  ChooseHours();
}

// Draws without replacement from a copy, leaving the scene's list as it was. Five hours and three
// draws pick an index from 0 to 4, then 0 to 3, then 0 to 2. If the scene has fewer hours than
// asked for, all of them are taken in random order and phase 3 asks that many.
void Level5Manager::ChooseHours() {
  std::vector<Level5Hour> work = hours;
  if (int(work.size()) < _numberOfSelectedHours)
    Log::Error("[Level5Manager] the scene sets " + std::to_string(work.size()) +
               " clock times; phase 3 asks for " + std::to_string(_numberOfSelectedHours) + ".");
  for (int i = 0; i < _numberOfSelectedHours && !work.empty(); ++i) {
    int index = Random::Range(0, int(work.size()));
    _selectedHours.push_back(work[size_t(index)]);
    // An entry cannot be drawn twice, but two equal entries in the scene's list can both come up.
    work.erase(work.begin() + index);
  }
}

void Level5Manager::OnSceneStart() {
  _dadiziScript = Script<Level5DadiziScript>(dadizi);
  _numbersScript = Script<Level5NumbersScript>(numbers);
  if (_dadiziScript) _dadiziScript->eventsDelegate = this;
  if (numbersMagicEffect) numbersMagicEffect->gameObject()->SetActive(false);
  Collider2D* face = clock ? clock->GetComponent<Collider2D>() : nullptr;
  for (const Ref<GameObject>& object : draggableNumbers) {
    Level5DraggableNumber* number = NumberOf(object);
    if (!number) continue;
    number->eventsDelegate = this;
    number->targetArea = face;
    auto* arrow = object->AddComponent<HintingArrow>();
    arrow->circleWidth = kHintArrowWidth;
    // A first value only: SetUpPhase2 measures the start again and adds the end point.
    arrow->SetStartPos(ColliderCentre(*object));
    arrow->SetSortingLayerName("OverAll");
    arrow->SetSortingOrder(kHintArrowOrder);
  }
}

// ------------------------------------------------------------------ helpers

Level5Clock* Level5Manager::clockScript() const { return Script<Level5Clock>(clock); }

Level5DraggableNumber* Level5Manager::NumberOf(const Ref<GameObject>& number) const {
  return Script<Level5DraggableNumber>(number);
}

void Level5Manager::SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The manager gets the dialog's callbacks while Dadizi gets the talk animation. False means there
// was no audio manager or the line was not accepted.
bool Level5Manager::PlayDadiziLine(AudioClipID clip, bool interrupt) {
  auto* audio = Audio();
  return audio && audio->PlayDialog(clip, kLineVolume, this, _dadiziScript.get(),
                                    AudioDialogPriority::Low, interrupt);
}

// The effect's object stays active and attached to the last number; the next pick moves it on.
void Level5Manager::StopMagicEffect() {
  if (numbersMagicEffect) numbersMagicEffect->Stop();
}

// ------------------------------------------------------------------ phase 1

Routine Level5Manager::GamePhase1() {
  _currentPhase = Level5Phase::Phase1;
  SetActive(ladybird, true);
  // Hidden at first so that ShowLadybirdIntro can fade the narrator in.
  if (narrator()) narrator()->SetOpacity(0);
  co_await wait(1);

  // Started on its own instead of awaited, so a tap counts even while the ladybird is still being
  // introduced.
  StartRoutine("ShowLadybirdIntro");
  if (_dadiziScript) PlayVisualCue(_dadiziScript->visualCue.get());
  co_await WaitForInputFromDadizi();

  // The clock rings and Dadizi wakes.
  if (auto* audio = Audio()) {
    // SetUpPhase2 stops this sound by the same clip id, so the two must stay in step.
    audio->PlaySoundEffect(A::LEVEL5_SFX_CLOCK_RING, 0.35f, true);
    audio->StopCurrentDialog();
  }
  // This line does not interrupt, which is why the ladybird's dialog is stopped just before it.
  PlayDadiziLine(A::LEVEL5_DIALOG_DADIZI_FIRST_LINE_1, false);
  if (dadiziFireworks) dadiziFireworks->gameObject()->SetActive(true);
  co_await WaitForInputFromDadizi();

  // The numbers jump off the clock.
  StartRoutine("PlaySFXForJumpingNumbers");
  if (_dadiziScript) StopVisualCue(_dadiziScript->visualCue.get());
  SetActive(numbers, true);
  if (_numbersScript) _numbersScript->PlayExplode();
  co_await wait(0.5f);

  PlayDadiziLine(A::LEVEL5_DIALOG_DADIZI_SECOND_LINE_1, true);
  if (_dadiziScript) _dadiziScript->PlayLookNumbers();
  // The player may move on 0.5 s after the second tap; the arrow glows 0.7 s later and the
  // ladybird speaks 3.2 s after the tap. Setting the flag first means the glow never points at an
  // unfinished activity.
  if (navigationHandler) navigationHandler->isActivityComplete = true;
  co_await wait(0.7f);
  if (navigationHandler) navigationHandler->GlowNextArrow();
  co_await wait(2);

  NarratorSays({.clips = {A::COMMON_DIALOG_LADYBIRD_CONTINUE},
                .bubble = T::COMMON_LADYBIRD_CONTINUE,
                .priority = AudioDialogPriority::Medium,
                .callbackTarget = this});
}

Routine Level5Manager::ShowLadybirdIntro() {
  SetActive(ladybird, true);
  // With a fader the opacity climbs over the same 0.3 s that the routine waits below; without one
  // the narrator appears at once.
  FaderScript* fader = ladybird ? ladybird->GetComponent<FaderScript>() : nullptr;
  if (fader) {
    fader->SetOpacity(0);
    fader->FadeTo(1, 0.3f);
  } else if (narrator()) {
    narrator()->SetOpacity(1);
  }
  co_await wait(0.3f);
  NarratorSays({.clips = {A::LEVEL5_DIALOG_LADYBIRD_INTRO},
                .bubble = T::LEVEL5_LADYBIRD_TAP_DADIZI,
                .priority = AudioDialogPriority::Medium,
                .callbackTarget = this});
}

// The tap callback only raises a flag, and this loop looks for it about 30 times a second. One
// more frame passes before the caller goes on.
Routine Level5Manager::WaitForInputFromDadizi() {
  // A tap before this wait began is forgotten.
  _wasDadiziPressed = false;
  while (!_wasDadiziPressed) co_await wait(kPollSeconds);
  co_await nextFrame();
}

// Seven sounds with random gaps of 0.05 to 0.09 s, so the burst lasts between 0.35 and 0.63 s and
// overlaps the half second that GamePhase1 waits.
Routine Level5Manager::PlaySFXForJumpingNumbers() {
  for (int i = 0; i < 7; ++i) {
    if (auto* audio = Audio()) audio->PlaySoundEffect(A::LEVEL5_SFX_NUMBER_TOUCH, 0.35f, false);
    co_await wait(Random::Range(0.05f, 0.09f));
  }
}

void Level5Manager::Level5DadiziWasPressed(GameObject&) { _wasDadiziPressed = true; }

// ------------------------------------------------------------------ phase 2

Routine Level5Manager::GamePhase2() {
  if (navigationHandler) {
    navigationHandler->isActivityComplete = false;
    navigationHandler->StopNextArrowGlow();
    navigationHandler->DismissDialog();
  }
  SetActive(phase2Holder, true);
  // The fairy's own set-up runs on her first activation.
  SetActive(fairy, true);
  SetActive(fairy, false);
  co_await nextFrame();
  co_await nextFrame();

  SetUpPhase2();
  // The phase's panel first: the actors come in once it has closed.
  while (isPanelWaiting() || (panel && panel->activeSelf())) co_await wait(kHintPollSeconds);
  co_await wait(0.5f);
  co_await BringActorsIn();

  // Hints until every number is home.
  while (!_draggableNumbersCopy.empty()) {
    // A correct drop and a shown hint both restart this clock, while a wrong drop does not. If the
    // limit were 10 s, a correct drop at 40 s would bring a hint just after 50 s and the next just
    // after 60 s.
    if (Now() - _draggableNumberLastCorrectDropTime > _draggableNumberMaxTimeBeforeHint) {
      _draggableNumberLastCorrectDropTime = Now();
      StartRoutine("ShowDraggableNumberHintingArrow");
    }
    co_await wait(kHintPollSeconds);
  }

  PlayGameEndSFX(0.5f);
  if (auto* u = Script<Level5Ufo>(ufo)) u->StopTalking(0);
  if (auto* b = Script<Level5Bee>(bee)) b->StopTalking(0);
  co_await wait(1.5f);
  SetActive(fairy, true);
  if (auto* f = Script<Level5Fairy>(fairy)) {
    // Reset before the flight, so that a second visit to this phase starts her from the beginning
    // again.
    f->Reinitialize();
    f->EnterScene();
  }
  // A fixed time, not her arrival, decides when she starts to explain.
  co_await wait(2);
  if (auto* f = Script<Level5Fairy>(fairy)) f->PlayInitialExplanation();
  if (navigationHandler) {
    navigationHandler->isActivityComplete = true;
    navigationHandler->GlowNextArrow();
  }
}

void Level5Manager::SetUpPhase2() {
  // Placed before the loop below, which reads the target colliders' centres for the hint arrows.
  if (numberTargets && clock)
    numberTargets->transform().SetPosition(clock->transform().position() +
                                           _numberTargetsOffsetFromClock);
  SetActive(fairy, false);
  if (auto* f = Script<Level5Fairy>(fairy)) f->pressEnabled = false;
  if (auto* audio = Audio()) audio->StopSoundEffect(A::LEVEL5_SFX_CLOCK_RING);
  // Rebuilt from the full list on every entry, since correct drops and phase 3 take entries out of
  // it.
  _draggableNumbersCopy.clear();
  for (const Ref<GameObject>& object : draggableNumbers) {
    Level5DraggableNumber* number = NumberOf(object);
    if (!number) continue;
    _draggableNumbersCopy.push_back(object);
    object->transform().SetLocalScale({1, 1, 1});
    number->Reinitialize();
    // The arrows are measured once, on the first set-up, and only after the number's scale and
    // state have been reset; later entries reuse those points.
    if (_didRecalculateHintingArrows) continue;
    if (auto* arrow = object->GetComponent<HintingArrow>()) {
      arrow->SetStartPos(ColliderCentre(*object));
      if (number->targetCollider) arrow->SetEndPos(number->targetCollider->bounds().center);
    }
  }
  _didRecalculateHintingArrows = true;
  if (Level5Clock* c = clockScript()) {
    c->Reinitialize();
    // The hands stay locked while numbers are dragged; GamePhase3 releases them.
    c->isInteractable = false;
  }
  if (narrator()) {
    narrator()->HideBubble();
    // Left early, phase 1 may not have faded the narrator in.
    narrator()->SetOpacity(1);
  }
  _currentPhase = Level5Phase::Phase2;
  if (dadizi) engine().Destroy(dadizi.get());
  if (numbers) engine().Destroy(numbers.get());
}

Routine Level5Manager::BringActorsIn() {
  if (auto* audio = Audio()) {
    audio->PlaySoundEffect(A::LEVEL5_SFX_UFO, 0.15f, true);
    audio->PlaySoundEffect(A::LEVEL5_SFX_BEE, 0.07f, true);
  }
  SetActive(ufo, true);
  SetActive(bee, true);
  if (auto* u = Script<Level5Ufo>(ufo)) u->EnterScene();
  if (auto* b = Script<Level5Bee>(bee)) b->EnterScene();
  // The hint clock starts with the actors, so time spent behind the phase's panel does not bring
  // the first hint forward.
  _draggableNumberLastCorrectDropTime = Now();
  co_return;
}

// Picks at random among the numbers still missing that are not being dragged. It runs beside
// GamePhase2's loop, which goes on polling while the arrow is up.
Routine Level5Manager::ShowDraggableNumberHintingArrow() {
  std::vector<Ref<GameObject>> free;
  for (const Ref<GameObject>& object : _draggableNumbersCopy) {
    Level5DraggableNumber* number = NumberOf(object);
    if (number && !number->isDragged()) free.push_back(object);
  }
  // The only number left is in the finger: no hint this time.
  if (free.empty()) co_return;
  Ref<HintingArrow> arrow = free[size_t(Random::Range(0, int(free.size())))]->GetComponent<HintingArrow>();
  if (!arrow) co_return;
  arrow->Show();
  co_await wait(kHintArrowSeconds);
  // The number may have been destroyed during the wait, so the reference is tested again.
  if (arrow) arrow->Hide();
}

// ------------------------------------------------------------ number reports

void Level5Manager::DraggableNumberWasPicked(GameObject& number) {
  // One effect serves all the numbers and moves to whichever was picked. It is drawn one step
  // behind the number: order 12 on the number gives 11 on the effect and its direct children. A
  // number without a renderer gives layer "Default" and order 0.
  if (ParticleSystem* effect = numbersMagicEffect.get()) {
    auto* numberRenderer = number.GetComponent<Renderer>();
    std::string layer = numberRenderer ? numberRenderer->sortingLayerName : "Default";
    int order = numberRenderer ? numberRenderer->sortingOrder - 1 : 0;
    GameObject* o = effect->gameObject();
    auto sort = [&](GameObject& g) {
      if (auto* r = g.GetComponent<Renderer>()) {
        r->sortingLayerName = layer;
        r->sortingOrder = order;
      }
    };
    sort(*o);
    for (Transform* child : o->transform().children()) sort(*child->gameObject());
    o->transform().SetParent(&number.transform(), false);
    o->transform().SetLocalPosition({0, 0, 0});
    // OnSceneStart switched the object off, so it has to be active before the effect is played.
    o->SetActive(true);
    effect->Play();
  }
  if (auto* arrow = number.GetComponent<HintingArrow>()) arrow->Hide();
}

void Level5Manager::DraggableNumberWasDroppedOnCorrectTarget(GameObject& number) {
  _draggableNumberLastCorrectDropTime = Now();
  StopMagicEffect();
  if (auto* n = number.GetComponent<Level5DraggableNumber>()) n->MoveToTargetPosition();
  // GamePhase2 waits for this list to become empty. Entries whose object is gone are dropped too,
  // because no drop could ever remove them and the phase would not end.
  std::erase_if(_draggableNumbersCopy,
                [&](const Ref<GameObject>& o) { return !o || o.get() == &number; });
  if (Level5Clock* c = clockScript()) c->PlayRing();
  if (auto* b = Script<Level5Bee>(bee)) b->PlayCongratz();
}

// Only a drop inside the clock face at the wrong place brings the UFO's remark; a drop elsewhere
// sends the number back without one.
void Level5Manager::DraggableNumberWasDroppedOnWrongTarget(GameObject& number) {
  StopMagicEffect();
  if (auto* n = number.GetComponent<Level5DraggableNumber>()) n->MoveToOriginalPosition();
  if (auto* u = Script<Level5Ufo>(ufo)) u->PlayWrong();
}

void Level5Manager::DraggableNumberWasDropped(GameObject& number) {
  StopMagicEffect();
  if (auto* n = number.GetComponent<Level5DraggableNumber>()) n->MoveToOriginalPosition();
}

// ------------------------------------------------------------------ phase 3

Routine Level5Manager::GamePhase3() {
  if (navigationHandler) {
    navigationHandler->isActivityComplete = false;
    navigationHandler->StopNextArrowGlow();
    navigationHandler->DismissDialog();
  }
  SetActive(fairy, true);
  if (auto* f = Script<Level5Fairy>(fairy)) {
    f->StopTalking();
    f->pressEnabled = true;
    f->touchesEnabled = true;
    // Never began to fly in: she is simply there.
    if (f->transform().position() == f->startPosition) {
      // Any tween is stopped before she is placed, or it could move her away again.
      f->StopMoving();
      f->transform().SetPosition(f->initialPosition());
      f->transform().SetLocalEulerAngles(f->initialRotation());
    }
  }
  if (auto* audio = Audio()) {
    audio->StopSoundEffect(A::LEVEL5_SFX_UFO);
    audio->StopSoundEffect(A::LEVEL5_SFX_BEE);
  }
  // Numbers still missing when phase 2 was left early go to their places now. After a finished
  // phase 2 the list is empty and nothing moves.
  for (const Ref<GameObject>& object : _draggableNumbersCopy)
    if (Level5DraggableNumber* number = NumberOf(object)) number->MoveToTargetPosition();
  _draggableNumbersCopy.clear();
  _currentPhase = Level5Phase::Phase3;
  SetActive(ufo, false);
  SetActive(bee, false);
  // Switching the flyers off first lets their OnDisable drop touches and hide the bubble; this
  // then stops the flight and puts them back at their start points with the tap count at zero.
  if (auto* u = Script<Level5Ufo>(ufo)) u->Reinitialize();
  if (auto* b = Script<Level5Bee>(bee)) b->Reinitialize();
  if (Level5Clock* c = clockScript()) c->isInteractable = true;

  // Returns at once if no hours were drawn, and early if the clock is missing; the level then
  // counts as complete and moves on.
  co_await AskTheTimes();

  if (navigationHandler) navigationHandler->isActivityComplete = true;
  NextLevelButtonWasTapped();
}

Routine Level5Manager::AskTheTimes() {
  const int count = int(_selectedHours.size());
  for (int i = 0; i < count; ++i) {
    _phase3CurrentHourIndex = i;
    Level5Clock* c = clockScript();
    if (!c) co_return;
    c->handLongTargetAngle = _selectedHours[size_t(i)].longHandAngle;
    c->handShortTargetAngle = _selectedHours[size_t(i)].shortHandAngle;
    c->ResetHandsState();
    // Local to each hour, so every new time gives the player the full interval before the first
    // hint.
    float lastHint = Now();
    while (true) {
      // Fetched again after each wait, because the clock may have gone in the meantime.
      c = clockScript();
      if (!c) co_return;
      if (Now() - lastHint > kHandsHintSeconds) {
        c->ShowHandsHint();
        lastHint = Now();
      }
      if (c->HandsHaveSnapped()) break;
      co_await wait(kHintPollSeconds);
    }
    // With three hours, the first two answers show texts 1 and 2 and the last shows text 3. With a
    // single hour, text 3 comes at once. With five, the third and fourth answers show text 3 as
    // well, because the second test keeps the index below 3.
    PlayGameEndSFX(0.5f);
    // After the last time asked, the final panel.
    const TextID next = i + 1 < count && i + 1 < 3 ? _phase3HelpScreenTexts[i + 1]
                                                   : _phase3HelpScreenTexts[3];
    // The next hour is set up only after this call has finished.
    co_await ShowHelp(next, false);
  }
}

}  // namespace pb
