// The five phases of the alien-language scene, the restart of the first and
// the microscope into the bag.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/visual_cue.h"
#include "levels/level06/level6_bag.h"
#include "levels/level06/level6_bag_swallow.h"
#include "levels/level07/level7_bee.h"
#include "levels/level07/level7_chest.h"
#include "levels/level07/level7_dadizi.h"
#include "levels/level07/level7_draggable_object.h"
#include "levels/level07/level7_key.h"
#include "levels/level07/level7_machine.h"
#include "levels/level07/level7_machine_handle.h"
#include "levels/level07/level7_machine_input.h"
#include "levels/level07/level7_manager.h"
#include "levels/level07/level7_microscope.h"
#include "levels/level07/level7_target.h"
#include "levels/level07/level7_ufo.h"

namespace pb {

namespace {
constexpr float kGameEndVolume = 0.5f;
constexpr float kHandleSfxVolume = 0.2f;
// In the chest's own space; phase 4 turns it into a world point with TransformPoint, so the lock
// is found wherever the chest stands.
const Vector3 kKeyInLock{-466, 186, 0};
constexpr float kKeyIntoLockSeconds = 0.15f;
}  // namespace

// ------------------------------------------------------------------ phase 1

Routine Level7Manager::GamePhase1() {
  // First: the narrator, Dadizi's taps and the arrows read the phase.
  _currentPhase = Level7Phase::Phase1;
  // The fresh copies are untouchable, so no symbol can be dragged until phase 2 enables them.
  RecreateSymbols();
  _didDadiziFinishTrafficLine = false;
  _didDadiziFinishDontUnderstandLine = false;
  _wasDadiziPressed = false;
  if (_ufoScript) {
    _ufoScript->HideBubble();
    _ufoScript->PlayIdle();
    _ufoScript->StopVisualCue();
  }
  if (_dadiziScript) _dadiziScript->PlayVisualCue();

  co_await pollUntil([this] { return _wasDadiziPressed; }, kPollSeconds);
  SetDadiziPressEnabled(false);
  PlayLine(AudioClipID::LEVEL7_DIALOG_DADIZI_TRAFFIC, _dadiziScript.get());
  if (_ufoScript) _ufoScript->PlayVisualCue();
  // Cleared just before the wait, so a tap on the UFO made before Dadizi began to speak does not
  // count.
  _wasUfoPressed = false;

  co_await pollUntil([this] { return _wasUfoPressed; }, kPollSeconds);
  if (_ufoScript) _ufoScript->StopVisualCue();

  // Also when the line was refused or dropped from its queue by a tap line.
  co_await LineEnds(AudioClipID::LEVEL7_DIALOG_DADIZI_TRAFFIC, kPollSeconds);
  if (_dadiziScript) _dadiziScript->PlayLookUfo();
  if (_ufoScript) {
    _ufoScript->ShowBubble();
    PlayLine(AudioClipID::LEVEL7_DIALOG_UFO_LINE, _ufoScript.get());
  }
  SetDadiziPressEnabled(true);
  if (_dadiziScript) _dadiziScript->PlayVisualCue();
  // One flag serves both of Dadizi's taps in this phase. Left standing from the first tap, it
  // would end the next wait at once.
  _wasDadiziPressed = false;

  co_await pollUntil([this] { return _wasDadiziPressed; }, kPollSeconds);
  if (_dadiziScript) _dadiziScript->StopVisualCue();
  SetDadiziPressEnabled(false);
  PlayLine(AudioClipID::LEVEL7_DIALOG_DADIZI_DONT_UNDERSTAND, _dadiziScript.get());

  co_await LineEnds(AudioClipID::LEVEL7_DIALOG_DADIZI_DONT_UNDERSTAND, kPollSeconds);
  StartPhase("GamePhase2");
  co_await nextFrame();
}

Routine Level7Manager::RestartPhase1() {
  // The blocker keeps arrows and taps off while the scene turns white.
  _fadePanelPress.SetTouchesEnabled(true);
  FadeTo(1, 0.5f);
  co_await wait(0.5f);
  // The fade and the wait run side by side and need not end on the same frame, so the cover is set
  // to fully opaque before phase 1 rebuilds the scene behind it.
  StopFade();
  ForceFade(1);
  co_await nextFrame();
  StartPhase("GamePhase1");
  FadeTo(0, 0.5f);
  co_await wait(0.5f);
  // Touches come back only here, after half a second to white and half a second back, so the
  // routine has to run to its end.
  _fadePanelPress.SetTouchesEnabled(false);
}

// ------------------------------------------------------------------ phase 2

Routine Level7Manager::GamePhase2() {
  // Phase 1 ends with Dadizi's presses off, so they are turned on again here. Its normal end has
  // both cues stopped already; stopping them again matters when this phase is entered some other
  // way.
  SetDadiziPressEnabled(true);
  if (_dadiziScript) _dadiziScript->StopVisualCue();
  if (_ufoScript) _ufoScript->StopVisualCue();
  BeginPhase(Level7Phase::Phase2);
  // The panel runs as a routine of its own, so the setup below goes on after half a second whether
  // or not the help has finished.
  StartRoutine("ShowHelpWithOgi");
  co_await wait(0.5f);

  SetActive(dadizi, true);
  SetActive(ufo, true);
  if (_dadiziScript) _dadiziScript->PlayIdle();
  if (_ufoScript) {
    _ufoScript->PlayIdleChest();
    _ufoScript->ShowBubble();
  }
  if (_machineScript) _machineScript->MoveToStartPosition();
  RecreateSymbols();
  // Must follow RecreateSymbols, which replaces the objects in items; a list taken earlier would
  // hold the destroyed ones. The poll below waits for this list to run empty, so with no templates
  // the phase ends at its first check.
  _notPlaced = items;
  PlaceTargets(false);
  // Touches come last, when the targets are in place and the list of symbols still to be placed is
  // filled.
  for (const Ref<Level7DraggableObject>& item : items)
    if (item) item->EnableTouches();

  co_await pollUntil([this] { return _notPlaced.empty(); }, kPollSeconds);
  PlayGameEndSFX(kGameEndVolume);
  StartPhase("GamePhase3");
  co_await nextFrame();
}

// Throws away the current symbols, placed or not, and builds new ones from the templates, so a
// phase can be entered any number of times. Null templates are skipped, which means items can be
// shorter than _itemsCopy and the two must not be matched by index.
void Level7Manager::RecreateSymbols() {
  for (const Ref<Level7DraggableObject>& item : items)
    if (item) engine().Destroy(item->gameObject());
  items.clear();
  for (const Ref<Level7DraggableObject>& template_ : _itemsCopy) {
    if (!template_) continue;
    GameObject* copy = CopyInPlace(*template_->gameObject());
    // The templates are kept inactive, so the copy has to be switched on.
    copy->SetActive(true);
    auto* symbol = copy->GetComponent<Level7DraggableObject>();
    symbol->DisableTouches();
    // Without this link the manager would not hear of the new symbol's drops, and phase 2 waits on
    // them.
    symbol->eventsDelegate = this;
    items.emplace_back(symbol);
  }
}

// ------------------------------------------------------------------ phase 3

Routine Level7Manager::GamePhase3() {
  BeginPhase(Level7Phase::Phase3);
  StartRoutine(ShowHelpWithBee(TextID::LEVEL7_LADYBIRD_WRITE_WORDS_OBJECTS));
  co_await wait(0.5f);

  SetActive(key, false);
  SetActive(chest, false);
  if (_microscopeScript && chest) _microscopeScript->InitializeAtChest(*chest);
  if (_ufoScript) {
    _ufoScript->HideBubble();
    _ufoScript->RelocateToInitialPosition();
  }
  SetActive(dadizi, false);
  SetActive(ufo, false);
  PlaceMachineForWords();
  _areAllObjectWordsTypedCorrectly = false;
  PlaceTargets(true);
  for (const Ref<Level7Target>& target : targets)
    if (target) target->ResetToEmptyWord();
  // The machine's words stay hidden while the words under the pictures are typed; phase 4 empties
  // these same inputs for typing.
  if (_machineScript)
    for (const Ref<Level7MachineInput>& input : _machineScript->machineInputs)
      if (input) input->ResetToHiddenWord();
  // The clock and the schedule start over together. A new schedule read against an old start time
  // would see hints as long due.
  _targetHintTimer = Time::time();
  _hintSchedule = {};

  co_await pollUntil(
      [this] {
        // The poll doubles as the hint timer, running up to 15 times a second. Completion is
        // tested first, so no hint is started once all the words are right.
        if (_areAllObjectWordsTypedCorrectly) return true;
        RunHintSchedule();
        return false;
      },
      kPollSeconds);
  PlayGameEndSFX(kGameEndVolume);
  StartPhase("GamePhase4");
  co_await nextFrame();
}

void Level7Manager::RunHintSchedule() {
  // A missing target counts as not locked. The schedule may then still choose it, and the null
  // check at the end drops that hint.
  auto locked = [](const Ref<Level7Target>& t) { return t && t->isCorrectWordLockedIn(); };
  const float elapsed = float(Time::time() - _targetHintTimer);
  const Level7Hint hint = _hintSchedule.Poll(
      elapsed, {locked(saucepan), locked(molecule), locked(lili), locked(sheep)});
  Level7Target* target = nullptr;
  switch (hint) {
    case Level7Hint::None: return;
    case Level7Hint::Saucepan: target = saucepan.get(); break;
    case Level7Hint::Molecule: target = molecule.get(); break;
    case Level7Hint::Lili: target = lili.get(); break;
    case Level7Hint::Sheep: target = sheep.get(); break;
  }
  if (target) target->ShowHint(Level7HintSchedule::kHintSeconds);
}

// ------------------------------------------------------------------ phase 4

Routine Level7Manager::GamePhase4() {
  // Splits the phase in two: false while the words are typed and the handle is pulled, true once
  // the chest is brought out for the key.
  _isPhase4SecondPart = false;
  BeginPhase(Level7Phase::Phase4);
  StartRoutine(ShowHelp(TextID::LEVEL7_LADYBIRD_WRITE_WORDS_MACHINE));
  co_await wait(0.5f);

  PlaceTargets(true);
  for (const Ref<Level7Target>& target : targets)
    if (target) target->ResetToTypedWord();
  SetActive(dadizi, false);
  SetActive(ufo, false);
  PlaceMachineForWords();
  PutKeyAway();
  SetActive(chest, false);
  if (_microscopeScript) {
    if (chest) _microscopeScript->InitializeAtChest(*chest);
    _microscopeScript->DisableTouches();
  }
  SetActive(bag, false);
  SetActive(questionMark, false);
  if (_machineScript)
    for (const Ref<Level7MachineInput>& input : _machineScript->machineInputs)
      if (input) input->ResetToEmptyWord();
  _areAllMachineWordsTypedCorrectly = false;

  co_await pollUntil([this] { return _areAllMachineWordsTypedCorrectly; }, kPollSeconds);
  PlayGameEndSFX(kGameEndVolume);
  if (_handleScript) _handleScript->PlayVisualCue();
  SetHandlePressEnabled(true);
  _wasMachineHandlePressed = false;

  co_await pollUntil([this] { return _wasMachineHandlePressed; }, kPollSeconds);
  PlaySfx(AudioClipID::LEVEL7_SFX_MACHINE_HANDLE, kHandleSfxVolume);
  if (_handleScript) {
    _handleScript->PlayPressed();
    _handleScript->StopVisualCue();
  }
  SetHandlePressEnabled(false);
  co_await wait(0.5f);

  PlaySfx(AudioClipID::LEVEL7_SFX_WRITING, kHandleSfxVolume);
  // Waits for as long as PlayPressed reports, so the key does not appear before the machine is
  // done; with no machine there is no wait.
  co_await wait(_machineScript ? _machineScript->PlayPressed() : 0);

  // Undoes PutKeyAway, which left the key inactive, transparent and untouchable: it is switched on
  // first, then faded in over a quarter of a second.
  SetActive(key, true);
  if (_keyScript) {
    _keyScript->FadeTo(1, 0.25f);
    _keyScript->EnableTouches();
    _keyScript->BurstStars();
  }
  PlayGameEndSFX(kGameEndVolume);
  co_await wait(1);

  StartRoutine(ShowHelp(TextID::LEVEL7_LADYBIRD_DRAG_KEY));
  co_await wait(0.5f);

  _isPhase4SecondPart = true;
  SetActive(chest, true);
  if (_chestScript) _chestScript->PlayIdleLocked();
  SetActive(dadizi, true);
  SetActive(ufo, true);
  if (_ufoScript) {
    _ufoScript->RelocateToPositionWithMicroscope();
    _ufoScript->HideBubble();
    _ufoScript->PlayIdle();
  }
  if (_machineScript) _machineScript->MoveToStartPosition();
  PlaceTargets(false);
  // Cleared once the chest is in view, so only a drop made from here on ends the wait.
  _wasKeyDroppedOnChest = false;

  co_await pollUntil([this] { return _wasKeyDroppedOnChest; }, kPollSeconds);
  if (key && chest) {
    if (_keyScript) _keyScript->DisableTouches();
    GameObject* k = key.get();
    // A tween still running on the key would pull against the move into the lock.
    tween::Stop(k);
    const Vector3 lock = chest->transform().TransformPoint(kKeyInLock);
    tween::moveTo(k, lock).time(kKeyIntoLockSeconds).delay(0.001f).ease(Ease::OutQuad).start();
    tween::scaleTo(k, {0.4f, 0.4f, 0.4f})
        .time(kKeyIntoLockSeconds).delay(0.001f).ease(Ease::OutQuad).start();
    tween::fadeTo(k, 1).time(kKeyIntoLockSeconds).delay(0.001f).ease(Ease::OutQuad).start();
  }
  // The three tweens end together at 0.001 + 0.15 = 0.151 seconds, so this wait leaves 2 ms before
  // the key vanishes. Change it along with kKeyIntoLockSeconds.
  co_await wait(0.153f);

  if (_chestScript) _chestScript->PlayUnlock();
  // Takes no time, so the key is gone as the unlocking starts. Only its opacity changes; the
  // object stays active.
  if (_keyScript) _keyScript->FadeTo(0, 0);
  co_await wait(1.5f);

  PlayGameEndSFX(kGameEndVolume);
  if (_microscopeScript && chest) _microscopeScript->LeaveChest(*chest);
  // The flight out takes 0.4 seconds, which leaves 0.3 seconds of rest before Dadizi reacts.
  co_await wait(0.7f);

  if (_dadiziScript) _dadiziScript->PlayExclamation();
  co_await wait(1.5f);
  StartPhase("GamePhase5");
  co_await nextFrame();
}

// Leaves the key at its starting place, transparent, untouchable and inactive, whatever state it
// was in. It is reset while active and switched off last.
void Level7Manager::PutKeyAway() {
  if (!key) return;
  key->SetActive(true);
  if (_keyScript) {
    _keyScript->RelocateToInitialPosition();
    _keyScript->FadeTo(0, 0);
    _keyScript->DisableTouches();
  }
  key->SetActive(false);
}

// ------------------------------------------------------------------ phase 5

Routine Level7Manager::GamePhase5() {
  BeginPhase(Level7Phase::Phase5);
  StartRoutine(ShowHelpWithBag(TextID::LEVEL7_LADYBIRD_RECEIVED_ITEM));
  co_await wait(0.5f);

  if (_microscopeScript) {
    // After phase 4 the microscope already rests at this spot, so nothing jumps; entered
    // otherwise, the phase still finds it out and at full size. The call also sets the place it
    // flies back to.
    if (chest) _microscopeScript->LeaveChestInstantly(*chest);
    _microscopeScript->EnableTouches();
    PlayVisualCue(_microscopeScript->visualCue.get());
    _microscopeScript->StartPulsating();
  }
  _isMicroscopeInBag = false;
  SetActive(bag, true);
  SetActive(chest, true);
  if (_chestScript) _chestScript->PlayIdleUnlocked();
  SetActive(dadizi, true);
  SetActive(ufo, true);
  if (_ufoScript) {
    _ufoScript->RelocateToPositionWithMicroscope();
    _ufoScript->PlayIdle();
    _ufoScript->HideBubble();
  }
  if (_machineScript) _machineScript->MoveToStartPosition();
  SetActive(questionMark, true);
  PlaceTargets(false);

  co_await pollUntil([this] { return _isMicroscopeInBag; }, kPollSeconds);
  // Awaited, unlike the help at the start of the phase, so the move to the next level begins only
  // after this line of help is over.
  co_await ShowHelp(TextID::LEVEL7_LADYBIRD_LETS_CONTINUE);
  StartRoutine("GoToLevel8");
}

// Phase 5 is released by the callback handed to SwallowIntoBag, not by the end of this routine, so
// the two may overlap. If the microscope or the bag is missing, nothing is swallowed and the flag
// stays false.
Routine Level7Manager::PutMicroscopeInBag() {
  if (!_microscopeScript || !_bagScript) co_return;
  // Its pulse and its flight back would bring it out of the bag again.
  _microscopeScript->PrepareForBag();
  // The callback keeps its own Ref and tests it on each call, because the swallow lasts over
  // several frames and the microscope could be gone by then. The bag is tested again after the
  // wait for the same reason.
  Ref<Level7Microscope> m = _microscopeScript;
  BagSwallowOptions options;
  options.reorderAtMouth = [m](int order) {
    if (m) m->ReorderTo(order);
  };
  co_await SwallowIntoBag(microscope, _bagScript, options, [this] { _isMicroscopeInBag = true; });
  if (_bagScript) _bagScript->Shrink(0.35f);
}

// ------------------------------------------------------------------ helpers

void Level7Manager::BeginPhase(Level7Phase phase) {
  _currentPhase = phase;
  // The phase is already recorded at this point, so it is right even in a scene with no navigation
  // handler.
  if (!navigationHandler) return;
  navigationHandler->isActivityComplete = false;
  navigationHandler->StopNextArrowGlow();
  navigationHandler->DismissDialog();
}

void Level7Manager::PlaceMachineForWords() {
  if (!_machineScript) return;
  _machineScript->MoveToActivePosition();
  if (!_handleScript) return;
  _handleScript->StopVisualCue();
  _handleScript->SetupPose();
  // Phase 4 turns the handle on after the last machine word, so it cannot be pulled while words
  // are missing.
  SetHandlePressEnabled(false);
}

// Each target has two resting places. Phase 3 and the typing part of phase 4 use the one with the
// bubble; phases 2 and 5 and the key part of phase 4 use the starting one.
void Level7Manager::PlaceTargets(bool withBubbles) {
  for (const Ref<Level7Target>& target : targets) {
    if (!target) continue;
    if (withBubbles) {
      target->SetPosition(target->positionWithBubble);
      target->ShowBubble();
    } else {
      target->SetPosition(target->startPosition);
      target->HideBubble();
    }
  }
}

}  // namespace pb
