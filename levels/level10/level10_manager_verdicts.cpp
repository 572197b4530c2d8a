// The search in the sky: verdicts, special actions and lens flights.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "levels/level10/level10_butterfly.h"
#include "levels/level10/level10_glasses.h"
#include "levels/level10/level10_manager.h"
#include "levels/level10/level10_sky_object.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

using A = AudioClipID;

constexpr float kLensTurnSeconds = 1;
constexpr float kLensFadeSeconds = 0.1f;

}  // namespace

// A tap reaches this with the object already locked by OnPress, so each branch has to lead to an
// Unlock. An object without a lens gets its wrong line, and a first find gets the correct line
// plus a flight. A later tap on a found one goes straight to its action with no verdict.
void Level10Manager::Level10SkyObjectWasPressed(Level10SkyObject& sender) {
  if (_currentPhase == Level10Phase::Phase2) {
    // Its own reaction played; the search is over.
    sender.Unlock();
    return;
  }
  if (!sender.containsLens) {
    EndRunningActions();
    PlayVerdict(sender, sender.wrongLineClipID);
  } else if (!sender.lensFound) {
    EndRunningActions();
    // Set before the verdict plays, so the next tap takes the action branch and no second lens
    // flies from this object.
    sender.lensFound = true;
    PlayVerdict(sender, A::LEVEL10_DIALOG_BUTTERFLY_CORRECT);
    MakeLensFlyFromSkyObjectToGlasses(sender);
  } else {
    StartAction(sender);
  }
}

void Level10Manager::PlayVerdict(Level10SkyObject& sender, AudioClipID line) {
  auto* audio = AudioManager::Instance();
  // Ends the verdict still playing: its object is unlocked or performs.
  if (audio) audio->StopCurrentDialog();
  if (line == AudioClipID::NONE || !audio ||
      !audio->PlayDialog(line, kVerdictVolume, this, _butterflyScript.get(),
                         AudioDialogPriority::Medium, false)) {
    // No line will end: the object must not wait for one.
    if (line == AudioClipID::NONE)
      Log::Error("[Level10Manager] \"" + sender.gameObject()->name + "\" has no verdict line.");
    if (sender.containsLens)
      StartAction(sender);
    else
      sender.Unlock();
    return;
  }
  // Recorded only once the old dialog is stopped and the new line accepted. A finish callback for
  // the old clip therefore still meets the old object.
  _currentlyActiveObject = &sender;
  _currentlyActiveObjectClipID = line;
  sender.Lock();
}

void Level10Manager::AudioPlaybackDidFinish(AudioClipID clipID) {
  // Ends of other lines are ignored; only the pending verdict's clip may release its object.
  if (clipID != _currentlyActiveObjectClipID) return;
  Ref<Level10SkyObject> finished = _currentlyActiveObject;
  // Cleared before the object acts, so whatever StartAction sets off finds no verdict pending.
  _currentlyActiveObject = nullptr;
  _currentlyActiveObjectClipID = AudioClipID::NONE;
  if (!finished) return;
  if (finished->containsLens)
    StartAction(*finished);
  else
    finished->Unlock();
}

bool Level10Manager::IsActionRunning(const Level10SkyObject& o) const {
  return std::any_of(_runningActions.begin(), _runningActions.end(),
                     [&](const auto& r) { return r.get() == &o; });
}

// Recorded before it is asked: an action that ends at once (its line
// refused) then leaves no record behind, and its object free.
void Level10Manager::StartAction(Level10SkyObject& o) {
  o.Lock();
  if (!IsActionRunning(o)) _runningActions.emplace_back(&o);
  // False means the object has no press handler and no end will be reported, so the action is
  // closed here.
  if (o.PlaySpecialActivityAfterFoundLens()) return;
  Level10SkyObjectSpecialActionEnded(o);
}

void Level10Manager::EndRunningActions() {
  std::vector<Ref<Level10SkyObject>> running;
  // The member list is emptied first, so an end reported during the loop cannot change the list
  // being walked.
  running.swap(_runningActions);
  for (auto& o : running) {
    if (!o) continue;
    o->Unlock();
    o->StopSpecialActivity();
  }
}

void Level10Manager::Level10SkyObjectSpecialActionEnded(Level10SkyObject& sender) {
  sender.Unlock();
  std::erase_if(_runningActions, [&](const auto& r) { return !r || r.get() == &sender; });
}

// ----------------------------------------------------------- lens flights

void Level10Manager::MakeLensFlyFromSkyObjectToGlasses(Level10SkyObject& so) {
  MakeLensFlyToGlasses(so.LensWorldPosition(), so.lensEulerAngles, so.lensScaleFactor);
}

// Takes the front lens, places it at the given pose and sends it to its slot. The found count does
// not change here; it rises in LensFinishedMovingToGlasses.
void Level10Manager::MakeLensFlyToGlasses(Vector3 pos, Vector3 eulerAngles, Vector3 scale) {
  // Destroyed lenses are dropped first, so front() below gives a live one.
  std::erase_if(_lenses, [](const auto& l) { return !l; });
  if (_lenses.empty()) {
    Log::Error("[MakeLensFlyToGlasses] no lens object left; the flight is skipped.");
    return;
  }
  GameObject* lens = _lenses.front().get();
  _lenses.erase(_lenses.begin());
  lens->transform().SetPosition(pos);
  lens->transform().SetEulerAngles(eulerAngles);
  lens->transform().SetLocalScale(scale);
  lens->SetActive(true);
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(_lensSfxCounter % 2 == 0 ? A::LEVEL10_SFX_LENS_1 : A::LEVEL10_SFX_LENS_2,
                           kLensSfxVolume, false);
  // Alternates the two sounds: 0 plays LENS_1, 1 plays LENS_2, 2 plays LENS_1 again.
  ++_lensSfxCounter;
  const int n = Level10Glasses::Slot(_numberOfLensesFoundInPhase1);
  // Marks a flight begun before phase 2 set the count, so that its landing can be told from later
  // ones.
  if (!_lensCountSetByPhase2) _phase1LensesInFlight.emplace_back(lens);
  // Without glasses the lens flies to where it already is, so the landing callback still runs and
  // the lens is counted.
  const Vector3 target = _glassesScript ? _glassesScript->LensWorldPosition(n) : pos;
  tween::moveTo(lens, target)
      .time(kLensFlightSeconds)
      .ease(Ease::Linear)
      .onComplete(gameObject(), "LensFinishedMovingToGlasses", lens)
      .start();
  if (!_glassesScript) return;
  tween::rotateTo(lens, _glassesScript->lensesEulerAngles[size_t(n)])
      .time(kLensTurnSeconds)
      .ease(Ease::Linear)
      .start();
  tween::scaleTo(lens, _glassesScript->lensesScaleFactors[size_t(n)])
      .time(kLensTurnSeconds)
      .ease(Ease::Linear)
      .start();
}

void Level10Manager::LensFinishedMovingToGlasses(GameObject* lens) {
  if (!lens) return;
  tween::fadeTo(lens, 0).time(kLensFadeSeconds).ease(Ease::Linear).start();
  const auto flying = std::find_if(_phase1LensesInFlight.begin(), _phase1LensesInFlight.end(),
                                   [&](const auto& l) { return l.get() == lens; });
  const bool fromTheSky = flying != _phase1LensesInFlight.end();
  // Erased before the early return below, so a landed lens never stays listed as flying.
  if (fromTheSky) _phase1LensesInFlight.erase(flying);
  // Phase 2 already shows five: a lens from the sky landing now adds none.
  if (fromTheSky && _lensCountSetByPhase2) return;
  // A landing at a count of 2 makes it 3; at kSlots the count stays there.
  _numberOfLensesFoundInPhase1 = std::min(_numberOfLensesFoundInPhase1 + 1, Level10Glasses::kSlots);
  if (_glassesScript) _glassesScript->SetNumberOfLensesFound(_numberOfLensesFoundInPhase1);
}

}  // namespace pb
