/*
 * Binds the scene's objects to the four-phase story and turns presses, drags, sound reports and
 * arrow taps into flags or routine starts. The phase routines poll those flags, so a handler here
 * usually records what happened and leaves the staging to the running phase. Help lines, arrows
 * and item presses are chosen from _currentPhase, which each phase routine sets on entry. An arrow
 * leads to a transition that silences the dialog, names the routines to stop and starts the next
 * phase. Most scene objects may be null, and the code then carries on without them.
 */
#include "levels/level08/level8_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/tintable.h"
#include "engine/tween/tween.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/screen_stretch.h"
#include "levels/level06/level6_bag.h"
#include "levels/level06/level6_bag_swallow.h"
#include "levels/level08/level8_bird.h"
#include "levels/level08/level8_dadizi.h"
#include "levels/level08/level8_dadizi_bag_object.h"
#include "levels/level08/level8_flying_actors.h"
#include "levels/level08/level8_pressable_part.h"
#include "levels/level08/level8_stones.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using ID = AudioClipID;
using Phase = Level8Manager::Level8Phase;
// Shared by the short tap replies of the rocks and of Dadizi.
constexpr float kLineVolume = 0.5f;

// A scene object the level needs but the scene data lacks: named once.
template <class T>
T* Found(Engine& engine, T* found, const char* what) {
  // The null test comes first, so the once-per-scene key is used up only when something really is
  // absent. Each name has its own key: a lacking bird doesn't hide the warning for a lacking bag.
  if (!found && engine.OncePerScene(std::string("level8 missing ") + what))
    Log::Warning(std::string("[Level8Manager] the scene has no ") + what + "; it is skipped.");
  // The pointer goes back unchanged, null included, so callers must still test it before use.
  return found;
}

}  // namespace

// Ties strings to member functions. Phases, arrows and stop lists refer to routines by these
// strings, so a renamed routine must be changed here and at every place that spells its name; the
// compiler can't notice a mismatch. ShowHelp and ShowHelpWithBag are started from a routine object
// instead and need no entry.
void Level8Manager::Describe(ClassBuilder<Level8Manager>& c) {
  c.routine("GamePhase1", &Level8Manager::GamePhase1)
      .routine("GamePhase2", &Level8Manager::GamePhase2)
      .routine("GamePhase3", &Level8Manager::GamePhase3)
      .routine("GamePhase4", &Level8Manager::GamePhase4)
      .routine("TransitionToPhase2", &Level8Manager::TransitionToPhase2)
      .routine("TransitionToPhase3", &Level8Manager::TransitionToPhase3)
      .routine("TransitionToPhase4", &Level8Manager::TransitionToPhase4)
      .routine("GoToLevel7", &Level8Manager::GoToLevel7)
      .routine("GoToLevel8", &Level8Manager::GoToLevel8)
      .routine("GoToLevel9", &Level8Manager::GoToLevel9)
      .routine("ShowCrowdTextBubbles", &Level8Manager::ShowCrowdTextBubbles)
      .routine("HideCrowdBubbleAfterSeconds", &Level8Manager::HideCrowdBubbleAfterSeconds)
      .routine("PutToasterInBag", &Level8Manager::PutToasterInBag)
      .routine("MakeBirdTalkToNecklace", &Level8Manager::MakeBirdTalkToNecklace)
      .routine("WaitForInputFromDadizi", &Level8Manager::WaitForInputFromDadizi)
      .routine("MoveLadybirdToOriginalPositionAfterSeconds",
               &Level8Manager::MoveLadybirdToOriginalPositionAfterSeconds)
      .method("RelocateLadybirdTextBubble", &Level8Manager::RelocateLadybirdTextBubble);
}

Level8Manager::Level8Manager() {
  // Spelled exactly as registered in Describe.
  gameLogicRoutines = {"MakeBirdTalkToNecklace", "GamePhase1", "GamePhase2", "GamePhase3",
                       "GamePhase4"};
  exitMusicFadeSeconds = 1.1999f;
}

// ---------------------------------------------------------------- the start

void Level8Manager::OnSceneStart() {
  Engine& e = engine();
  // GamePhase1 moves the ladybird to its opening spot; this saved place is where
  // MoveLadybirdToOriginalPositionAfterSeconds puts it back.
  if (ladybird) _ladybirdOriginalPosition = ladybird->transform().position();
  if ((_dadiziScript =
           Found(e, dadizi ? dadizi->GetComponent<Level8Dadizi>() : nullptr, "Dadizi"))) {
    // Used only inside the success branch: without Dadizi's script no delegate is set, and later
    // steps skip him by testing _dadiziScript.
    _dadiziScript->PlayIdle();
    _dadiziScript->eventsDelegate = this;
  }
  // The fixed points are overwritten with their stretched values, so this must run once per
  // manager; a second pass would stretch them again. Points meant to be hidden go through
  // OffScreen, visible ones through OnScreen.
  const ScreenStretch stretch = ScreenStretch::Current();
  _dadiziOutOfScreenPosition = stretch.OffScreen(_dadiziOutOfScreenPosition);
  _dadiziWithStonesPosition = stretch.OnScreen(_dadiziWithStonesPosition);
  _dadiziPullingStuffOutPosition = stretch.OnScreen(_dadiziPullingStuffOutPosition);
  _signOutOfScreenPosition = stretch.OffScreen(_signOutOfScreenPosition);

  if ((_toasterScript =
           Found(e, toaster ? toaster->GetComponent<Level8Toaster>() : nullptr, "toaster"))) {
    _toasterScript->eventsDelegate = this;
    // Later phases raise the toaster to a higher order. GamePhase2 needs this first value to put
    // it back among the flying things when the player returns to the search.
    if (auto* r = toaster->GetComponent<Renderer>()) _initialToasterSortingOrder = r->sortingOrder;
  }
  if ((_stonesScript = Found(e, stonesHolder ? stonesHolder->GetComponent<Level8Stones>() : nullptr,
                             "flying field")))
    _stonesScript->eventsDelegate = this;
  _birdScript = Found(e, bird ? bird->GetComponent<Level8Bird>() : nullptr, "bird");
  for (const auto& object : dadiziBagObjects) {
    if (!object) continue;
    // Each thing is initialised while still active and only then hidden; GamePhase4 shows it when
    // its turn comes. Empty slots are skipped, slot 0 among them.
    object->Init();
    object->gameObject()->SetActive(false);
  }
  _bagScript = Found(e, bag ? bag->GetComponent<Level6Bag>() : nullptr, "witch's bag");
  Found(e, crowdTextBubbleHandler.get(), "crowd bubble");
}

// ------------------------------------------------------------------ panels

PanelDescription Level8Manager::HelpPanel(TextID textID) const {
  // Starts from the default panel and adds a spoken clip only for the two texts known here. Any
  // other text gives a panel without clips from this function.
  PanelDescription d{.textID = textID};
  if (textID == TextID::LEVEL8_LADYBIRD_FIND_TOASTER)
    d.clips = {ID::LEVEL8_DIALOG_LADYBIRD_FIND_TOASTER};
  if (textID == TextID::LEVEL8_LADYBIRD_SEE_WHAT_DADIZI_BRINGS)
    d.clips = {ID::LEVEL8_DIALOG_LADYBIRD_SEE_WHAT_DADIZI_BRINGS};
  return d;
}

// Same idea as HelpPanel, but with the panel that shows the bag, its own text field and the Bag
// way of closing. GamePhase3 and a ladybird press in that phase both use it.
PanelDescription Level8Manager::BagPanel(TextID textID) const {
  PanelDescription d{.panel = panelWithBag,
                     .text = panelWithBagText,
                     .textID = textID,
                     .closing = PanelClosing::Bag};
  if (textID == TextID::LEVEL8_LADYBIRD_PUT_TOASTER_IN_BAG)
    d.clips = {ID::LEVEL8_DIALOG_LADYBIRD_PUT_TOASTER_IN_BAG};
  return d;
}

Routine Level8Manager::ShowHelp(TextID textID) { co_await ShowPanel(HelpPanel(textID)); }

Routine Level8Manager::ShowHelpWithBag(TextID textID) { co_await ShowPanel(BagPanel(textID)); }

void Level8Manager::LadybirdWasPressed() {
  // Set in every phase, though GamePhase1 is the one that waits for it; that phase clears the flag
  // before it starts polling.
  _wasLadybirdPressed = true;
  switch (_currentPhase) {
    // No help here: the press itself is what the introduction waits for.
    case Phase::Phase1:
      break;
    case Phase::Phase2:
      StartRoutine(ShowHelp(TextID::LEVEL8_LADYBIRD_FIND_TOASTER));
      break;
    case Phase::Phase3:
      StartRoutine(ShowHelpWithBag(TextID::LEVEL8_LADYBIRD_PUT_TOASTER_IN_BAG));
      break;
    case Phase::Phase4:
      // Once all things are out there is nothing left to explain, so the ladybird invites the
      // player onward, cutting off whatever is being said.
      if (_didDadiziPullOutAllItems)
        NarratorSays({.clips = {ID::COMMON_DIALOG_LADYBIRD_CONTINUE},
                      .bubble = TextID::COMMON_LADYBIRD_CONTINUE,
                      .interruptCurrent = true});
      else
        StartRoutine(ShowHelp(TextID::LEVEL8_LADYBIRD_SEE_WHAT_DADIZI_BRINGS));
      break;
  }
}

// ------------------------------------------------------------------ arrows

std::string Level8Manager::NextArrowRoutine() const {
  // Returns a routine name, not a routine, so each string must be one registered in Describe. The
  // three transitions stay in this scene; GoToLevel9 leaves it.
  switch (_currentPhase) {
    case Phase::Phase1:
      return "TransitionToPhase2";
    case Phase::Phase2:
      return "TransitionToPhase3";
    case Phase::Phase3:
      return "TransitionToPhase4";
    case Phase::Phase4:
      Log::Info("Go to next level.");
      return "GoToLevel9";
  }
  // Every enumerator returns above; this covers a value outside them.
  return "";
}

std::string Level8Manager::PrevArrowRoutine() const {
  Log::Info("Go to prev level.");
  // Going back is not the mirror of going forward: from Phase2 the scene is left for "Level8"
  // instead of replaying GamePhase1 in place, since GamePhase2 destroys the sign the introduction
  // needs.
  switch (_currentPhase) {
    case Phase::Phase1:
      return "GoToLevel7";
    case Phase::Phase2:
      return "GoToLevel8";
    case Phase::Phase3:
      return "TransitionToPhase2";
    case Phase::Phase4:
      return "TransitionToPhase3";
  }
  return "";
}

// ------------------------------------------------------------ phase changes

Routine Level8Manager::TransitionToPhase2() {
  // The dialog is silenced before the phase changes, so an old line doesn't talk over the new
  // phase's help.
  if (auto* audio = AudioManager::Instance()) audio->StopCurrentDialog();
  // Phase2 is entered from Phase1 by the next arrow or from Phase3 by the previous one, hence both
  // phases in the stop list. PutToasterInBag is there because a swallow may be under way when the
  // player turns back.
  const PhaseChange change{.stop = {"PutToasterInBag", "GamePhase1", "GamePhase3"},
                           .start = "GamePhase2"};
  // The description is a local of this coroutine, so it stays alive for as long as ChangePhase is
  // awaited.
  co_await ChangePhase(change);
}

// Stopping the bird's errand midway also clears its mark, so the necklace
// can send it again in a later visit to the last phase.
Routine Level8Manager::TransitionToPhase3() {
  if (auto* audio = AudioManager::Instance()) audio->StopCurrentDialog();
  _isBirdOnItsWayToNecklace = false;
  // Entered from Phase2 or from Phase4, and the bird's errand can only begin in the latter.
  const PhaseChange change{
      .stop = {"MakeBirdTalkToNecklace", "PutToasterInBag", "GamePhase2", "GamePhase4"},
      .start = "GamePhase3"};
  co_await ChangePhase(change);
}

Routine Level8Manager::TransitionToPhase4() {
  if (auto* audio = AudioManager::Instance()) audio->StopCurrentDialog();
  const PhaseChange change{.stop = {"PutToasterInBag", "GamePhase3"}, .start = "GamePhase4"};
  co_await ChangePhase(change);
}

// The previous arrow of the first phase leads home, not to the alien level.
Routine Level8Manager::GoToLevel7() { return Leave(SceneExit::ToScene("Home")); }

Routine Level8Manager::GoToLevel8() { return Leave(SceneExit::ToScene("Level8")); }

Routine Level8Manager::GoToLevel9() { return Leave(SceneExit::ToLevel(LevelID::Level9)); }

// ------------------------------------------------------------------ reports

void Level8Manager::OtherPressWasRecognized(PressGestureRecognizer& recognizer,
                                            GameObject& target) {
  // Compared by address, so presses on other objects pass through without effect. The flag
  // releases GamePhase1, and dropping the delegate and the subscription makes the sign answer a
  // single time.
  if (sign && &target == sign.get()) {
    _wasSignPressed = true;
    recognizer.gestureResultDelegate = nullptr;
    _signPress.Unsubscribe();
  }
}

void Level8Manager::AudioPlaybackDidFinish(AudioClipID clipID) {
  // Either introduction line may end the wait; GamePhase1 clears the flag before each of them, so
  // the first one's end can't count for the second.
  if (clipID == ID::LEVEL8_DIALOG_LADYBIRD_INTRO ||
      clipID == ID::LEVEL8_DIALOG_LADYBIRD_STONES_INTRO)
    _didLadybirdFinishSayingIntro = true;
}

void Level8Manager::StartTalkAnimation(AudioClipID clipID) {
  // Only the voice reading the sign has a crowd bubble; other clips reported here leave it alone.
  if (clipID != ID::LEVEL8_DIALOG_VOICE_SIGN || !crowdTextBubbleHandler) return;
  crowdTextBubbleHandler->SetText(TextID::LEVEL8_VOICE_SIGN);
  crowdTextBubbleHandler->ShowBubble();
  PlaceObject(crowdTextBubbleHandler->holderBubble, _signTextBubblePosition);
}

void Level8Manager::StopTalkAnimation(AudioClipID) {
  // The clip isn't checked: whichever one stops, the crowd bubble goes.
  if (crowdTextBubbleHandler) crowdTextBubbleHandler->HideBubble();
}

void Level8Manager::Level8StonesItemWasPressed(Level8Item& item) {
  // Outside the search, or after the toaster has been found, presses on flying things have no
  // story effect.
  if (_currentPhase != Phase::Phase2 || _wasToasterFound) return;
  if (toaster && item.gameObject() == toaster.get())
    ToasterFound();
  else if (_birdScript)
    _birdScript->SayWrong();
}

void Level8Manager::Level8StonesItemDragEnded(Level8Item& item) {
  // A drag that ends on the toaster counts as finding it, just like a press. Dragging a wrong
  // thing stays silent, while pressing one makes the bird object.
  if (_currentPhase != Phase::Phase2 || _wasToasterFound) return;
  if (toaster && item.gameObject() == toaster.get()) ToasterFound();
}

// Only raises the flag; GamePhase2 sees it at its next poll and does the staging. Both report
// handlers refuse further calls until that phase clears it.
void Level8Manager::ToasterFound() { _wasToasterFound = true; }

void Level8Manager::Level8StonesRockWasPressed(Level8Rock& rock) {
  // Even counts give the first line and odd ones the second: presses 1, 2, 3 read counter 0, 1, 2
  // and play STONE_1, STONE_2, STONE_1.
  const AudioClipID clip =
      _stonesDialogCounter % 2 == 0 ? ID::LEVEL8_DIALOG_STONE_1 : ID::LEVEL8_DIALOG_STONE_2;
  ++_stonesDialogCounter;
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(clip, kLineVolume, nullptr, &rock, AudioDialogPriority::Low, true);
}

void Level8Manager::Level8DadiziWasPressed(Level8Dadizi& sender) {
  _wasDadiziPressed = true;
  // In Phase4 a press means "open the bag" and is awaited by WaitForInputFromDadizi, so the flag
  // is set above but the usual tap reply is left out.
  if (_currentPhase == Phase::Phase4) return;
  static constexpr ID kTapLines[] = {
      ID::LEVEL8_DIALOG_DADIZI_BUT_HOW_1, ID::LEVEL8_DIALOG_DADIZI_BUT_HOW_2,
      ID::LEVEL8_DIALOG_DADIZI_BUT_HOW_3, ID::LEVEL8_DIALOG_DADIZI_BUT_HOW_4};
  sender.PlayPressed();
  // The remainder walks through the four lines and wraps: the fifth tap reads counter 4 and plays
  // the first line again.
  const ID line = kTapLines[_dadiziDialogCounter % 4];
  ++_dadiziDialogCounter;
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(line, kLineVolume, nullptr, &sender, AudioDialogPriority::Low, true);
}

// Released one press at a time: GamePhase4 clears this before waiting for each thing.
void Level8Manager::Level8DadiziBagWasPressed(Level8Dadizi&) { _wasDadiziBagPressed = true; }

void Level8Manager::Level8DadiziNecklaceWasPressed(Level8Dadizi&) {
  // Refused until GamePhase4 has finished presenting the necklace. Repeated presses may start the
  // routine again, but it ends at once while the bird is on an errand.
  if (_canBirdSpeakWithNecklace) StartRoutine("MakeBirdTalkToNecklace");
}

// The toaster's drag while it waits for the bag: a touch grows the bag, the
// release is judged as a drop where the toaster lies.
void Level8Manager::DraggedObjectWasTouched(DragGestureRecognizer&, GameObject&) {
  if (_bagScript) _bagScript->Enlarge(0.2f);
}

void Level8Manager::DragEnded(DragGestureRecognizer&, GameObject& target) {
  // On a hit the bag is left enlarged for the swallow; GamePhase3 shrinks it after the toaster is
  // in.
  if (_bagScript && IsDroppedOnBag(*_bagScript, target)) {
    StartRoutine("PutToasterInBag");
    return;
  }
  // A miss returns the toaster to the centre, where GamePhase3 first placed it. Speed is fixed,
  // not time: from 1250 units away at 2500 per second it takes half a second.
  if (_bagScript) _bagScript->Shrink(0.3f);
  tween::moveTo(&target, {0, 0, 0}).speed(kToasterSpeed).ease(Ease::Linear).start();
}

// ------------------------------------------------------------------ helpers

void Level8Manager::SetToasterSortingOrder(int order) {
  if (!toaster) return;
  if (auto* r = toaster->GetComponent<Renderer>()) r->sortingOrder = order;
}

// Handles the two background clips as a pair. A true startWhenSilent starts both without checking
// whether they already play, so the caller must know; starting at volume 0 keeps the noise from
// bursting in before the change to the wanted volume.
void Level8Manager::SetCrowdNoise(float volume, bool startWhenSilent) {
  auto* audio = AudioManager::Instance();
  if (!audio) return;
  for (ID clip : {ID::LEVEL8_SFX_STONES_BACKGROUND, ID::LEVEL8_DIALOG_STONES_ALL_2}) {
    if (startWhenSilent) audio->PlaySoundEffect(clip, 0, true);
    audio->ChangeSoundEffectVolume(clip, volume, 1);
  }
}

void Level8Manager::BeginPhaseArrows() {
  if (!navigationHandler) return;
  // GamePhase4 marks the activity complete at its end; without this reset a player going back
  // would find an earlier phase already marked as done.
  navigationHandler->isActivityComplete = false;
  navigationHandler->StopNextArrowGlow();
  navigationHandler->DismissDialog();
}

void Level8Manager::SetOpacityOf(GameObject& object, float alpha) {
  // Sets the value directly and doesn't stop a running fade, so GamePhase3 stops the background's
  // tween before calling it.
  for (Tintable* t : object.GetComponentsInChildren<Tintable>(true)) t->SetOpacity(alpha);
}

void Level8Manager::PlaceObject(const Ref<GameObject>& object, Vector3 position) {
  // A null reference is ignored, which lets phases place optional objects without testing each
  // one.
  if (object) object->transform().SetPosition(position);
}

}  // namespace pb
