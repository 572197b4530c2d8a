/*
 * Runs the shared life of a story level: loading clips, fading in, routing presses, changing
 * phases and leaving. Arrow taps start routines by name, and two flags guard the flow:
 * _isTransitioning holds the arrows back during a phase change or an exit, and _isExiting lets one
 * exit run at a time. An exit whose load is refused clears both, so the scene can be used again.
 */
#include "levels/common/story_level_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

constexpr float kFadeInSeconds = 1.2f;
constexpr float kPhaseChangeSeconds = 0.5f;
constexpr float kPanelColliderSize = 10000;

}  // namespace

void StoryLevelManager::Describe(ClassBuilder<StoryLevelManager>& c) {
  c.method("NextLevelButtonWasTapped", &StoryLevelManager::NextLevelButtonWasTapped)
      .method("PrevLevelButtonWasTapped", &StoryLevelManager::PrevLevelButtonWasTapped)
      .method("StopSoundsAndGameLogic", &StoryLevelManager::StopSoundsAndGameLogic)
      .routine("WaitForPanelPress", &StoryLevelManager::WaitForPanelPress);
}

// ---------------------------------------------------------------- the start

void StoryLevelManager::Awake() {
  GameManager::Awake();
  if (clipsLoadedWhenCreated) LoadClipList();
}

void StoryLevelManager::Start() {
  // Awake and Start test the same flag from opposite sides, so the list is loaded in one of them
  // and not in both.
  if (!clipsLoadedWhenCreated) LoadClipList();
  ForceFade(1);
  FadeIn(kFadeInSeconds);
  if (clearsDimAtStart) ForceDim(0);
  if (ladybird) _ladybirdScript = ladybird->GetComponent<Level3LadybirdScript>();
  // The hook can already speak through the narrator script found just above, and can still change
  // the panel target and the press priorities that the two attach calls read.
  OnSceneStart();
  AttachNarratorPress();
  AttachPanelPress();
  if (!firstRoutine.empty()) StartRoutine(firstRoutine);
}

void StoryLevelManager::OnEnable() {
  _ladybirdPress.Subscribe();
  _fadePanelPress.Subscribe();
}

void StoryLevelManager::OnDisable() {
  _ladybirdPress.Unsubscribe();
  _fadePanelPress.Unsubscribe();
}

void StoryLevelManager::LoadClipList() {
  auto* audio = AudioManager::Instance();
  if (!audio) return;
  if (clipList.empty()) {
    // Loading nothing would also forget the scene's own clips.
    Log::Warning(classInfo().name + " on \"" + name() + "\" has no clip list; none loaded.");
    return;
  }
  audio->LoadClips(clipList, clipListAppends);
  // Every level plays these at its panels and its ends: read now, with the
  // list, and not in the frame that first plays them.
  constexpr AudioClipID kEveryLevelSounds[] = {AudioClipID::COMMON_SFX_LADYBIRD_PANEL,
                                               AudioClipID(GameManager::kGameEndClipID)};
  // Added after the list, because a load that replaces the earlier clips would drop these as well.
  audio->AddClips(kEveryLevelSounds);
}

void StoryLevelManager::AttachNarratorPress() {
  if (ladybird) _ladybirdPress.Attach(*ladybird, this, narratorPressPriority);
}

void StoryLevelManager::AttachPanelPress() {
  GameObject* target = PanelPressTarget();
  if (!target) {
    Log::Error(classInfo().name + " on \"" + name() +
               "\" has no panel to tap: explanation panels cannot be closed.");
    return;
  }
  // A tap anywhere ends the panel.
  if (!target->GetComponent<Collider2D>())
    target->AddComponent<BoxCollider2D>()->size = {kPanelColliderSize, kPanelColliderSize};
  // Attached with its touches off, because isPanelWaiting reads this very switch: left on, it
  // would make the arrows ignored from the start.
  _fadePanelPress.Attach(*target, this, panelPressPriority, false);
}

// ------------------------------------------------------------------ presses

void StoryLevelManager::PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) {
  // The narrator is matched first, so a PanelPressTarget that returns the narrator's object would
  // never set the panel flag.
  if (ladybird && &target == ladybird.get()) {
    LadybirdWasPressed();
  } else if (&target == PanelPressTarget()) {
    _panelWasPressed = true;
  } else {
    OtherPressWasRecognized(recognizer, target);
  }
}

Routine StoryLevelManager::WaitForPanelPress() {
  // Cleared on entry, so a tap left over from an earlier panel cannot end this wait at once.
  _panelWasPressed = false;
  co_await pollUntil([this] { return _panelWasPressed; }, kPanelPollSeconds);
}

// ------------------------------------------------------------------- arrows

void StoryLevelManager::NextLevelButtonWasTapped() {
  if (isPanelWaiting() || _isTransitioning) return;
  // The name is asked for at the moment of the tap, so a level can answer differently in each
  // phase.
  if (std::string routine = NextArrowRoutine(); !routine.empty()) StartRoutine(routine);
}

void StoryLevelManager::PrevLevelButtonWasTapped() {
  if (isPanelWaiting() || _isTransitioning) return;
  if (std::string routine = PrevArrowRoutine(); !routine.empty()) StartRoutine(routine);
}

void StoryLevelManager::SetArrowsActive(bool active) {
  if (navigationHandler) navigationHandler->areArrowsActive = active;
}

// ------------------------------------------------------------------- phases

bool StoryLevelManager::StartPhase(const std::string& routineName) {
  StopRoutine(routineName);
  return StartRoutine(routineName);
}

Routine StoryLevelManager::ChangePhase(PhaseChange change) {
  _isTransitioning = true;
  for (const std::string& routine : change.stop) StopRoutine(routine);
  if (!change.start.empty()) StartPhase(change.start);
  if (change.showsPanel) StartPanel(std::move(change.panel));
  co_await wait(kPhaseChangeSeconds);
  // An exit may have begun during the wait. It holds this flag itself, and clearing it here would
  // lift the exit's guard against the arrows.
  if (!_isExiting) _isTransitioning = false;
  co_await nextFrame();
}

// -------------------------------------------------------------------- exits

bool StoryLevelManager::LeaveFor(SceneExit exit) {
  if (_isExiting) return false;
  // Checked before anything stops: a fade to white with nothing to load
  // would leave the child in front of a white screen.
  if (std::string whyNot = exit.WhyNot(); !whyNot.empty()) {
    Log::Error("[LeaveFor] " + whyNot + "; staying in this scene.");
    return false;
  }
  // Both flags are set before the routine starts, so a second call in the same frame is already
  // turned away above.
  _isExiting = true;
  _isTransitioning = true;
  SetArrowsActive(false);
  _ladybirdPress.SetTouchesEnabled(false);
  StartRoutine(Exit(std::move(exit)));
  return true;
}

// Finishes as soon as the exit is started or refused; the fade and the load go on in a routine of
// their own.
Routine StoryLevelManager::Leave(SceneExit exit) {
  LeaveFor(std::move(exit));
  co_return;
}

// Takes its target by value because it reads it again after the waits, when the caller's copy may
// be gone.
Routine StoryLevelManager::Exit(SceneExit exit) {
  FadeOut(1, kLeaveSeconds);
  StopSoundsAndGameLogic();
  if (auto* audio = AudioManager::Instance()) audio->StopBackgroundMusic(exitMusicFadeSeconds);
  co_await wait(kLeaveSeconds);
  // The wait and the fade have the same length, so the fade may still be short of its end: it is
  // stopped and the cover forced to full before the load.
  StopFade();
  ForceFade(1);
  co_await nextFrame();
  if (exit.Load(engine())) co_return;
  // Gone from the game since the exit began: the scene comes back.
  Log::Error("[LeaveFor] " + exit.WhyNot() + "; staying in this scene.");
  // Takes back what LeaveFor switched off. The stopped game routines, the dialog and the music are
  // not started again here.
  FadeTo(0, 0.5f);
  _isExiting = false;
  _isTransitioning = false;
  SetArrowsActive(true);
  _ladybirdPress.SetTouchesEnabled(true);
}

void StoryLevelManager::StopSoundsAndGameLogic() {
  // Only the routines listed by the level are stopped; one left off the list goes on running under
  // the fade.
  for (const std::string& routine : gameLogicRoutines) StopRoutine(routine);
  if (auto* audio = AudioManager::Instance()) {
    audio->StopCurrentDialog();
    audio->FadeAllSoundEffectsOut();
  }
}

// ------------------------------------------------------------------ narrator

bool StoryLevelManager::NarratorSays(NarratorLine line) {
  // Without a narrator script the line is still offered to the audio manager; there is just nobody
  // to set talking.
  return PlayNarratorLine(_ladybirdScript.get(), line);
}

}  // namespace pb
