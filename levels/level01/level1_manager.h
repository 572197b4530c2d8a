#pragma once
// Files of the scene manager (one developer): level1_manager.h/.cpp (set-up,
// the tutorial "Game"), level1_manager_reports.cpp (actor reports, the fly's
// routes, the wiggle and the directing lines), level1_manager_leaving.cpp
// (arrows, final panel, leaving), level1_tutorial_overlay_manager.h/.cpp.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "levels/common/story_level_manager.h"
#include "levels/level01/level1_interfaces.h"
#include "narration/audio/audio_callback_target.h"
#include "narration/audio/audio_clip_id.h"
#include "narration/narrator/level3_ladybird_subscriber.h"

namespace pb {

class GameObject;
class InterActivitiesNavigationHandler;
class Level1LadybirdAudioHandler;
class Level1LubkaScript;
class Level1MagnifyingGlassScript;
class Level1StripedFly;
class Level1TutorialOverlayManager;
class Level3LadybirdScript;
class ParticleSystem;
class Text;

// The meadow's scene manager: the tutorial under the dark overlay, what the
// glass, Lubka and the fly report, the fly's routes, the hints, the arrows,
// the final panel and leaving. One per scene.
class Level1Manager : public StoryLevelManager,
                      public Singleton<Level1Manager>,
                      public ILevel3LadybirdSubscriber,
                      public IAudioCallbackTarget,
                      public ILevel1LubkaSubscriber,
                      public ILevel1MagGlassSubscriber,
                      public ILevel1LadybirdSubscriber {
  PB_COMPONENT(Level1Manager, StoryLevelManager)
 public:
  enum class StripedFlyDirections { Right = 0, Left = 1 };

  static void Describe(ClassBuilder<Level1Manager>& c);
  Level1Manager();

  // ---- Scene data ----
  Ref<ParticleSystem> ladybirdVisualCue;
  // Its first child carries the renderer raised above the overlay.
  Ref<ParticleSystem> lubkaVisualCue;
  int draggedObjectSortingOrder = 150;
  Ref<GameObject> nextLevelButton, prevLevelButton;
  Ref<GameObject> nextLevelButtonGlow, prevLevelButtonGlow;
  int glowCounter = 0;
  int glowCounterThreshold = 14;
  Ref<Text> textPanel;
  Ref<GameObject> magGlass;
  Ref<GameObject> lubka;
  int lubkaTextsCount = 3;
  Ref<GameObject> stripedFly;
  float stripedFlySpeed = 130;
  std::array<std::string, 2> stripedFlyPathNames{"Route1", "Route2"};
  std::array<StripedFlyDirections, 2> stripedFlyPathDirections{StripedFlyDirections::Left,
                                                               StripedFlyDirections::Right};
  Ref<Level1TutorialOverlayManager> tutorialOverlayManager;
  Ref<GameObject> _tutorialArrowBackground;
  Ref<GameObject> _tutorialArrow;

  // ---- Set when the scene starts ----
  Vector3 magGlassOriginalPosition;
  Vector3 magGlassInitialRotation;
  Ref<Level1MagnifyingGlassScript> magGlassScript;
  int magGlassInitialSortingOrder = 0;
  Ref<Level1LubkaScript> lubkaScript;
  int stripedFlyInitialSortingOrder = 0;

  // ---- State (read by the tests and the actors) ----
  // Its own: the tutorial's waits are tested by this class's flags.
  bool _wasLadybirdPressed = false;
  bool _wasLadybirdMagnified = false;
  bool _wasLubkaPressed = false;
  bool _wasLubkaDragged = false;
  bool _wasLubkaGivenMagGlass = false;
  bool _hasLadybirdBeenPressed = false;
  bool _isMagGlassOverlappingLubka = false;
  bool _isMagGlassBeingDragged = false;
  float magGlassLastWiggleTime = 0;
  bool _didLadybirdExplainAboutLubka = false;
  int currentLubkaTextIndex = 0;
  bool hasLubkaLookedThroughMagGlass = false;
  bool _isLubkaCurrentlyLookingThroughMagGlass = false;
  bool _isGameActivelyWaitingForLubkaToLookThroughMagGlass = false;
  int currentStripedFlyPathIndex = 0;
  bool _isTutorialDone = false;
  bool _tutorialArrowBackgroundWasPressed = false;
  bool _navigationWasRequested = false;

  // ---- Reports ----
  void Level3LadybirdWasPressed(GameObject& target) override;
  void LadybirdWasPressed() override;
  void LubkaIsBeingDragged() override;
  void LubkaWasPressed() override;
  void MagGlassStartedOverlappingTarget(GameObject& target) override;
  void MagGlassEndedOverlappingTarget(GameObject& target) override;
  void OnStartDragging(GameObject& target) override;
  void OnDraggingItem(GameObject& target, Vector2 position) override;
  void OnStopDragging(GameObject& target) override;
  void AudioPlaybackDidFinish(AudioClipID clipID) override;
  void NextLevelButtonWasTapped() override;
  void PrevLevelButtonWasTapped() override;

  // ---- Hints and the fly (reports file) ----
  AudioClipID GetNextLineForLubka();
  void MoveMagGlassToInitialPosition();
  Routine StartLubkaLookingThroughGlass(bool stopCurrentDialog);
  // Ends with the flight time.
  Task<float> MoveStripedFlyToLubkaMagGlass();
  void launchStripedFly(std::vector<Vector3> path = {});
  void ContinueStripedFlyFlight();
  void OnCompleteStripedFlyPath();
  void OnCompleteStripedFlyMoveToMagGlass();
  Routine WiggleMagGlass();
  Routine TryToPlayLadybirdDirectingLinesForMagGlass();
  Routine SignSqueak();
  Routine StopWigglingMagGlassAfter(float time);

  // ---- Tutorial ----
  Routine SetupTutorialArrow();
  Routine Game();
  Routine ShowTutorialHoleForLadybird();
  Routine ShowTutorialHoleForMagGlass();
  Routine HideTutorialHoleForMagGlass();
  Routine ShowTutorialHoleForLubka();
  Routine EnlargeTutorialHole();
  Routine WaitForInputFromLadybird();
  Routine WaitForUserToMagnifyLadybird();
  Routine WaitForInputFromLubka();
  Routine WaitForPressFromLadybird();
  Routine WaitForUserToDragLubka();
  Routine WaitForLubkaToLookThroughMagGlass();
  // Until the second Lubka line has ended, or neither Lubka line is left to play.
  Routine WaitForLadybirdToExplainLubka();

  // ---- Arrows, panel, leaving ----
  Routine ShowHelp(bool fireworks);
  Routine GoToNextLevel();
  Routine GoToPrevLevel();
  void GlowArrows();
  Routine MakeArrowsGlow();
  void TryToGlowArrows();
  void ArrowsGlowUpdate(float alpha);

  // Lines shorter than this still give the tutorial's waits a beat.
  static constexpr float kPollInterval = 1.0f / 30.0f;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OtherPressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;

 private:
  // Value tween on this object whose updates go by name to the overlay.
  void TweenHole(const char* receiver, float from, float to, float time);
  void UpdateHoleCenter(int index, Vector3 center);
  void SetGlassBodyTrigger(bool isTrigger);
  bool PlayLadybirdLine(AudioClipID clipID, int priority, bool reporting);
  bool IsFly(const GameObject& target) const;
  bool IsGlass(const GameObject& target) const;
  void SetFlySortingOrder(int order);
  void SetGlassSortingOrder(int order);

  PressSubscription _tutorialArrowPress;
  Ref<Level1LadybirdAudioHandler> _ladybirdAudioHandler;
  Ref<Level1StripedFly> _stripedFlyScript;
  // The fly's parent when the scene started (none: the scene root).
  Ref<GameObject> _stripedFlyTransformParent;
};

}  // namespace pb
