// Level 5's explanation panels, the narrator's tap, the arrows, the phase
// changes and the exits.
#include "engine/core/log.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level05/level5_manager.h"
#include "narration/audio/audio_manager.h"
#include "narration/text/lang_manager.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;
constexpr float kPanelLinePause = 0.35f;

}  // namespace

// ------------------------------------------------------------------- panels

PanelDescription Level5Manager::HelpPanel(TextID textID, bool ladybirdPressed) const {
  // Only builds the description and shows nothing, so one text ID can give two panels. For
  // LEVEL5_SCREEN_2_TASK_2 a phase panel holds the task text, a blank line and the time of
  // _selectedHours[1], and plays INSTRUCTIONS_3 and then that hour's reading. On a narrator's tap
  // it holds just the time and its reading.
  PanelDescription d{.textID = textID,
                     .pauseAfterClip = kPanelLinePause,
                     .interruptCurrentLine = true,
                     // Stopping its line already returns the narrator to idle.
                     .narratorIdlesOnClosing = false};
  // Index into _selectedHours; -1 marks a panel that asks no time, and the composing step below
  // skips it.
  int task = -1;
  switch (textID) {
    case T::LEVEL5_SCREEN_1:
      d.clips = {A::LEVEL5_DIALOG_LADYBIRD_INSTRUCTIONS_1};
      break;
    case T::LEVEL5_SCREEN_2_TASK_1:
      task = 0;
      d.clips = {A::LEVEL5_DIALOG_LADYBIRD_INSTRUCTIONS_2};
      d.fireworks = true;
      break;
    case T::LEVEL5_SCREEN_2_TASK_2:
      task = 1;
      d.clips = {A::LEVEL5_DIALOG_LADYBIRD_INSTRUCTIONS_3};
      break;
    case T::LEVEL5_SCREEN_2_TASK_3:
      task = 2;
      d.clips = {A::LEVEL5_DIALOG_LADYBIRD_INSTRUCTIONS_3};
      break;
    case T::LEVEL5_SCREEN_FINAL:
      d.clips = {A::LEVEL5_DIALOG_LADYBIRD_CONGRATZ};
      d.fireworks = true;
      d.closing = PanelClosing::StaysUp;
      break;
    default:
      // An unknown ID is logged, yet a description without clips is still returned.
      Log::Error("[ShowHelp] " + std::string(ToString(textID)) + " is not a level 5 panel.");
      break;
  }
  // With fewer hours drawn than tasks, the panel keeps its plain text and instruction clip instead
  // of reading past the end.
  if (task >= 0 && task < int(_selectedHours.size())) {
    const Level5Hour& hour = _selectedHours[size_t(task)];
    const std::string time = LangManager::GetTextFor(hour.text);
    if (ladybirdPressed) {
      d.composedText = time;
      // Replaces the instruction clip chosen in the switch, while the other branch appends the
      // reading after it.
      d.clips = {hour.instruction};
    } else {
      d.composedText = LangManager::GetTextFor(textID) + "\n\n" + time;
      d.clips.push_back(hour.instruction);
    }
  }
  // A repeat on the narrator's tap is no celebration.
  if (ladybirdPressed) d.fireworks = false;
  return d;
}

Routine Level5Manager::ShowHelp(TextID textID, bool ladybirdPressed) {
  // For callers that wait on the panel; the narrator's tap is no routine and uses StartPanel
  // instead.
  co_await ShowPanel(HelpPanel(textID, ladybirdPressed));
}

void Level5Manager::LadybirdWasPressed() {
  Log::Info("ladybird was pressed");
  switch (_currentPhase) {
    // In phase 1 a tap on the narrator opens no panel.
    case Level5Phase::Phase1:
      break;
    case Level5Phase::Phase2:
      StartPanel(HelpPanel(T::LEVEL5_SCREEN_1, true));
      break;
    case Level5Phase::Phase3:
      // The index must stay within 0 to 3. At 3 the tap gives LEVEL5_SCREEN_FINAL, which keeps
      // PanelClosing::StaysUp but loses its fireworks.
      StartPanel(HelpPanel(_phase3HelpScreenTexts[_phase3CurrentHourIndex], true));
      break;
  }
}

// ------------------------------------------------------------------- arrows

std::string Level5Manager::NextArrowRoutine() const {
  // The result is the name of a routine of this class, so renaming one of them means changing the
  // string here as well.
  Log::Info("Go to next level.");
  switch (_currentPhase) {
    case Level5Phase::Phase1:
      return "TransitionToPhase2";
    case Level5Phase::Phase2:
      return "TransitionToPhase3";
    case Level5Phase::Phase3:
      return "GoToLevel6";
  }
  // Reached only if _currentPhase holds none of the three enumerators.
  return "";
}

std::string Level5Manager::PrevArrowRoutine() const {
  Log::Info("Go to prev level.");
  switch (_currentPhase) {
    case Level5Phase::Phase1:
      return "GoToLevel4";
    case Level5Phase::Phase2:
      return "TransitionBackToPhase1";
    case Level5Phase::Phase3:
      return "TransitionBackToPhase2";
  }
  return "";
}

// ------------------------------------------------------------ phase changes

Routine Level5Manager::ChangePhaseWithPanel(std::vector<std::string> stop, std::string start,
                                            TextID panelText) {
  // Comes first so that a line of the phase being left does not talk on into the change.
  if (auto* audio = AudioManager::Instance()) audio->StopCurrentDialog();
  PhaseChange change{.stop = std::move(stop), .start = std::move(start), .showsPanel = true};
  // Composed before ChangePhase runs, so the hours must already be drawn by then: the panel into
  // phase 3 reads _selectedHours[0] here.
  change.panel = HelpPanel(panelText, false);
  co_await ChangePhase(std::move(change));
}

Routine Level5Manager::TransitionToPhase2() {
  // Phase 1's own steps go with it: an intro still to come would talk over
  // the numbers.
  const std::vector<std::string> phase1{"GamePhase1", "ShowLadybirdIntro",
                                        "PlaySFXForJumpingNumbers"};
  co_await ChangePhaseWithPanel(phase1, "GamePhase2", T::LEVEL5_SCREEN_1);
}

Routine Level5Manager::TransitionToPhase3() {
  const std::vector<std::string> phase2{"GamePhase2"};
  co_await ChangePhaseWithPanel(phase2, "GamePhase3", T::LEVEL5_SCREEN_2_TASK_1);
}

Routine Level5Manager::TransitionBackToPhase2() {
  const std::vector<std::string> phase3{"GamePhase3"};
  // Going back uses the same routine and panel as coming from phase 1; only the routine to stop
  // differs.
  co_await ChangePhaseWithPanel(phase3, "GamePhase2", T::LEVEL5_SCREEN_1);
}

// -------------------------------------------------------------------- exits

// Phase 1 again is the scene loaded anew.
Routine Level5Manager::TransitionBackToPhase1() { return Leave(SceneExit::ToScene("Level5")); }

// The scene of levels 3 and 4.
Routine Level5Manager::GoToLevel4() { return Leave(SceneExit::ToScene("Level3")); }

Routine Level5Manager::GoToLevel6() { return Leave(SceneExit::ToScene("Level6")); }

}  // namespace pb
