#pragma once
// The story-level kit: what every story level's manager shares. A level
// manager derives from StoryLevelManager, sets its values in its
// constructor, finds its actors in OnSceneStart and writes its phases as
// step routines:
//
//   class Level7Manager : public StoryLevelManager, public ILevel7OgiSubscriber {
//     PB_COMPONENT(Level7Manager, StoryLevelManager)
//    public:
//     static void Describe(ClassBuilder<Level7Manager>& c) {
//       c.routine("GamePhase1", &Level7Manager::GamePhase1)
//           .routine("TransitionToPhase2", &Level7Manager::TransitionToPhase2)
//           .routine("GoToLevel6", &Level7Manager::GoToLevel6);
//     }
//     Level7Manager() { gameLogicRoutines = {"GamePhase1", "GamePhase2"}; }
//
//    protected:
//     void OnSceneStart() override { ogi->GetComponent<Ogi>()->eventsDelegate = this; }
//     void LadybirdWasPressed() override { StartPanel(PanelOf(_phase)); }
//     std::string NextArrowRoutine() const override { return "TransitionToPhase2"; }
//     std::string PrevArrowRoutine() const override { return "GoToLevel6"; }
//
//    private:
//     Routine GamePhase1() {
//       // GCC 12 cannot compile a braced list inside a co_await expression:
//       // descriptions with lists are built first.
//       const PanelDescription intro{.textID = TextID::LEVEL7_SCREEN_1,
//                                    .clips = {AudioClipID::LEVEL7_DIALOG_LADYBIRD_INTRO}};
//       co_await ShowPanel(intro);
//       co_await pollUntil([this] { return _wasOgiPressed; }, 1.0f / 30);
//       NarratorSays({.clips = {AudioClipID::LEVEL7_DIALOG_LADYBIRD_BRAVO},
//                     .bubble = TextID::LEVEL7_LADYBIRD_BRAVO});
//       co_await LineEnds(AudioClipID::LEVEL7_DIALOG_LADYBIRD_BRAVO);
//     }
//     Routine TransitionToPhase2() {
//       const PhaseChange change{.stop = {"GamePhase1"}, .start = "GamePhase2"};
//       co_await ChangePhase(change);
//     }
//     Routine GoToLevel6() { return Leave(SceneExit::ToScene("Level6")); }
//   };
//
// The scene builder fills the common fields with the story-scene frame
// (content/scenes/scene_parts.h) and sets `clipList`.
//
// What the kit does for the level:
// - Start: the clip list loaded (replacing the audio manager's), fade in from
//   white, the dim cleared, the narrator's press at -50 and the fade panel's
//   press at -100 (off until a panel waits), then `firstRoutine` by name.
// - Presses: the narrator calls LadybirdWasPressed, the fade panel ends the
//   panel's wait, any other target goes to OtherPressWasRecognized.
// - Panels: ShowPanel plays a PanelDescription (story_panel.h). A panel that
//   starts ends any other still waiting, so one tap never has two panels to
//   close and no panel waits deaf to taps.
// - Arrows: ignored while a panel waits, in a phase change and in an exit;
//   otherwise they start NextArrowRoutine / PrevArrowRoutine by name.
// - Exits: LeaveFor checks the target first (an unknown one is logged and
//   nothing changes), then runs once: arrows and narrator off, fade to white,
//   StopSoundsAndGameLogic (the `gameLogicRoutines` by name, the line, the
//   sound effects), the music over `exitMusicFadeSeconds`, the load.
// - StartPhase stops a running instance of the routine before starting it;
//   ChangePhase is the phase change (flag, stops, start, panel, 0.5 s).
//
// Beside it in levels/common: actor_report.h (an actor's report through the
// handle its builder set), actor_touch.h (an actor's recognizer, subscribed
// while enabled), drag_back_actor.h (dragged about, flies home), actor_line.h
// (an actor's clips and subtitles), line_ends.h, narrator_line.h,
// camera_hint.h, screen_stretch.h ("UpdateStartPosition") and drag_back.h.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/input/press_subscription.h"
#include "framework/scene/game_manager.h"
#include "levels/common/line_ends.h"
#include "levels/common/narrator_line.h"
#include "levels/common/scene_exit.h"
#include "levels/common/story_panel.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class GameObject;
class InterActivitiesNavigationHandler;
class Level3LadybirdScript;
class Text;

// A phase change: the routines stopped, the phase routine started, and the
// new phase's panel when it shows one here.
struct PhaseChange {
  std::vector<std::string> stop{};
  std::string start{};
  bool showsPanel = false;
  PanelDescription panel{};
};

class StoryLevelManager : public GameManager, public IPressSubscriber {
  PB_COMPONENT(StoryLevelManager, GameManager)
 public:
  static constexpr int kNarratorPressPriority = -50;
  static constexpr int kPanelPressPriority = -100;
  static constexpr float kPanelPollSeconds = 1.0f / 30.0f;

  static void Describe(ClassBuilder<StoryLevelManager>& c);

  // ---- Scene data ----
  Ref<GameObject> panel;
  Ref<Text> panelText;
  Ref<GameObject> ladybird;
  Ref<InterActivitiesNavigationHandler> navigationHandler;
  // Loaded with append false: at Awake when `clipsLoadedWhenCreated`, else
  // at Start.
  std::vector<AudioClipID> clipList;

  // ---- State ----
  bool _panelWasPressed = false;
  bool _wasLadybirdPressed = false;
  bool _isTransitioning = false;

  Level3LadybirdScript* narrator() const { return _ladybirdScript.get(); }
  PressGestureRecognizer* ladybirdPressGR() const { return _ladybirdPress.get(); }
  PressGestureRecognizer* fadePanelPressGR() const { return _fadePanelPress.get(); }
  // A panel waits for its tap.
  bool isPanelWaiting() const { return _fadePanelPress.touchesEnabled(); }
  bool isExiting() const { return _isExiting; }

  // ---- Reached by name ----
  virtual void NextLevelButtonWasTapped();
  virtual void PrevLevelButtonWasTapped();
  // Clears the flag, looks every 1/30 s, ends one frame after the tap.
  Routine WaitForPanelPress();
  virtual void StopSoundsAndGameLogic();

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) final;

  // ---- For the level's routines ----
  // Plays a panel to its end; await it, or StartPanel to run it alongside.
  Routine ShowPanel(PanelDescription description);
  void StartPanel(PanelDescription description);
  // Stops every running instance of the named routine, then starts it.
  bool StartPhase(const std::string& routineName);
  // Await from the transition routine (never from a routine it stops).
  Routine ChangePhase(PhaseChange change);
  // False (and logged, nothing changed) for a target that cannot load, or
  // while an exit already runs.
  bool LeaveFor(SceneExit exit);
  // LeaveFor as a routine: the body of the exits that arrows and steps
  // start by name.
  Routine Leave(SceneExit exit);
  // The narrator's line, the narrator talking only when it was accepted.
  bool NarratorSays(NarratorLine line);

 protected:
  // ---- The level's values (set in its constructor) ----
  std::string firstRoutine = "GamePhase1";
  bool clipsLoadedWhenCreated = false;
  // Added to what the audio manager has instead of replacing it.
  bool clipListAppends = false;
  bool clearsDimAtStart = true;
  float exitMusicFadeSeconds = 1.2f;
  std::vector<std::string> gameLogicRoutines;
  int narratorPressPriority = kNarratorPressPriority;
  int panelPressPriority = kPanelPressPriority;

  // ---- The level's hooks ----
  // Finds the actors and sets the manager as their delegate; runs before
  // the presses are added and the first routine starts.
  virtual void OnSceneStart() {}
  // Default: only sets _wasLadybirdPressed, for levels that poll for it.
  virtual void LadybirdWasPressed() { _wasLadybirdPressed = true; }
  virtual void OtherPressWasRecognized(PressGestureRecognizer&, GameObject&) {}
  // The routines the arrows start now; "" starts nothing.
  virtual std::string NextArrowRoutine() const { return ""; }
  virtual std::string PrevArrowRoutine() const { return ""; }
  // The object whose tap ends a panel's wait (default: the fade panel's).
  virtual GameObject* PanelPressTarget() const { return fadePanelObject(); }

  // Steps of the start for levels that order them differently.
  void LoadClipList();
  void AttachNarratorPress();
  void AttachPanelPress();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Level3LadybirdScript> _ladybirdScript;
  PressSubscription _ladybirdPress;
  PressSubscription _fadePanelPress;

 private:
  Routine Exit(SceneExit exit);
  void SetArrowsActive(bool active);

  bool _isExiting = false;
  // Counts panel starts: a panel whose ticket is no longer the last ends.
  int _panelTicket = 0;
  Ref<GameObject> _shownPanel;
  TextID _shownPanelTextID = TextID::NONE;
};

}  // namespace pb
