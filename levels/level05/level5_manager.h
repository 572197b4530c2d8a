#pragma once
// Files of the scene manager: level5_manager.h/.cpp (set-up, the three
// phases, the number reports), level5_manager_navigation.cpp (panels, the
// narrator's tap, arrows, phase changes and exits).
#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "levels/common/story_level_manager.h"
#include "levels/level05/level5_interfaces.h"
#include "narration/audio/audio_callback_target.h"
#include "narration/audio/audio_clip_id.h"
#include "narration/text/text_id.h"

namespace pb {

class Level5Bee;
class Level5Clock;
class Level5DadiziScript;
class Level5DraggableNumber;
class Level5Fairy;
class Level5NumbersScript;
class Level5Ufo;
class ParticleSystem;

// One clock time that can be asked: the narrator's reading, the time as
// text, and where the long and the short hand point for it.
struct Level5Hour {
  AudioClipID instruction = AudioClipID::NONE;
  TextID text = TextID::NONE;
  float longHandAngle = 0;
  float shortHandAngle = 0;
};

// Dadizi's clock: wake her so that the numbers jump off, put the twelve
// numbers back, then set three times drawn when the scene was made.
class Level5Manager : public StoryLevelManager,
                      public Singleton<Level5Manager>,
                      public ILevel5DadiziSubscriber,
                      public ILevel5DraggableNumberSubscriber,
                      public IAudioCallbackTarget {
  PB_COMPONENT(Level5Manager, StoryLevelManager)
 public:
  enum class Level5Phase : int { Phase1 = 0, Phase2 = 1, Phase3 = 2 };

  static constexpr float kLineVolume = 0.5f;
  static constexpr float kHintPollSeconds = 1.0f / 15.0f;
  static constexpr float kHandsHintSeconds = 7;

  static void Describe(ClassBuilder<Level5Manager>& c);
  Level5Manager();

  // ---- Scene data ----
  Ref<GameObject> dadizi;
  Ref<ParticleSystem> dadiziFireworks;
  Ref<GameObject> numbers;
  std::vector<Ref<GameObject>> draggableNumbers;
  Ref<ParticleSystem> numbersMagicEffect;
  Ref<GameObject> phase2Holder;
  Ref<GameObject> clock;
  std::vector<Level5Hour> hours;
  Ref<GameObject> numberTargets;
  Ref<GameObject> fairy, ufo, bee;

  // ---- State ----
  bool _wasDadiziPressed = false;
  std::vector<Ref<GameObject>> _draggableNumbersCopy;
  float _draggableNumberLastCorrectDropTime = 0;
  float _draggableNumberMaxTimeBeforeHint = 10;
  bool _didRecalculateHintingArrows = false;
  std::vector<Level5Hour> _selectedHours;
  int _numberOfSelectedHours = 3;
  Vector3 _numberTargetsOffsetFromClock{-281, 144, 0};
  TextID _phase3HelpScreenTexts[4] = {TextID::LEVEL5_SCREEN_2_TASK_1, TextID::LEVEL5_SCREEN_2_TASK_2,
                                      TextID::LEVEL5_SCREEN_2_TASK_3, TextID::LEVEL5_SCREEN_FINAL};
  int _phase3CurrentHourIndex = 0;
  Level5Phase _currentPhase = Level5Phase::Phase1;

  // ---- Reports ----
  void Level5DadiziWasPressed(GameObject& dadizi) override;
  void DraggableNumberWasPicked(GameObject& number) override;
  void DraggableNumberWasDroppedOnCorrectTarget(GameObject& number) override;
  void DraggableNumberWasDroppedOnWrongTarget(GameObject& number) override;
  void DraggableNumberWasDropped(GameObject& number) override;
  void AudioPlaybackDidFinish(AudioClipID) override {}

  // ---- Phases ----
  Routine GamePhase1();
  Routine GamePhase2();
  Routine GamePhase3();
  Routine ShowLadybirdIntro();
  Routine WaitForInputFromDadizi();
  Routine PlaySFXForJumpingNumbers();
  Routine ShowDraggableNumberHintingArrow();

  // ---- Panels, phase changes and exits ----
  // The panel of `textID`; a narrator's tap shows only the current time.
  Routine ShowHelp(TextID textID, bool ladybirdPressed);
  PanelDescription HelpPanel(TextID textID, bool ladybirdPressed) const;
  Routine TransitionToPhase2();
  Routine TransitionToPhase3();
  Routine TransitionBackToPhase1();
  Routine TransitionBackToPhase2();
  Routine GoToLevel4();
  Routine GoToLevel6();

  Level5Clock* clockScript() const;
  Level5DraggableNumber* NumberOf(const Ref<GameObject>& number) const;

 protected:
  void Awake() override;
  void OnSceneStart() override;
  void LadybirdWasPressed() override;
  std::string NextArrowRoutine() const override;
  std::string PrevArrowRoutine() const override;

 private:
  void ChooseHours();
  Routine ChangePhaseWithPanel(std::vector<std::string> stop, std::string start, TextID panelText);
  bool PlayDadiziLine(AudioClipID clip, bool interrupt);
  void StopMagicEffect();
  void SetUpPhase2();
  Routine BringActorsIn();
  Routine AskTheTimes();
  void SetActive(const Ref<GameObject>& object, bool active);
  template <class T>
  T* Script(const Ref<GameObject>& object) const {
    return object ? object->GetComponent<T>() : nullptr;
  }

  Ref<Level5DadiziScript> _dadiziScript;
  Ref<Level5NumbersScript> _numbersScript;
};

}  // namespace pb
