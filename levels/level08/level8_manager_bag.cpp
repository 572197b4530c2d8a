// The toaster into the witch's bag, Dadizi's own bag and the bird's errands
// to her necklace.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/tintable.h"
#include "engine/tween/tween.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/particle_cue.h"
#include "levels/level06/level6_bag.h"
#include "levels/level06/level6_bag_swallow.h"
#include "levels/level08/level8_bird.h"
#include "levels/level08/level8_dadizi.h"
#include "levels/level08/level8_dadizi_bag_object.h"
#include "levels/level08/level8_manager.h"
#include "levels/level08/level8_pressable_part.h"
#include "levels/level08/level8_stones.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

using ID = AudioClipID;
using Phase = Level8Manager::Level8Phase;
// Lifts the toaster while it is carried to the bag; GamePhase2 restores the order found at scene
// start.
constexpr int kToasterSortingOrder = 110;
constexpr int kToasterDragPriority = 10;
// Interval for noticing a press on Dadizi's bag.
constexpr float kPullPollSeconds = 1.0f / 15.0f;

// What the ladybird says and shows for one thing, indexed by slot just like dadiziBagObjects.
struct BagThing {
  ID line;
  TextID text;
};
// Slots 1 to 3; slot 0 is the necklace, part of Dadizi.
constexpr BagThing kBagThings[] = {
    {ID::NONE, TextID::NONE},
    {ID::LEVEL8_DIALOG_LADYBIRD_GLASSES, TextID::LEVEL8_LADYBIRD_GLASSES},
    {ID::LEVEL8_DIALOG_LADYBIRD_BOWLING_BALL, TextID::LEVEL8_LADYBIRD_BOWLING_BALL},
    {ID::LEVEL8_DIALOG_LADYBIRD_HELMET, TextID::LEVEL8_LADYBIRD_HELMET}};

// One-shot effect at half volume; without an audio manager it does nothing.
void PlaySfx(ID clip) {
  if (auto* audio = AudioManager::Instance()) audio->PlaySoundEffect(clip, 0.5f, false);
}

}  // namespace

// ------------------------------------------------ the toaster into the bag

Routine Level8Manager::GamePhase3() {
  // The whole scene is rebuilt here because the phase can be reached three ways: from a finished
  // search, by the arrow in mid-search, or back from GamePhase4. After the setup the routine only
  // polls for the toaster's arrival.
  _currentPhase = Phase::Phase3;
  BeginPhaseArrows();
  StartRoutine(ShowHelpWithBag(TextID::LEVEL8_LADYBIRD_PUT_TOASTER_IN_BAG));
  co_await wait(0.5f);

  // The next arrow can leave the search before it stops the shouts itself, and the transition's
  // stop list doesn't name them.
  StopRoutine("ShowCrowdTextBubbles");
  // Lowers the noise from the search's 0.08 without starting the clips again.
  SetCrowdNoise(0.03f, false);
  if (_stonesScript) {
    _stonesScript->DisableFOTouches();
    _stonesScript->StopHandlingToaster();
    _stonesScript->StopStonesFull(false);
    _stonesScript->RunStonesPartialFast();
  }
  // Must be false before the loop below; a value left from an earlier visit would skip straight to
  // GamePhase4.
  _isToasterInBag = false;
  if (bag) bag->SetActive(true);
  if (_bagScript) _bagScript->Shrink(0.5f);
  if (toaster) {
    toaster->SetActive(true);
    SetToasterSortingOrder(kToasterSortingOrder);
    // The flight to the centre may still be running, and it would keep moving the toaster after
    // the position is set.
    tween::Stop(toaster.get());
    toaster->transform().SetPosition({0, 0, 0});
    toaster->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  }
  if (toasterBackground) {
    toasterBackground->SetActive(true);
    // Likewise for the background: after an interrupted fade-in it must end up fully opaque.
    tween::Stop(toasterBackground.get());
    SetOpacityOf(*toasterBackground, 1);
  }
  PlayCue(toasterFireworks, false);
  if (_dadiziScript) {
    _dadiziScript->PlayIdle();
    _dadiziScript->StopBagVisualCue();
    PlaceObject(dadizi, _dadiziWithStonesPosition);
    _dadiziScript->EnableDragging();
  }
  if (bird) {
    // An errand stopped midway would carry it back on screen.
    tween::Stop(bird.get());
    // The bird's own off-screen distance is preferred; 1450 stands in when it has no script.
    PlaceObject(bird, {_birdScript ? _birdScript->outOfScreenX : 1450, 0, 0});
  }
  _canBirdSpeakWithNecklace = false;
  _didDadiziPullOutAllItems = false;
  // On the way back from the last phase some things may already be out, so all are reset and
  // hidden for a fresh showing.
  for (const auto& object : dadiziBagObjects) {
    if (!object) continue;
    object->Init();
    object->gameObject()->SetActive(false);
  }
  // At most one drag on the toaster, and only in this phase: one left from
  // an earlier visit would take every touch before its flying item.
  _toasterDrag.Remove();
  if (toaster) _toasterDrag.Add(*toaster, this, kToasterDragPriority);
  double lastActive = Time::time();
  for (;;) {
    // The flag comes from the callback in PutToasterInBag. The drag is removed before the next
    // phase starts, as the toaster is no longer the player's to move.
    if (_isToasterInBag) {
      if (_bagScript) _bagScript->Shrink(0.5f);
      _toasterDrag.Remove();
      StartPhase("GamePhase4");
      co_await nextFrame();
      co_return;
    }
    // The && means the line is asked for only after seven quiet seconds, and the clock restarts
    // only if the narrator accepts it. With lastActive at 20, the first try comes just after 27;
    // if refused, it is tried again at each poll.
    if (Time::time() - lastActive > kEncouragementSeconds &&
        NarratorSays({.clips = {ID::LEVEL8_DIALOG_LADYBIRD_PUT_TOASTER_IN_BAG_ENCOURAGEMENT},
                      .bubble = TextID::LEVEL8_LADYBIRD_PUT_TOASTER_IN_BAG_ENCOURAGEMENT,
                      .priority = AudioDialogPriority::Low,
                      .interruptCurrent = true}))
      lastActive = Time::time();
    co_await wait(kPollSeconds);
  }
}

Routine Level8Manager::PutToasterInBag() {
  // Touches are cut before the swallow begins, so the player can't pull the toaster away while it
  // is moving into the bag. GamePhase2 subscribes them again for a new search.
  _toasterDrag.Unsubscribe();
  if (_toasterScript) _toasterScript->UnsubscribeTouches();
  // The flag is raised by the callback, not after the drop, so GamePhase3 holds the next phase
  // back until then. The lambda keeps a bare this, so the manager must outlive the swallow.
  co_await SwallowIntoBag(toaster, _bagScript, {}, [this] { _isToasterInBag = true; });
}

// ------------------------------------------------------ Dadizi's bag

Routine Level8Manager::GamePhase4() {
  // Setup first, then a wait for a press on Dadizi, then one bag press per thing, and finally the
  // invitation to go on. Starting it again begins with a full bag.
  _currentPhase = Phase::Phase4;
  BeginPhaseArrows();
  StartRoutine(ShowHelp(TextID::LEVEL8_LADYBIRD_SEE_WHAT_DADIZI_BRINGS));
  co_await wait(0.5f);

  StopRoutine("ShowCrowdTextBubbles");
  if (_stonesScript) _stonesScript->CleanupFlyingObjects(false);
  _toasterDrag.Remove();
  if (bag) bag->SetActive(false);
  if (toaster) toaster->SetActive(false);
  PlaceObject(dadizi, _dadiziPullingStuffOutPosition);
  if (_dadiziScript) {
    // Zeroed together with the local count below, so the first pull is slot 0, the necklace.
    _dadiziScript->numberOfPulledOutObjects = 0;
    _dadiziScript->PlayIdle();
    PlayCue(_dadiziScript->visualCue, true);
    PlayCue(_dadiziScript->visualCueSoft, false);
    // Here Dadizi is meant to be pressed, not carried about; EnableDragging in the earlier phases
    // turns this back on.
    if (auto* drag = _dadiziScript->recognizer()) drag->dragEnabled = false;
  }
  if (toasterBackground) toasterBackground->SetActive(false);
  if (_birdScript) _birdScript->SetFlipX(false);
  _canBirdSpeakWithNecklace = false;
  _didDadiziPullOutAllItems = false;
  RandomGenerator random = Random::NewGenerator();

  // The press that ends this wait gets no tap reply, because Level8DadiziWasPressed returns early
  // in this phase; the bag line below is the answer.
  co_await WaitForInputFromDadizi();
  static constexpr ID kBagLines[] = {
      ID::LEVEL8_DIALOG_DADIZI_BAG_PRESS_1, ID::LEVEL8_DIALOG_DADIZI_BAG_PRESS_2,
      ID::LEVEL8_DIALOG_DADIZI_BAG_PRESS_3, ID::LEVEL8_DIALOG_DADIZI_BAG_PRESS_4};
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(kBagLines[random.Next(0, 4)], 0.5f, nullptr, _dadiziScript.get(),
                      AudioDialogPriority::Medium, true);
  if (_dadiziScript) _dadiziScript->PlayPullOutBag();
  // The bag's cue appears only after the bag has had two seconds to come out.
  co_await wait(2);
  if (_dadiziScript) _dadiziScript->PlayBagVisualCue();

  int pulled = 0;
  while (pulled < Level8Dadizi::kThingsInTheBag) {
    // Cleared for every thing, so presses made while the previous one was being shown don't pull
    // out the next by themselves.
    _wasDadiziBagPressed = false;
    while (!_wasDadiziBagPressed) co_await wait(kPullPollSeconds);
    // Taken before the pull, since pulled is then overwritten with Dadizi's count. With pulled at
    // 2, this round is slot 2, the bowling ball, whatever the new count says.
    const int slot = pulled;
    if (_dadiziScript) {
      _dadiziScript->PullOutNextObject();
      pulled = _dadiziScript->numberOfPulledOutObjects;
    } else {
      ++pulled;
    }
    co_await wait(0.4f);
    if (slot == 0) {
      if (_dadiziScript) _dadiziScript->PlayNecklaceVisualCue();
      PlaySfx(ID::LEVEL8_SFX_NECKLACE_OUT_OF_BAG);
      co_await wait(2);
      // The bird may answer the necklace only after its two-second showing. The continue skips the
      // naming below, as slot 0 has neither a line nor a bag object.
      _canBirdSpeakWithNecklace = true;
      continue;
    }
    // A slot beyond the table reads the last entry instead of running past its end: slot 5 would
    // give index 3.
    const BagThing& thing = kBagThings[size_t(std::min(slot, kBagSlots - 1))];
    // Two clips make one sentence, the general opening and the thing's name, with no pause asked
    // for between them.
    NarratorSays({.clips = {ID::LEVEL8_DIALOG_LADYBIRD_DADIZI_PULLS_OUT, thing.line},
                  .pausesAfterClips = {0},
                  .bubble = thing.text,
                  .priority = AudioDialogPriority::Medium,
                  .callbackTarget = this,
                  .interruptCurrent = true});
    PlaySfx(ID::LEVEL8_SFX_OBJECT_OUT_OF_BAG);
    // Null for an empty slot or one beyond the array; the thing is then named but not shown, with
    // a single warning per scene.
    Level8DadiziBagObject* object =
        slot < kBagSlots ? dadiziBagObjects[size_t(slot)].get() : nullptr;
    if (!object && engine().OncePerScene("level8 missing bag thing"))
      Log::Warning("[Level8Manager] Dadizi's bag has no thing in slot " + std::to_string(slot) +
                   "; only its name is said.");
    if (object) {
      object->gameObject()->SetActive(true);
      object->PlayComingOut();
    }
    co_await wait(2);
    // Looked up again after the wait instead of trusting a pointer held across two seconds of
    // suspension.
    if ((object = slot < kBagSlots ? dadiziBagObjects[size_t(slot)].get() : nullptr)) {
      PlayCue(object->visualCue, true);
      // Touches open only now, so the thing can't be played with while it is still coming out.
      if (object->recognizer()) object->recognizer()->touchesEnabled = true;
    }
  }

  // From here a press on the ladybird brings the invitation to continue instead of the help panel.
  _didDadiziPullOutAllItems = true;
  if (_dadiziScript) _dadiziScript->StopBagVisualCue();
  if (navigationHandler) navigationHandler->isActivityComplete = true;
  // The hints come in steps: the arrow glows 4 seconds after the last thing is done, and the
  // spoken invitation follows 3 seconds later, at 7.
  co_await wait(4);
  if (navigationHandler) navigationHandler->GlowNextArrow();
  co_await wait(3);
  NarratorSays({.clips = {ID::COMMON_DIALOG_LADYBIRD_CONTINUE},
                .bubble = TextID::COMMON_LADYBIRD_CONTINUE,
                .interruptCurrent = true});
}

Routine Level8Manager::WaitForInputFromDadizi() {
  // Earlier presses set the flag too, in any phase, so it is cleared here; only a press made
  // during this wait counts.
  _wasDadiziPressed = false;
  while (!_wasDadiziPressed) co_await wait(1.0f / 30.0f);
  co_await nextFrame();
}

Routine Level8Manager::MakeBirdTalkToNecklace() {
  // Leaves before touching anything, so a second press on the necklace can't throw the bird back
  // to the start of its flight.
  if (_isBirdOnItsWayToNecklace || !bird) co_return;
  _isBirdOnItsWayToNecklace = true;
  const float outX = _birdScript ? _birdScript->outOfScreenX : 1450;
  // Any older movement is ended first, as it would fight the placement and the new flight.
  tween::Stop(bird.get());
  PlaceObject(bird, {outX, -600, 0});
  if (_birdScript) _birdScript->PlayIdle();
  tween::moveTo(bird.get(), {720, -600, 0}).time(1).ease(Ease::Linear).start();
  co_await wait(1);
  static constexpr ID kLines[] = {ID::LEVEL8_DIALOG_BIRD_HI, ID::LEVEL8_DIALOG_BIRD_CLICK_CLACK,
                                  ID::LEVEL8_DIALOG_BIRD_BOO};
  // Three lines in rotation; the counter moves on even when the dialog is refused, so the next
  // errand has another line.
  const ID line = kLines[_birdNecklaceLineCounter % 3];
  ++_birdNecklaceLineCounter;
  auto* audio = AudioManager::Instance();
  // If the line is accepted the bird stays for its length plus half a second; a 2-second clip
  // gives 2.5. If it is refused, or there is no audio, the bird flies on at once.
  if (audio &&
      audio->PlayDialog(line, 0.5f, nullptr, _birdScript.get(), AudioDialogPriority::Low, true))
    co_await wait(audio->GetDurationForClipID(line) + 0.5f);
  // Leaves on the side opposite to where it came in. The wait matches the flight time, so the mark
  // is cleared only when the bird is gone.
  tween::moveTo(bird.get(), {-outX, -600, 0}).time(3).ease(Ease::Linear).start();
  co_await wait(3);
  _isBirdOnItsWayToNecklace = false;
}

}  // namespace pb
