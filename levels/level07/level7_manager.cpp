/*
 * Leads the child through five phases, each run as a named routine, and turns the actors' reports
 * into flags, sounds and help panels. OnSceneStart has to come first, because it finds the actors
 * and makes this manager their delegate; later methods skip an actor that was not found. Most
 * reports only note progress, such as a symbol placed or the last word locked. The arrows move to
 * a neighbouring phase or leave the level, and do nothing while a panel waits or a transition
 * runs.
 */
#include "levels/level07/level7_manager.h"

#include <algorithm>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/find_actor.h"
#include "levels/common/visual_cue.h"
#include "levels/level06/level6_bag.h"
#include "levels/level06/level6_bag_swallow.h"
#include "levels/level07/level7_bee.h"
#include "levels/level07/level7_chest.h"
#include "levels/level07/level7_dadizi.h"
#include "levels/level07/level7_draggable_object.h"
#include "levels/level07/level7_keyboard_lift.h"
#include "levels/level07/level7_key.h"
#include "levels/level07/level7_machine.h"
#include "levels/level07/level7_machine_handle.h"
#include "levels/level07/level7_machine_input.h"
#include "levels/level07/level7_microscope.h"
#include "levels/level07/level7_panel_with_ogi.h"
#include "levels/level07/level7_target.h"
#include "levels/level07/level7_ufo.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

namespace {
constexpr float kLineVolume = 0.5f;
constexpr float kAnswerSfxVolume = 0.2f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kLiftDelay = 0.001f;
}  // namespace

// StartRoutine and StopRoutine use these names, and RoutineOf builds the GamePhase ones from a
// number, so a renamed routine has to change in all those places.
void Level7Manager::Describe(ClassBuilder<Level7Manager>& c) {
  c.routine("GamePhase1", &Level7Manager::GamePhase1)
      .routine("GamePhase2", &Level7Manager::GamePhase2)
      .routine("GamePhase3", &Level7Manager::GamePhase3)
      .routine("GamePhase4", &Level7Manager::GamePhase4)
      .routine("GamePhase5", &Level7Manager::GamePhase5)
      .routine("RestartPhase1", &Level7Manager::RestartPhase1)
      .routine("PutMicroscopeInBag", &Level7Manager::PutMicroscopeInBag)
      .routine("GoToLevel6", &Level7Manager::GoToLevel6)
      .routine("GoToLevel8", &Level7Manager::GoToLevel8)
      .routine("ShowHelpWithOgi", &Level7Manager::ShowHelpWithOgi)
      .routine("ShowHelpWithMicroscope", &Level7Manager::ShowHelpWithMicroscope);
}

Level7Manager::Level7Manager() {
  gameLogicRoutines = {"GamePhase1", "GamePhase2", "GamePhase3", "GamePhase4", "GamePhase5"};
}

// ---------------------------------------------------------------- the start

void Level7Manager::OnSceneStart() {
  Publish(this);
  _dadiziScript = FindActor<Level7Dadizi>(*this, dadizi, "Dadizi");
  _ufoScript = FindActor<Level7Ufo>(*this, ufo, "UFO");
  _bagScript = FindActor<Level6Bag>(*this, bag, "witch's bag");
  _machineScript = FindActor<Level7Machine>(*this, machine, "translation machine");
  _keyScript = FindActor<Level7Key>(*this, key, "key");
  _keyDraggable = FindActor<Level7DraggableObject>(*this, key, "key's drag");
  _chestScript = FindActor<Level7Chest>(*this, chest, "chest");
  _microscopeScript = FindActor<Level7Microscope>(*this, microscope, "microscope");
  _beeScript = FindActor<Level7Bee>(*this, bee, "bee");
  if (panelWithOgi) _panelWithOgiScript = FindActor<Level7PanelWithOgi>(*this, panelWithOgi, "Ogi panel");
  // The handle is reached through the machine, so the machine has to be found first.
  if (_machineScript) _handleScript = FindActor<Level7MachineHandle>(*this, _machineScript->handle, "handle");

  if (_dadiziScript) _dadiziScript->eventsDelegate = this;
  if (_ufoScript) _ufoScript->eventsDelegate = this;
  if (_keyDraggable) _keyDraggable->eventsDelegate = this;
  if (_microscopeScript) _microscopeScript->eventsDelegate = this;
  if (_machineScript) {
    for (const Ref<Level7MachineInput>& input : _machineScript->machineInputs)
      if (input) input->eventsDelegate = this;
  }
  // The handle attached its recognizer without a delegate, so its taps reach
  // OtherPressWasRecognized only after this.
  if (_handleScript && _handleScript->press())
    _handleScript->press().get()->gestureResultDelegate = this;

  if (_keyScript) _keyScript->FadeTo(0, 0);
  SetActive(key, false);
  SetActive(chest, false);
  if (_microscopeScript && chest) _microscopeScript->InitializeAtChest(*chest);
  SetActive(bag, false);
  if (questionMark) {
    _questionMarkSkeleton = questionMark->GetComponent<SkeletonAnimation>();
    // Attached with this manager as receiver from the start, while OnEnable and OnDisable switch
    // the listening.
    _questionMarkPressGR.Attach(*questionMark, this, kQuestionMarkPressPriority);
    questionMark->SetActive(false);
  }

  // The symbols' templates: the re-created ones start where these stood.
  for (const Ref<Level7DraggableObject>& item : items) {
    // Unset items get no template, so _itemsCopy can be shorter than items and the two need not
    // share indices.
    if (!item) continue;
    item->eventsDelegate = this;
    GameObject* copy = CopyInPlace(*item->gameObject());
    copy->SetActive(false);
    auto* template_ = copy->GetComponent<Level7DraggableObject>();
    // A template is only a source for later symbols, so it stays hidden and cannot be dragged.
    template_->DisableTouches();
    _itemsCopy.emplace_back(template_);
  }
  for (const Ref<Level7Target>& target : targets) {
    if (!target) continue;
    target->Init();
    target->HideBubble();
    target->eventsDelegate = this;
  }
}

GameObject* Level7Manager::CopyInPlace(GameObject& source) {
  Transform* parent = source.transform().parent();
  GameObject* copy = engine().Instantiate(&source, parent ? parent->gameObject() : nullptr);
  // Set in world space after parenting, so the copy lands on the source wherever Instantiate put
  // it. The local scale carries over as it is because both have the same parent.
  copy->transform().SetPosition(source.transform().position());
  copy->transform().SetLocalScale(source.transform().localScale());
  copy->name = source.name;  // the scripts find the symbols by name
  return copy;
}

void Level7Manager::OnEnable() {
  StoryLevelManager::OnEnable();
  _questionMarkPressGR.Subscribe();
}

void Level7Manager::OnDisable() {
  StoryLevelManager::OnDisable();
  _questionMarkPressGR.Unsubscribe();
}

void Level7Manager::OnDestroy() {
  // Only the published manager clears the instance, so destroying another one leaves it in place.
  if (Instance() == this) Clear();
}

// ------------------------------------------------------------------ presses

void Level7Manager::OtherPressWasRecognized(PressGestureRecognizer&, GameObject& target) {
  if (_handleScript && &target == _handleScript->gameObject()) {
    // The tap is only recorded here; the handle's animation is not started from this method.
    _wasMachineHandlePressed = true;
  } else if (questionMark && &target == questionMark.get()) {
    PlaySequence(_questionMarkSkeleton.get(), {"pressed", "idle"}, true);
    StartRoutine("ShowHelpWithMicroscope");
  }
}

void Level7Manager::LadybirdWasPressed() {
  switch (_currentPhase) {
    case Level7Phase::Phase1:
      // Phase 1 has no help panel, so the press does nothing.
      break;
    case Level7Phase::Phase2:
      StartRoutine("ShowHelpWithOgi");
      break;
    case Level7Phase::Phase3:
      // Helps that take a text are started as routine objects, because the routines started by
      // name carry no argument.
      StartRoutine(ShowHelpWithBee(TextID::LEVEL7_LADYBIRD_WRITE_WORDS_OBJECTS));
      break;
    case Level7Phase::Phase4:
      // Phase 4 has two tasks: the help is about the machine's words until the second part begins,
      // then about dragging the key.
      StartRoutine(ShowHelp(_isPhase4SecondPart ? TextID::LEVEL7_LADYBIRD_DRAG_KEY
                                                : TextID::LEVEL7_LADYBIRD_WRITE_WORDS_MACHINE));
      break;
    case Level7Phase::Phase5:
      StartRoutine(ShowHelpWithBag(TextID::LEVEL7_LADYBIRD_RECEIVED_ITEM));
      break;
  }
}

// ------------------------------------------------------------------ reports

void Level7Manager::Level7DadiziWasPressed(GameObject&) {
  _wasDadiziPressed = true;
  // In phase 1 the press only sets the flag.
  if (_currentPhase != Level7Phase::Phase1 && _dadiziScript) _dadiziScript->PlayRandom();
}

void Level7Manager::Level7UfoWasPressed(GameObject&) { _wasUfoPressed = true; }

void Level7Manager::DraggableObjectWasDroppedOnCorrectTarget(GameObject& sender) {
  // The key is draggable too, so it is sorted out first; otherwise it would be handled as a symbol
  // and a picture sought at its target.
  if (key && &sender == key.get()) {
    _wasKeyDroppedOnChest = true;
    return;
  }
  auto* symbol = sender.GetComponent<Level7DraggableObject>();
  // Empty references are dropped along with the placed symbol, so one that has vanished cannot
  // keep the list from running out.
  std::erase_if(_notPlaced, [symbol](const Ref<Level7DraggableObject>& s) {
    return !s || s.get() == symbol;
  });
  // The picture is found through the collider the symbol aims at, as both sit on the same object.
  Collider2D* aimedAt = symbol ? symbol->targetCollider.get() : nullptr;
  Level7Target* picture = aimedAt ? aimedAt->GetComponent<Level7Target>() : nullptr;
  if (picture) {
    picture->PlayCorrectAnswer();
  } else if (!_toldTargetWithoutPicture) {
    // Still counted as placed: the symbol is gone and the phase must end.
    _toldTargetWithoutPicture = true;
    Log::Warning("[Level7Manager] the target of \"" + sender.name + "\" has no picture.");
  }
  // The last symbol gets neither the bee nor the sound. With two left, the first drop leaves one
  // and is praised, and the second leaves none and stays quiet.
  if (!_notPlaced.empty()) {
    if (_beeScript) _beeScript->SayCorrect();
    PlaySfx(AudioClipID::LEVEL7_SFX_CORRECT_ANSWER, kAnswerSfxVolume);
  }
}

void Level7Manager::Level7TargetCorrectWordWasTyped(Level7Target& target) {
  target.PlayCorrectAnswer();
  // The last word raises the flag in place of the sound and the bee's praise.
  if (AllTargetWordsLocked()) {
    _areAllObjectWordsTypedCorrectly = true;
    return;
  }
  PlaySfx(AudioClipID::LEVEL7_SFX_CORRECT_ANSWER, kAnswerSfxVolume);
  if (_beeScript) _beeScript->SayCorrect();
}

void Level7Manager::Level7MachineInputCorrectWordWasTyped(Level7MachineInput&) {
  if (_machineScript) _machineScript->PlayPressed();
  // The input locked its word before reporting, so the one just typed already counts. As with the
  // pictures, the last word only raises the flag.
  if (AllMachineWordsLocked()) {
    _areAllMachineWordsTypedCorrectly = true;
    return;
  }
  PlaySfx(AudioClipID::LEVEL7_SFX_CORRECT_ANSWER, kAnswerSfxVolume);
  if (_beeScript) _beeScript->SayCorrect();
}

void Level7Manager::Level7TargetWrongWordWasTyped(Level7Target&) {
  if (_beeScript) _beeScript->SayWrong();
  PlaySfx(AudioClipID::LEVEL7_SFX_WRONG_ANSWER, kAnswerSfxVolume);
}

void Level7Manager::Level7MachineInputWrongWordWasTyped(Level7MachineInput&) {
  if (_beeScript) _beeScript->SayWrong();
  PlaySfx(AudioClipID::LEVEL7_SFX_WRONG_ANSWER, kAnswerSfxVolume);
}

void Level7Manager::Level7TargetInputFieldStartedEditing(Level7Target& target) {
  ShowKeyboardFor(*target.gameObject());
}
void Level7Manager::Level7MachineInputFieldStartedEditing(Level7MachineInput& input) {
  ShowKeyboardFor(*input.gameObject());
}
void Level7Manager::Level7TargetInputFieldEndedEditing(Level7Target&) { HideKeyboard(); }
void Level7Manager::Level7MachineInputFieldEndedEditing(Level7MachineInput&) { HideKeyboard(); }

void Level7Manager::Level7MicroscopeDraggingDidStart(GameObject&) {
  if (_bagScript) _bagScript->Enlarge(0.2f);
}

void Level7Manager::Level7MicroscopeDraggingDidFinish(GameObject& dropped) {
  if (!_bagScript) return;
  // A drop on the bag hands over to PutMicroscopeInBag. A miss undoes the enlarging done when the
  // drag began.
  if (IsDroppedOnBag(*_bagScript, dropped))
    StartRoutine("PutMicroscopeInBag");
  else
    _bagScript->Shrink(0.3f);
}

// Notes the end of two of Dadizi's lines; the end of any other clip changes nothing.
void Level7Manager::AudioPlaybackDidFinish(AudioClipID clipID) {
  if (clipID == AudioClipID::LEVEL7_DIALOG_DADIZI_DONT_UNDERSTAND)
    _didDadiziFinishDontUnderstandLine = true;
  else if (clipID == AudioClipID::LEVEL7_DIALOG_DADIZI_TRAFFIC)
    _didDadiziFinishTrafficLine = true;
}

bool Level7Manager::AllTargetWordsLocked() const {
  // Unset targets count as locked, and so does an empty list, since all_of is true for no
  // elements.
  return std::all_of(targets.begin(), targets.end(), [](const Ref<Level7Target>& t) {
    return !t || t->isCorrectWordLockedIn();
  });
}

bool Level7Manager::AllMachineWordsLocked() const {
  // A missing machine counts as not locked, unlike a missing target, so the words are never taken
  // as finished without one.
  return _machineScript && _machineScript->AreAllWordsLocked();
}

// ------------------------------------------------------------ keyboard lift

void Level7Manager::ShowKeyboardFor(GameObject& target) {
  if (!editableObjectsHolder) return;
  // The object's component decides the height. A picture whose bubble is at y -100 lifts the
  // holder to 602, one at 600 gives 0, and anything that is not a picture gives 768.
  auto* picture = target.GetComponent<Level7Target>();
  const float y = picture ? Level7KeyboardLift::ForPicture(picture->positionWithBubble.y)
                          : Level7KeyboardLift::ForMachine();
  GameObject* holder = editableObjectsHolder.get();
  const Vector3 at = holder->transform().position();
  // When the child taps from one field to another, the first field's end has just started lowering
  // the holder. Stopping that move lets the lift take over, so the end must be reported before the
  // new start.
  tween::Stop(holder);
  tween::moveTo(holder, {at.x, y, at.z}).time(kLiftSeconds).delay(kLiftDelay).ease(Ease::Linear)
      .start();
}

void Level7Manager::HideKeyboard() {
  if (!editableObjectsHolder) return;
  GameObject* holder = editableObjectsHolder.get();
  tween::Stop(holder);
  // The holder goes back to the world origin, so that has to be its resting place in the scene.
  tween::moveTo(holder, {0, 0, 0}).time(kLiftSeconds).delay(kLiftDelay).ease(Ease::Linear).start();
}

// ------------------------------------------------------------------- arrows

std::string Level7Manager::RoutineOf(Level7Phase phase) {
  // Phase values count from 0 and routine names from 1, so value 2 gives "GamePhase3".
  return "GamePhase" + std::to_string(int(phase) + 1);
}

void Level7Manager::StopPhase(Level7Phase phase) { StopRoutine(RoutineOf(phase)); }

void Level7Manager::NextLevelButtonWasTapped() {
  Log::Info("next level button tapped");
  // A tap is dropped, not kept for later, while a panel waits or the level is changing.
  if (isPanelWaiting() || _isTransitioning) return;
  const Level7Phase phase = _currentPhase;
  StopPhase(phase);
  // Phase 5 has value 4, and one step further would name "GamePhase6", which Describe does not
  // register.
  if (phase == Level7Phase::Phase5)
    StartRoutine("GoToLevel8");
  else
    StartPhase(RoutineOf(Level7Phase(int(phase) + 1)));
}

void Level7Manager::PrevLevelButtonWasTapped() {
  if (isPanelWaiting() || _isTransitioning) return;
  Log::Info("Go to prev level.");
  const Level7Phase phase = _currentPhase;
  // There is no earlier phase to name, so the arrow leaves for level 6.
  if (phase == Level7Phase::Phase1) {
    StartRoutine("GoToLevel6");
    return;
  }
  StopPhase(phase);
  // Going back to phase 1 uses its own restart routine. From phase 4, value 3 becomes 2 and starts
  // "GamePhase3".
  if (phase == Level7Phase::Phase2)
    StartPhase("RestartPhase1");
  else
    StartPhase(RoutineOf(Level7Phase(int(phase) - 1)));
}

// ------------------------------------------------------------------- panels

PanelDescription Level7Manager::HelpPanel(TextID textID) const {
  // A text not handled below gets a panel without clips and with the default closing.
  PanelDescription d{.textID = textID};
  if (textID == TextID::LEVEL7_LADYBIRD_WRITE_WORDS_MACHINE) {
    d.clips = {AudioClipID::LEVEL7_DIALOG_LADYBIRD_WRITE_WORDS_MACHINE};
  } else if (textID == TextID::LEVEL7_LADYBIRD_DRAG_KEY) {
    d.clips = {AudioClipID::LEVEL7_DIALOG_LADYBIRD_DRAG_KEY};
  } else if (textID == TextID::LEVEL7_LADYBIRD_LETS_CONTINUE) {
    d.clips = {AudioClipID::LEVEL7_DIALOG_LADYBIRD_LETS_CONTINUE};
    d.closing = PanelClosing::StaysUp;
  }
  return d;
}

Routine Level7Manager::ShowHelp(TextID textID) { co_await ShowPanel(HelpPanel(textID)); }

Routine Level7Manager::ShowHelpWithOgi() {
  // The callbacks below keep their own copy of this reference and test it when they run, because
  // the panel may have no script.
  Ref<Level7PanelWithOgi> ogi = _panelWithOgiScript;
  const PanelDescription d{
      .panel = panelWithOgi,
      .text = panelWithOgiText,
      .textID = TextID::LEVEL7_LADYBIRD_HELP_DADIZI,
      .clips = {AudioClipID::LEVEL7_DIALOG_LADYBIRD_HELP_DADIZI,
                AudioClipID::LEVEL7_DIALOG_LADYBIRD_DRAG_ITEMS},
      .closing = PanelClosing::Bag,
      .onShown =
          [ogi] {
            if (!ogi) return;
            // Put back before animating, so a repeated showing starts from the same place.
            ogi->RelocateToInitialPosition();
            ogi->StartAnimating();
          },
      .beforeHidden =
          [ogi] {
            if (ogi) ogi->StopAnimating();
          },
  };
  // The description lives in this coroutine's frame, so it lasts until the panel has finished.
  co_await ShowPanel(d);
}

// Only the text follows the argument. The clip is fixed, so another text would still be read with
// the words-and-objects line.
Routine Level7Manager::ShowHelpWithBee(TextID textID) {
  const PanelDescription d{.panel = panelWithBee,
                           .text = panelWithBeeText,
                           .textID = textID,
                           .clips = {AudioClipID::LEVEL7_DIALOG_LADYBIRD_WRITE_WORDS_OBJECTS},
                           .closing = PanelClosing::Bag};
  co_await ShowPanel(d);
}

// The two clips are fixed here as well, whatever text is passed.
Routine Level7Manager::ShowHelpWithBag(TextID textID) {
  const PanelDescription d{.panel = panelWithBag,
                           .text = panelWithBagText,
                           .textID = textID,
                           .clips = {AudioClipID::LEVEL7_DIALOG_LADYBIRD_RECEIVED_ITEM,
                                     AudioClipID::LEVEL7_DIALOG_LADYBIRD_DRAG_MICROSCOPE},
                           .closing = PanelClosing::Bag};
  co_await ShowPanel(d);
}

// Opened by the question mark and not by the ladybird, so it does not depend on the phase.
Routine Level7Manager::ShowHelpWithMicroscope() {
  const PanelDescription d{
      .panel = panelWithMicroscope,
      .text = panelWithMicroscopeText,
      .textID = TextID::LEVEL7_LADYBIRD_MICROSCOPE_EXPLANATION,
      .clips = {AudioClipID::LEVEL7_DIALOG_LADYBIRD_MICROSCOPE_EXPLANATION},
      .closing = PanelClosing::Bag};
  co_await ShowPanel(d);
}

// -------------------------------------------------------------------- exits

Routine Level7Manager::GoToLevel6() { return Leave(SceneExit::ToScene("Level6")); }

// Not a coroutine itself: it hands back the routine that Leave makes.
Routine Level7Manager::GoToLevel8() { return Leave(SceneExit::ToLevel(LevelID::Level8)); }

// ----------------------------------------------------------------- helpers

void Level7Manager::PlayLine(AudioClipID clip, IAudioAnimationTarget* speaker) {
  // Without an audio manager the line is skipped without a message.
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(clip, kLineVolume, this, speaker, AudioDialogPriority::Medium, false);
}

void Level7Manager::PlaySfx(AudioClipID clip, float volume) {
  if (auto* audio = AudioManager::Instance()) audio->PlaySoundEffect(clip, volume, false);
}

void Level7Manager::SetDadiziPressEnabled(bool enabled) {
  if (_dadiziScript) _dadiziScript->SetPressEnabled(enabled);
}

void Level7Manager::SetHandlePressEnabled(bool enabled) {
  // Both the script and its recognizer are tested, since either may be missing.
  if (!_handleScript || !_handleScript->press()) return;
  _handleScript->press().SetTouchesEnabled(enabled);
  // Set again on each call, so the taps come to this manager whenever the handle is switched on or
  // off.
  _handleScript->press().get()->gestureResultDelegate = this;
}

void Level7Manager::SetActive(const Ref<GameObject>& object, bool active) {
  // Accepts an unset reference, so callers can pass scene objects without testing them first.
  if (object) object->SetActive(active);
}

}  // namespace pb
