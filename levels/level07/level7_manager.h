#pragma once
// Files of the scene manager: level7_manager.h/.cpp (start, reports,
// presses, arrows, panels, the keyboard lift and exits) and
// level7_manager_phases.cpp (the five phases, the restart of the first and
// the microscope into the bag).
#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/common/story_level_manager.h"
#include "levels/level07/level7_hint_schedule.h"
#include "levels/level07/level7_interfaces.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_callback_target.h"

namespace pb {

class Level6Bag;
class Level7Bee;
class Level7Chest;
class Level7Dadizi;
class Level7DraggableObject;
class Level7Key;
class Level7Machine;
class Level7MachineHandle;
class Level7Microscope;
class Level7PanelWithOgi;
class Level7Target;
class Level7Ufo;
class SkeletonAnimation;

enum class Level7Phase { Phase1 = 0, Phase2 = 1, Phase3 = 2, Phase4 = 3, Phase5 = 4 };

// Scene "Level7": the UFO speaks to Dadizi in Ogi's symbols; the child
// matches them to pictures, types the missing words under the pictures and
// into the translation machine, unlocks the chest and puts the microscope
// into the witch's bag.
class Level7Manager : public StoryLevelManager,
                      public Singleton<Level7Manager>,
                      public IAudioCallbackTarget,
                      public ILevel7DraggableObjectSubscriber,
                      public ILevel7MicroscopeSubscriber,
                      public ILevel7DadiziSubscriber,
                      public ILevel7UfoSubscriber,
                      public ILevel7TargetSubscriber,
                      public ILevel7MachineInputSubscriber {
  PB_COMPONENT(Level7Manager, StoryLevelManager)
 public:
  static constexpr int kQuestionMarkPressPriority = 20;
  static constexpr float kPollSeconds = 1.0f / 15.0f;

  static void Describe(ClassBuilder<Level7Manager>& c);
  Level7Manager();
  Level7Manager(const Level7Manager&) = default;

  // ---- Scene data ----
  Ref<GameObject> panelWithOgi;
  Ref<Text> panelWithOgiText;
  Ref<GameObject> panelWithBee;
  Ref<Text> panelWithBeeText;
  Ref<GameObject> panelWithBag;
  Ref<Text> panelWithBagText;
  Ref<GameObject> panelWithMicroscope;
  Ref<Text> panelWithMicroscopeText;
  Ref<GameObject> dadizi;
  Ref<GameObject> ufo;
  Ref<GameObject> bag;
  std::vector<Ref<Level7DraggableObject>> items;
  std::vector<Ref<Level7Target>> targets;
  Ref<Level7Target> saucepan, molecule, lili, sheep;
  Ref<GameObject> machine;
  Ref<GameObject> key;
  Ref<GameObject> chest;
  Ref<GameObject> microscope;
  Ref<GameObject> questionMark;
  Ref<GameObject> bee;
  Ref<GameObject> editableObjectsHolder;

  // ---- State (read by the tests) ----
  Level7Phase currentPhase() const { return _currentPhase; }
  bool isPhase4SecondPart() const { return _isPhase4SecondPart; }
  bool isMicroscopeInBag() const { return _isMicroscopeInBag; }
  size_t notPlacedCount() const { return _notPlaced.size(); }

  // ---- Reports ----
  void Level7DadiziWasPressed(GameObject& dadizi) override;
  void Level7UfoWasPressed(GameObject& ufo) override;
  void DraggableObjectWasDroppedOnCorrectTarget(GameObject& sender) override;
  void DraggableObjectWasDropped(GameObject&) override {}
  void Level7TargetCorrectWordWasTyped(Level7Target& target) override;
  void Level7TargetWrongWordWasTyped(Level7Target& target) override;
  void Level7TargetInputFieldStartedEditing(Level7Target& target) override;
  void Level7TargetInputFieldEndedEditing(Level7Target& target) override;
  void Level7MachineInputCorrectWordWasTyped(Level7MachineInput& input) override;
  void Level7MachineInputWrongWordWasTyped(Level7MachineInput& input) override;
  void Level7MachineInputFieldStartedEditing(Level7MachineInput& input) override;
  void Level7MachineInputFieldEndedEditing(Level7MachineInput& input) override;
  void Level7MicroscopeDraggingDidStart(GameObject& microscope) override;
  void Level7MicroscopeDraggingDidFinish(GameObject& microscope) override;
  void AudioPlaybackDidFinish(AudioClipID clipID) override;

  void NextLevelButtonWasTapped() override;
  void PrevLevelButtonWasTapped() override;

  // ---- The keyboard lift ----
  void ShowKeyboardFor(GameObject& target);
  void HideKeyboard();

  // ---- Step routines (by name) ----
  Routine GamePhase1();
  Routine GamePhase2();
  Routine GamePhase3();
  Routine GamePhase4();
  Routine GamePhase5();
  Routine RestartPhase1();
  Routine PutMicroscopeInBag();
  Routine GoToLevel6();
  Routine GoToLevel8();
  Routine ShowHelpWithOgi();
  Routine ShowHelpWithMicroscope();
  // Started as routine objects.
  Routine ShowHelp(TextID textID);
  Routine ShowHelpWithBee(TextID textID);
  Routine ShowHelpWithBag(TextID textID);

 protected:
  void OnSceneStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LadybirdWasPressed() override;
  void OtherPressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  // The dim panel's object takes the panels' taps in this level.
  GameObject* PanelPressTarget() const override { return dimPanelObject(); }

 private:
  PanelDescription HelpPanel(TextID textID) const;
  // Every phase from the second on begins so: its task open, no glow, no
  // question, its panel alongside.
  void BeginPhase(Level7Phase phase);
  // A copy under the same parent, at the same place and scale and name.
  GameObject* CopyInPlace(GameObject& source);
  void RecreateSymbols();
  void RunHintSchedule();
  bool AllTargetWordsLocked() const;
  bool AllMachineWordsLocked() const;
  void PlayLine(AudioClipID clip, IAudioAnimationTarget* speaker);
  void PlaySfx(AudioClipID clip, float volume);
  void SetDadiziPressEnabled(bool enabled);
  void SetHandlePressEnabled(bool enabled);
  void SetActive(const Ref<GameObject>& object, bool active);
  // In view with its handle at rest, untouchable.
  void PlaceMachineForWords();
  void PlaceTargets(bool withBubbles);
  void PutKeyAway();
  void StopPhase(Level7Phase phase);
  static std::string RoutineOf(Level7Phase phase);

  // Actors, found when the scene starts.
  Ref<Level7Dadizi> _dadiziScript;
  Ref<Level7Ufo> _ufoScript;
  Ref<Level6Bag> _bagScript;
  Ref<Level7Machine> _machineScript;
  Ref<Level7MachineHandle> _handleScript;
  Ref<Level7Key> _keyScript;
  Ref<Level7DraggableObject> _keyDraggable;
  Ref<Level7Chest> _chestScript;
  Ref<Level7Microscope> _microscopeScript;
  Ref<Level7Bee> _beeScript;
  Ref<Level7PanelWithOgi> _panelWithOgiScript;
  Ref<SkeletonAnimation> _questionMarkSkeleton;
  PressSubscription _questionMarkPressGR;

  // Inactive templates of the symbols, and the symbols not placed yet.
  std::vector<Ref<Level7DraggableObject>> _itemsCopy;
  std::vector<Ref<Level7DraggableObject>> _notPlaced;

  Level7Phase _currentPhase = Level7Phase::Phase1;
  bool _wasDadiziPressed = false;
  bool _didDadiziFinishTrafficLine = false;
  bool _didDadiziFinishDontUnderstandLine = false;
  bool _isPhase4SecondPart = false;
  bool _wasUfoPressed = false;
  bool _areAllObjectWordsTypedCorrectly = false;
  bool _areAllMachineWordsTypedCorrectly = false;
  bool _wasMachineHandlePressed = false;
  bool _wasKeyDroppedOnChest = false;
  bool _isMicroscopeInBag = false;
  bool _toldTargetWithoutPicture = false;
  double _targetHintTimer = 0;
  Level7HintSchedule _hintSchedule;
};

}  // namespace pb
