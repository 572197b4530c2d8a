/*
 * Coordinates one room scene: the actors, dragged items, audio and narrator call in through the
 * subscriber interfaces, while the phases and panels are coroutines that spread their work over
 * time. The two sides share plain public fields such as the phase, the press flags, the idle timer
 * and the list of unlocked items. The explanation panels go through the private ShowPanel, which
 * also stores in helpAction what a narrator tap replays through ShowHelp.
 */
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
#include "levels/common/story_level_manager.h"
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
class GrandmotherScript;
class LiubkaOnBedScript;
class LiubkaSochiScript;
class ParticleSystem;
class Text;

// Lubka's room: tap Lubka and her grandmother, find the wand, tidy the room.
// The actors report through the interfaces of level2_interfaces.h, by the
// handle the scene builder gives them.
class Level2Manager : public StoryLevelManager,
                      public Singleton<Level2Manager>,
                      public IDragManagerSubscriber,
                      public IAudioCallbackTarget,
                      public IDraggableItemSubscriber,
                      public ILevel2LiubkaSochiSubscriber,
                      public ILevel2LiubkaOnBedSubscriber,
                      public ILevel2GrandmotherSubscriber,
                      public ILevel2LiubkaMagicSubscriber,
                      public ILevel2LiubkaTargetSubscriber {
  PB_COMPONENT(Level2Manager, StoryLevelManager)
 public:
  enum class Level2Phase : int { Phase1 = 0, Phase2 = 1, Phase3 = 2 };
  using DraggableItem = Draggable::DraggableItem;
  using DropTarget = Draggable::DropTarget;

  static void Describe(ClassBuilder<Level2Manager>& c);
  Level2Manager();

  // ---- Scene data ----
  Ref<GameObject> liubkaSochi;  // standing Lubka (phase 1)
  Ref<GameObject> liubkaOnBed;  // Lubka on her bed (phases 2 and 3)
  Ref<GameObject> grandmother;
  std::vector<Ref<ParticleSystem>> itemsMagicParticles;
  Ref<ParticleSystem> lubkaVisualCue, grandmaVisualCue;
  // Board of the find-the-wand panel. ShowPanel fills both texts, activates it, and hides it after
  // the press.
  Ref<GameObject> tabloMagic;
  Ref<Text> textTabloMagic1, textTabloMagic2;
  // Wand picture that pulses while the find-the-wand panel is open; its resting scale is kept in
  // _panelMagicWandScale.
  Ref<GameObject> panelMagicWand;
  // Board shared by the tidy-room and well-done panels. The first hides it on closing, the second
  // leaves it showing.
  Ref<GameObject> tabloNormal;
  Ref<Text> textTabloNormal;
  // May hold empty references; WobbleItems skips those along with locked and inactive items.
  std::vector<Ref<DraggableItem>> items;
  std::vector<Ref<DropTarget>> dropTargets;
  Ref<DraggableItem> itemMagicWand;
  float timeToConsiderIdle = 7;

  // ---- State ----
  Level2Phase phase = Level2Phase::Phase1;
  bool _wasLubkaPressed = false;
  bool _hasLubkaFinishedTalking = false;
  bool _wasGrandmaPressed = false;
  bool _hasGrandmaFinishedTalking = false;
  bool _wasLubkaTickled = false;
  bool hasFoundTheWand = false;
  float timeIdle = 0;
  // Lowered while the tidy-room panel is open and raised when it closes. The well-done panel
  // lowers it without raising it again, and the find-the-wand panel leaves it alone.
  bool updateIdle = true;
  bool hasStartedItemMagic = false;
  // What ShowHelp runs. Each opening panel replaces it, and an empty function makes a narrator tap
  // do nothing.
  std::function<void()> helpAction;
  // Pool from which the hint arrow picks at random; references that have gone empty are erased
  // just before the pick.
  std::vector<Ref<DraggableItem>> _unlockedItems;
  std::map<std::string, Ref<DropTarget>> _dropTargetsDictionary;
  float _draggableItemLastCorrectDropTime = 0;
  float _draggableItemMaxPeriodBeforeHint = 15;
  unsigned _ladybirdTidyRoomEncouragementCounter = 0;
  float _cameraOriginalOffsetX = 0;

  // ---- Reports of the actors ----
  void LubkaWasPressed() override;
  void LubkaWasTickled() override;
  void GrandmaWasPressed() override;
  void LiubkaMakeMagic() override;
  void LiubkaIdleStick() override;
  void WandWasFound() override { hasFoundTheWand = true; }
  void NextLevelButtonWasTapped() override;
  void PrevLevelButtonWasTapped() override;

  void AudioPlaybackDidFinish(AudioClipID clipID) override;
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
  void WobbleItem(DraggableItem& item);
  void WobbleItems();
  Routine ShowDraggableItemHintingArrow();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  // The narrator's tap replays the panel of the phase.
  void LadybirdWasPressed() override { ShowHelp(); }

 private:
  // Selects the board, texts, narrator clips and idle handling inside ShowPanel.
  enum class Panel { FindWand, TidyRoom, WellDone };
  Routine ShowPanel(Panel panel, bool fireworks);
  // Takes a Ref and a copied scale because the item may be gone when the wait ends.
  Routine StopWobbleAfter(Ref<DraggableItem> item, Vector3 scale);
  void NarratorPrompt(AudioClipID clipID);
  void PlayActorLine(const Ref<GameObject>& actor, AudioClipID clipID, bool interrupt);
  bool PlayNarratorLine(AudioClipID clipID, AudioDialogPriority priority, bool reporting,
                        TextID bubble);
  void SetActive(const Ref<GameObject>& object, bool active);
  void PlayCue(const Ref<ParticleSystem>& cue, bool play);
  void ResetRoom();
  void TweenCameraToX(float x, float time);

  Ref<LiubkaSochiScript> _liubkaSochiScript;
  Ref<GrandmotherScript> _grandmotherScript;
  Ref<LiubkaOnBedScript> _liubkaOnBedScript;
  // The keys are plain pointers, so an entry does not show that its item still exists.
  std::map<const DraggableItem*, Vector3> _itemOriginalPositions;
  Vector3 _wandOriginalPosition;
  // Written each time the wand starts pulsing and read back when the panel closes.
  Vector3 _panelMagicWandScale{1, 1, 1};
};

}  // namespace pb
