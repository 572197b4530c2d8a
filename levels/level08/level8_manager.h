/*
 * Declares the component that runs one scene as a chain of coroutines sharing state through plain
 * flags. Input and sound interfaces report into it, their handlers raise flags, and the phase
 * routines clear and poll them. Script pointers are looked up once at scene start from the scene
 * references and may stay null. The three source files work on the same fields, so a flag set in
 * one is often read in another.
 */
#pragma once
// Files of the scene manager: level8_manager.h/.cpp (start, reports,
// panels, arrows, phase changes and exits), level8_manager_search.cpp (the
// introduction and the search for the toaster), level8_manager_bag.cpp (the
// toaster into the bag, Dadizi's bag and the bird's errands).
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/drag_gesture_recognizer.h"
#include "framework/input/press_subscription.h"
#include "levels/common/story_level_manager.h"
#include "levels/level08/level8_interfaces.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_callback_target.h"

namespace pb {

// Names are enough for the references below; source files that call into these types include their
// headers.
class Level6Bag;
class Level8Bird;
class Level8Dadizi;
class Level8DadiziBagObject;
class Level8Stones;
class Level8Toaster;
class ParticleSystem;
class TextBubbleHandler;

// The stone bandits' square: the introduction, the search for the toaster
// among the flying things, the toaster into the witch's bag, and the four
// things from Dadizi's own bag.
class Level8Manager : public StoryLevelManager,
                      public IDragSubscriber,
                      public IAudioCallbackTarget,
                      public IAudioAnimationTarget,
                      public ILevel8StonesSubscriber,
                      public ILevel8DadiziSubscriber,
                      public ILevel8ToasterSubscriber {
  PB_COMPONENT(Level8Manager, StoryLevelManager)
 public:
  // Each GamePhase routine writes its own value as its first step, and the handlers and arrows
  // switch on it.
  enum class Level8Phase : int { Phase1 = 0, Phase2 = 1, Phase3 = 2, Phase4 = 3 };
  // Slot numbers follow the order in which things leave Dadizi's bag, the necklace being 0.
  static constexpr int kBagSlots = 4;
  // Units per second, for the flight to the centre after the find and the return after a missed
  // drop. GamePhase2 also divides by it to time the background's fade.
  static constexpr float kToasterSpeed = 2500;
  // Quiet time in seconds before GamePhase3 repeats its encouragement.
  static constexpr float kEncouragementSeconds = 7;
  // Flags are looked at about fifteen times a second instead of every frame, so a reaction may lag
  // by roughly 67 ms.
  static constexpr float kPollSeconds = 1.0f / 15.0f;

  static void Describe(ClassBuilder<Level8Manager>& c);
  Level8Manager();

  // ---- Scene data ----
  Ref<GameObject> panelWithBag;
  Ref<Text> panelWithBagText;
  Ref<ParticleSystem> ladybirdVisualCue;
  Ref<GameObject> dadizi;
  Ref<GameObject> sign;  // carries a press recognizer
  Ref<ParticleSystem> signVisualCue;
  // Deactivated in GamePhase4 and activated again by GamePhase3, so its active state depends on
  // the phase.
  Ref<GameObject> toaster;
  Ref<GameObject> toasterBackground;
  Ref<ParticleSystem> toasterFireworks;
  Ref<GameObject> stonesHolder;
  Ref<GameObject> bird;
  Ref<GameObject> bag;
  // Loops over this array must skip null entries.
  std::array<Ref<Level8DadiziBagObject>, kBagSlots> dadiziBagObjects;  // slot 0 empty
  Ref<TextBubbleHandler> crowdTextBubbleHandler;

  // ---- State ----
  Level8Phase _currentPhase = Level8Phase::Phase1;
  // This counter and the three after it only grow; their readers take a remainder, so the rotation
  // of lines and places carries on across phase changes.
  int _dadiziDialogCounter = 0;
  int _stonesDialogCounter = 0;
  int _birdNecklaceLineCounter = 0;
  int _currentCrowdTextBubblePositionIndex = 0;
  // Wait flags: the routine that waits clears its flag first, then polls it. Clearing it later
  // would lose a press, and not clearing it would let an old press through.
  bool _wasLadybirdPressed = false;
  bool _didLadybirdFinishSayingIntro = false;
  bool _wasSignPressed = false;
  bool _wasDadiziPressed = false;
  bool _wasDadiziBagPressed = false;
  // Also a lock: while true, the item handlers ignore further reports.
  bool _wasToasterFound = false;
  // Set when the swallow ends, not at the drop; GamePhase3 polls it to move on.
  bool _isToasterInBag = false;
  // Keeps a second necklace press from restarting the errand. Since it is cleared at the routine's
  // end, whoever stops that routine midway must clear it too.
  bool _isBirdOnItsWayToNecklace = false;
  // True from the end of the necklace's presentation until GamePhase3 or GamePhase4 starts over.
  bool _canBirdSpeakWithNecklace = false;
  // Decides what the ladybird says when pressed in the last phase.
  bool _didDadiziPullOutAllItems = false;

  // The recognizer belongs to the subscription, which phases add and remove, so ask for it anew
  // instead of keeping the pointer.
  DragGestureRecognizer* toasterDragGR() const { return _toasterDrag.get(); }
  Vector3 dadiziOutOfScreenPosition() const { return _dadiziOutOfScreenPosition; }

  // ---- Reached by name ----
  Routine GamePhase1();
  Routine GamePhase2();
  Routine GamePhase3();
  Routine GamePhase4();
  Routine TransitionToPhase2();
  Routine TransitionToPhase3();
  Routine TransitionToPhase4();
  Routine GoToLevel7();
  Routine GoToLevel8();
  Routine GoToLevel9();
  Routine ShowCrowdTextBubbles();
  Routine HideCrowdBubbleAfterSeconds(float seconds);
  Routine PutToasterInBag();
  Routine MakeBirdTalkToNecklace();
  Routine WaitForInputFromDadizi();
  Routine MoveLadybirdToOriginalPositionAfterSeconds(float seconds);
  // Started as a routine object, not by name, so the stop lists can't name it.
  Routine ShowHelp(TextID textID);
  Routine ShowHelpWithBag(TextID textID);
  void RelocateLadybirdTextBubble();

  // ---- Reports ----
  void AudioPlaybackDidFinish(AudioClipID clipID) override;
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;
  void Level8StonesItemWasPressed(Level8Item& item) override;
  void Level8StonesItemDragEnded(Level8Item& item) override;
  void Level8StonesRockWasPressed(Level8Rock& rock) override;
  void Level8DadiziBagWasPressed(Level8Dadizi& sender) override;
  void Level8DadiziWasPressed(Level8Dadizi& sender) override;
  void Level8DadiziNecklaceWasPressed(Level8Dadizi& sender) override;
  // Nothing to do here: the search learns of the toaster through the flying field's item reports.
  void Level8ToasterWasPressed() override {}
  void DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragBegan(DragGestureRecognizer&, GameObject&) override {}
  void DragMoved(DragGestureRecognizer&, GameObject&) override {}
  void DragEnded(DragGestureRecognizer& recognizer, GameObject& target) override;

 protected:
  void OnSceneStart() override;
  void LadybirdWasPressed() override;
  void OtherPressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  std::string NextArrowRoutine() const override;
  std::string PrevArrowRoutine() const override;

 private:
  PanelDescription HelpPanel(TextID textID) const;
  PanelDescription BagPanel(TextID textID) const;
  void ToasterFound();
  void SetToasterSortingOrder(int order);
  void SetCrowdNoise(float volume, bool startWhenSilent);
  void PlaceObject(const Ref<GameObject>& object, Vector3 position);
  // A phase starts with its task open: no glow, no question.
  void BeginPhaseArrows();
  static void SetOpacityOf(GameObject& object, float alpha);

  // Fixed points; the stretched ones change once at the start.
  Vector3 _ladybirdStartPosition{-722, 496, 0};
  // Used with the mirrored scale below only during the introduction; RelocateLadybirdTextBubble
  // undoes both.
  Vector3 _ladybirdBubbleAwayPosition{-300, 325, 0};
  Vector3 _ladybirdBubbleAwayScale{-1.75f, -1.9f, 1};
  Vector3 _dadiziWithStonesPosition{-600, 107, 0};
  Vector3 _dadiziOutOfScreenPosition{-1600, 540, 0};
  Vector3 _dadiziPullingStuffOutPosition{-283, 188, 0};
  Vector3 _signTargetPosition{486, -16, 0};
  Vector3 _signOutOfScreenPosition{-1390, -780, 0};
  Vector3 _signTextBubblePosition{164, 249, 0};
  // Taken in turn by the crowd's shouts; the index is reduced modulo 3, so another number of
  // places needs that changed too.
  std::array<Vector3, 3> _crowdTextBubblePositions{{{479, 426, 0}, {-48, 524, 0}, {550, -214, 0}}};

  Vector3 _ladybirdOriginalPosition;
  // The order from the scene, for the flying toaster; phases that hold it at the centre use 110.
  int _initialToasterSortingOrder = 0;
  Ref<Level8Dadizi> _dadiziScript;
  Ref<Level8Toaster> _toasterScript;
  Ref<Level8Stones> _stonesScript;
  Ref<Level8Bird> _birdScript;
  Ref<Level6Bag> _bagScript;
  PressSubscription _signPress;
  // Holds at most one drag. Every phase that sets up the toaster removes the old one first.
  DragSubscription _toasterDrag;
};

}  // namespace pb
