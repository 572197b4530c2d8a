#pragma once
// Files of the scene manager: level3_manager.h/.cpp (set-up, the reading,
// arrows and leaving), level3_manager_sky.cpp (the transition into the
// night sky and what happens there).
#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/input/press_subscription.h"
#include "framework/scene/game_manager.h"
#include "levels/common/narrator_line.h"
#include "levels/common/scene_exit.h"
#include "levels/level03/level3_interfaces.h"
#include "narration/audio/audio_callback_target.h"
#include "narration/audio/audio_clip_id.h"
#include "narration/text/text_id.h"

namespace pb {

class InterActivitiesNavigationHandler;
class Level3GrandmaScript;
class Level3LadybirdScript;
class Level3LubkaScript;
class Level4DadiziScript;
class ParticleSystem;

// Scene "Level3": the grandmother reads in Lubka's room (level 3), then,
// after an eight-second transition, the story goes on in the night sky with
// Dadizi (level 4), without a scene change.
class Level3Manager : public GameManager,
                      public Singleton<Level3Manager>,
                      public IPressSubscriber,
                      public ILevel4DadiziSubscriber,
                      public ILevel4RandomObjectSubscriber,
                      public IAudioCallbackTarget {
  PB_COMPONENT(Level3Manager, GameManager)
 public:
  static constexpr int kGrandmaTouchPriority = 9;
  static constexpr float kReminderSeconds = 10;
  static constexpr float kLaunchIntervalSeconds = 10;
  static void Describe(ClassBuilder<Level3Manager>& c);

  // ---- Scene data ----
  std::vector<AudioClipID> clipList;  // preloaded when the scene starts
  Ref<ParticleSystem> visualCue;
  Ref<GameObject> nextLevelButton;
  Ref<GameObject> grandma, ladybird, lubka, dadizi;
  Ref<GameObject> space, decoration, background;
  Ref<InterActivitiesNavigationHandler> navigationHandler;
  Ref<GameObject> lalala;
  std::vector<Ref<GameObject>> randomObjects;  // launch order

  // ---- State ----
  Ref<Level3GrandmaScript> grandmaScript;
  Ref<Level3LadybirdScript> ladybirdScript;
  Ref<Level3LubkaScript> lubkaScript;
  Ref<Level4DadiziScript> _dadiziScript;
  bool _isAtLevel4 = false;
  bool _isTransitioning = false;
  bool _grandmaWasPressed = false;
  bool _grandmaReadStory = false;
  double touchGrandmaLastReminderTime = 0;
  // What "ShowLadybirdHelp" plays: a line and its subtitle.
  AudioClipID _ladybirdCurrentClipID = AudioClipID::NONE;
  TextID _ladybirdCurrentTextID = TextID::NONE;
  bool _goingToNextLevel4 = false;
  int _nextRandomObjectIndex = 0;
  bool _isLalalaFlying = false;
  bool _isDadiziLooping = false;
  bool _leaving = false;

  PressGestureRecognizer* grandmaPressGR() const { return _grandmaPress.get(); }

  // ---- Reports ----
  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  void AudioPlaybackDidFinish(AudioClipID clipID) override;
  void Level4DadiziWasPressed() override;
  void Level4DadiziWasSwiped() override;
  void RandomObjectDraggingDidStart(Level4RandomObject& randomObject) override;
  void RandomObjectDraggingDidFinish(Level4RandomObject& randomObject) override;
  void NextLevelButtonWasTapped();
  void PrevLevelButtonWasTapped();

  // ---- Camera, flights, glow ----
  void MoveCameraTo(float x, float duration);
  void UpdateCameraPosition(Vector3 position);
  void InitializeLevel4();
  void LaunchRandomObject(GameObject* randomObject);
  void LaunchRandomObject(GameObject* randomObject, Vector3 startPosition);
  void RandomObjectFinishedFlying(GameObject* randomObject);
  void MakeNextLevelButtonGlow();
  void UpdateNextLevelButtonScaleTo(Vector3 scale);

  // ---- Step routines ----
  Routine Game();
  Routine ScheduleLadybirdHelpIfInactive();
  Routine ShowLadybirdHelp();
  Routine ShowLubkaWow();
  Routine HideLubkaWow();
  Routine GoToLevel4();
  Routine GoToLevel5();
  Routine GoToPreviousLevel();
  Routine Level4Game();
  Routine LaunchRandomObjects();
  Routine LetLalalaFly();
  Routine DadiziLooping();

 protected:
  // Replaces the base's: the set-up sets the fade itself.
  void Awake() override { Publish(this); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The line "ShowLadybirdHelp" plays next, its subtitle set at once.
  void SetNarratorLine(AudioClipID clipID, TextID textID);
  // True when accepted; only then does the narrator talk.
  bool NarratorSays(AudioClipID clipID, TextID textID);
  void SetActive(const Ref<GameObject>& object, bool active);
  Routine Leave(SceneExit exit);

  PressSubscription _grandmaPress;
};

}  // namespace pb
