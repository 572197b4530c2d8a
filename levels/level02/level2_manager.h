#pragma once
// Files of the scene manager: level2_manager.h/.cpp (set-up, the three
// phases, arrows and leaving), level2_manager_panels.cpp (explanation
// panels, the narrator's replay tap, wobbles and hint arrows).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/dragdrop/drag_subscribers.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/scene/game_manager.h"
#include "levels/level02/level2_interfaces.h"
#include "narration/audio/audio_callback_target.h"
#include "narration/audio/audio_clip_id.h"
#include "narration/audio/audio_dialog_priority.h"
#include "narration/text/text_id.h"

namespace pb {

namespace Draggable {
class DraggableItem;
class DropTarget;
}  // namespace Draggable

class GameObject;
class InterActivitiesNavigationHandler;
class Level3LadybirdScript;
class ParticleSystem;
class Text;

// Lubka's room: tap Lubka and her grandmother, find the wand, tidy the room.
// The actors are reached by object and by method name; they report through
// the interfaces of level2_interfaces.h.
class Level2Manager : public GameManager,
                      public Singleton<Level2Manager>,
                      public IDragManagerSubscriber,
                      public IAudioCallbackTarget,
                      public IDraggableItemSubscriber,
                      public IPressSubscriber,
                      public ILevel2LiubkaSochiSubscriber,
                      public ILevel2LiubkaOnBedSubscriber,
                      public ILevel2GrandmotherSubscriber,
                      public ILevel2LiubkaMagicSubscriber,
                      public ILevel2LiubkaTargetSubscriber {
  PB_COMPONENT(Level2Manager, GameManager)
 public:
  enum class Level2Phase : int { Phase1 = 0, Phase2 = 1, Phase3 = 2 };
  using DraggableItem = Draggable::DraggableItem;
  using DropTarget = Draggable::DropTarget;

  static void Describe(ClassBuilder<Level2Manager>& c);

  // ---- Scene data ----
  Ref<GameObject> liubkaSochi;  // standing Lubka (phase 1)
  Ref<GameObject> liubkaOnBed;  // Lubka on her bed (phases 2 and 3)
  Ref<GameObject> grandmother;
  Ref<GameObject> ladybird;
  std::vector<Ref<ParticleSystem>> itemsMagicParticles;
  Ref<ParticleSystem> lubkaVisualCue, grandmaVisualCue;
  Ref<GameObject> tabloMagic;
  Ref<Text> textTabloMagic1, textTabloMagic2;
  Ref<GameObject> panelMagicWand;
  Ref<GameObject> tabloNormal;
  Ref<Text> textTabloNormal;
  std::vector<Ref<DraggableItem>> items;
  std::vector<Ref<DropTarget>> dropTargets;
  Ref<DraggableItem> itemMagicWand;
  Ref<InterActivitiesNavigationHandler> navigationHandler;
  float timeToConsiderIdle = 7;

  // ---- State ----
  Level2Phase phase = Level2Phase::Phase1;
  bool _isTransitioning = false;
  bool _wasLubkaPressed = false;
  bool _hasLubkaFinishedTalking = false;
  bool _wasGrandmaPressed = false;
  bool _hasGrandmaFinishedTalking = false;
  bool _wasLubkaTickled = false;
  bool hasFoundTheWand = false;
  float timeIdle = 0;
  bool updateIdle = true;
  bool hasStartedItemMagic = false;
  std::function<void()> helpAction;
  std::vector<Ref<DraggableItem>> _unlockedItems;
  std::map<std::string, Ref<DropTarget>> _dropTargetsDictionary;
  float _draggableItemLastCorrectDropTime = 0;
  float _draggableItemMaxPeriodBeforeHint = 15;
  unsigned _ladybirdTidyRoomEncouragementCounter = 0;
  bool _panelWasPressed = false;
  float _cameraOriginalOffsetX = 0;

  PressGestureRecognizer* ladybirdPressGR() const { return _ladybirdPressGR.get(); }
  PressGestureRecognizer* fadePanelPressGR() const { return _fadePanelPressGR.get(); }

  // ---- Reports of the actors ----
  void LubkaWasPressed() override;
  void LubkaWasTickled() override;
  void GrandmaWasPressed() override;
  void LiubkaMakeMagic() override;
  void LiubkaIdleStick() override;
  void WandWasFound() override { hasFoundTheWand = true; }
  void NextLevelButtonWasTapped();
  void PrevLevelButtonWasTapped();

  void AudioPlaybackDidFinish(AudioClipID clipID) override;
  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  void OnStartDragging(DraggableItem&) override {}
  void OnDragging(Vector2) override {}
  void OnDraggingItem(DraggableItem& item, Vector2 position) override;
  void OnStopDragging(DraggableItem& item) override;
  void DraggableItemWasDroppedOnCorrectSpot(DraggableItem& item) override;

  void LockItems();
  void UnlockItems();

  // ---- Phases and leaving ----
  Routine Game1();
  Routine Game2();
  Routine Game3();
  Routine GoToNextLevel();
  Routine GoToPrevLevel();

  // ---- Panels and hints ----
  Routine ShowHelp1IE(bool fireworks);
  Routine ShowHelp2IE(bool fireworks);
  Routine ShowHelp3IE(bool fireworks);
  void ShowHelp1();
  void ShowHelp2();
  void ShowHelp();
  Routine WaitForPanelPress();
  void WobbleItem(DraggableItem& item);
  void WobbleItems();
  Routine ShowDraggableItemHintingArrow();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Panel { FindWand, TidyRoom, WellDone };
  Routine ShowPanel(Panel panel, bool fireworks);
  Routine StopWobbleAfter(Ref<DraggableItem> item, Vector3 scale);
  void NarratorPrompt(AudioClipID clipID);
  void PlayActorLine(const Ref<GameObject>& actor, AudioClipID clipID, bool interrupt);
  void PlayNarratorLine(AudioClipID clipID, AudioDialogPriority priority, bool reporting,
                        TextID bubble);
  void SetActive(const Ref<GameObject>& object, bool active);
  void Call(const Ref<GameObject>& object, const char* method);
  void PlayCue(const Ref<ParticleSystem>& cue, bool play);
  void ResetRoom();
  void TweenCameraToX(float x, float time);
  Routine LeaveForward();
  Routine LeaveToLevel1();

  Ref<Level3LadybirdScript> _ladybirdScript;
  Ref<PressGestureRecognizer> _ladybirdPressGR;
  Ref<PressGestureRecognizer> _fadePanelPressGR;
  std::map<const DraggableItem*, Vector3> _itemOriginalPositions;
  Vector3 _wandOriginalPosition;
  Vector3 _panelMagicWandScale{1, 1, 1};
};

}  // namespace pb
