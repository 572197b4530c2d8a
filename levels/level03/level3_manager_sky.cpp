/*
 * Carries the scene from the reading room into the night sky and runs what happens there.
 * GoToLevel4 silences the room, brings Dadizi in and swaps the scenery while the screen is dimmed,
 * then starts Level4Game, which launches the flying objects and later invites the player on. An
 * object's isBusy flag is shared by the launch loop, the flight's end and the drag reports, and
 * decides whether it may be launched. Dadizi's taps and swipes start LetLalalaFly and
 * DadiziLooping once InitializeLevel4 has made the manager her delegate.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/input/camera_drag_recognizer.h"
#include "framework/scene/fader_script.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level03/level3_grandma_script.h"
#include "levels/level03/level3_lubka_script.h"
#include "levels/level03/level3_manager.h"
#include "levels/level04/level4_dadizi_script.h"
#include "levels/level04/level4_lalala_script.h"
#include "levels/level04/level4_random_object.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

using ID = AudioClipID;
constexpr float kLineVolume = 0.5f;
constexpr float kFlightSpeed = 250;
constexpr const char* kFinishedFlying = "RandomObjectFinishedFlying";

float ViewHalfWidth(const Engine& engine) {
  Camera* camera = Camera::main(engine);
  // Without a camera, a 4:3 view of the reference height is assumed, so flights still have a start
  // and an end.
  return camera ? camera->halfWidth() : Camera::kReferenceHalfHeight * 4 / 3;
}

Level4RandomObject* FlyingObjectOf(GameObject* object) {
  return object ? object->GetComponent<Level4RandomObject>() : nullptr;
}

}  // namespace

// ------------------------------------------------------------ transition

Routine Level3Manager::GoToLevel4() {
  _isTransitioning = true;
  if (visualCue) {
    visualCue->gameObject()->SetActive(false);
    visualCue->Stop();
  }
  if (navigationHandler) {
    navigationHandler->areArrowsActive = false;
    navigationHandler->StopNextArrowGlow();
    navigationHandler->DismissDialog();
  }
  // Game has to stop before anything else is said: left running, its remaining steps would change
  // the narrator's line and glow the arrow during the transition.
  StopRoutine("Game");
  StopRoutine("ScheduleLadybirdHelpIfInactive");
  StopRoutine("ShowLadybirdHelp");
  StopRoutine("ShowLubkaWow");
  if (grandmaScript) grandmaScript->HideBubble();
  StartRoutine("HideLubkaWow");
  _grandmaPress.Unsubscribe();
  if (lubkaScript) lubkaScript->isInteractable = false;
  // Refused, its end would never open Dadizi to touches: she opens now.
  if (!NarratorSays(ID::LEVEL3_DIALOG_LADYBIRD_ILLUSTRATIONS_GO_LIVE,
                   TextID::LEVEL3_LADYBIRD_ILLUSTRATIONS_GO_LIVE) &&
      _dadiziScript)
    _dadiziScript->touchesEnabled = true;
  co_await wait(1);

  // This 4-second dim starts at 1 second and is complete at 5, just when the waits below reach the
  // swap of room and sky. The whole routine takes 1 + 1 + 3 + 1 + 2 = 8 seconds.
  DimTo(1, 4);
  co_await wait(1);

  if (dadizi) {
    dadizi->SetActive(true);
    if (_dadiziScript) _dadiziScript->PlayIdle();
    GameObject* witch = dadizi.get();
    tween::scaleTo(witch, {1, 1, 1}).time(3).ease(Ease::Linear).start();
    // The amount is in turns: 910 degrees over 360 is about 2.53 turns, in the negative direction.
    tween::rotateBy(witch, {0, 0, -910.0f / 360.0f}).time(3).ease(Ease::Linear).start();
    tween::moveTo(witch, witch->transform().position() + Vector3{400, 0, 0})
        .time(3)
        .ease(Ease::Linear)
        .start();
  }
  co_await wait(3);

  SetActive(space, true);
  SetActive(decoration, false);
  SetActive(background, false);
  SetActive(lubka, false);
  SetActive(grandma, false);
  // Runs alongside the rest of this routine. Its first launch comes 2 seconds later, one second
  // before the arrows return.
  StartRoutine("Level4Game");
  if (Camera* camera = Camera::main(engine()))
    if (auto* drag = camera->gameObject()->GetComponent<CameraDragRecognizer>())
      engine().Destroy(drag);
  MoveCameraTo(0, 1);
  co_await wait(1);

  DimTo(0, 2);
  co_await wait(2);

  _isAtLevel4 = true;
  _isTransitioning = false;
  if (navigationHandler) {
    navigationHandler->areArrowsActive = true;
    // The sky is a new activity and starts unfinished; Level4Game marks it complete 15 seconds
    // after its own start, which is 12 seconds after this.
    navigationHandler->isActivityComplete = false;
  }
  co_await nextFrame();
}

// ------------------------------------------------------------- the sky

void Level3Manager::InitializeLevel4() {
  // The text stays invisible until LetLalalaFly fades it in.
  if (auto* text = lalala ? lalala->GetComponent<Level4LalalaScript>() : nullptr)
    text->SetOpacity(0);
  if (_dadiziScript) _dadiziScript->gesturesDelegate = this;
}

Routine Level3Manager::Level4Game() {
  InitializeLevel4();
  StartRoutine("LaunchRandomObjects");
  co_await wait(15);
  SetNarratorLine(ID::COMMON_DIALOG_LADYBIRD_CONTINUE, TextID::COMMON_LADYBIRD_CONTINUE);
  StartRoutine("ShowLadybirdHelp");
  if (navigationHandler) {
    navigationHandler->isActivityComplete = true;
    navigationHandler->GlowNextArrow();
  }
  co_await nextFrame();
}

// --------------------------------------------------------- flying objects

Routine Level3Manager::LaunchRandomObjects() {
  co_await wait(2);
  // The loop below indexes the list and divides by its size, so an empty list has to end the
  // routine here.
  if (randomObjects.empty()) {
    Log::Error("[LaunchRandomObjects] randomObjects is empty: nothing flies.");
    co_return;
  }
  for (;;) {
    GameObject* object = randomObjects[size_t(_nextRandomObjectIndex)].get();
    // A missing or still busy object misses its turn.
    if (Level4RandomObject* flying = FlyingObjectOf(object); flying && !flying->isBusy)
      LaunchRandomObject(object);
    // The turn moves on whether or not something was launched. With three objects the order is 0,
    // 1, 2, 0, and a busy one is asked again a full round later.
    _nextRandomObjectIndex = (_nextRandomObjectIndex + 1) % int(randomObjects.size());
    co_await wait(kLaunchIntervalSeconds);
  }
}

void Level3Manager::LaunchRandomObject(GameObject* randomObject) {
  Level4RandomObject* flying = FlyingObjectOf(randomObject);
  if (!flying) return;
  flying->isBusy = true;
  float z = randomObject->transform().position().z;
  // A fresh flight starts 400 units beyond the right edge at the object's original height, so a
  // height it was dragged to earlier is not kept.
  LaunchRandomObject(randomObject, {ViewHalfWidth(engine()) + 400, flying->originalY, z});
}

void Level3Manager::LaunchRandomObject(GameObject* randomObject, Vector3 startPosition) {
  Level4RandomObject* flying = FlyingObjectOf(randomObject);
  if (!flying) return;
  // Flying or held: it misses its turns until it has crossed.
  flying->isBusy = true;
  randomObject->transform().SetPosition(startPosition);
  // Speed is fixed, not time, so an object let go halfway keeps the usual pace. With a half width
  // of 1000, a full flight runs from 1400 to -1440, which is 2840 units or about 11.4 seconds.
  // That is longer than the launch interval, so flights can overlap.
  tween::moveTo(randomObject,
                {-440 - ViewHalfWidth(engine()), startPosition.y, startPosition.z})
      .speed(kFlightSpeed)
      .ease(Ease::Linear)
      .onComplete(gameObject(), kFinishedFlying, Value(randomObject))
      .start();
}

void Level3Manager::RandomObjectFinishedFlying(GameObject* randomObject) {
  if (Level4RandomObject* flying = FlyingObjectOf(randomObject)) flying->isBusy = false;
}

void Level3Manager::RandomObjectDraggingDidStart(Level4RandomObject& randomObject) {
  // Keeps the launch loop away while the object is held; the flag comes down when the resumed
  // flight has crossed.
  randomObject.isBusy = true;
  tween::Stop(randomObject.gameObject());
}

void Level3Manager::RandomObjectDraggingDidFinish(Level4RandomObject& randomObject) {
  GameObject* object = randomObject.gameObject();
  LaunchRandomObject(object, object->transform().position());
}

// ---------------------------------------------------------------- Dadizi

void Level3Manager::Level4DadiziWasPressed() {
  Log::Info("level 4 dadizi pressed");
  StartRoutine("LetLalalaFly");
}

void Level3Manager::Level4DadiziWasSwiped() { StartRoutine("DadiziLooping"); }

Routine Level3Manager::LetLalalaFly() {
  auto* audio = AudioManager::Instance();
  // A flag whose line is neither playing nor waiting was left by a line
  // that was dropped: it no longer counts.
  if (_isLalalaFlying && audio && audio->IsCurrentOrQueued(ID::LEVEL4_DIALOG_DADIZI_LALALA))
    co_return;
  if (!_dadiziScript) co_return;
  _isLalalaFlying = true;
  _dadiziScript->PlaySingOnce();
  // A refused line sends no end report, so the flag is lowered here. The text still flies without
  // the sound.
  if (!audio || !audio->PlayDialog(ID::LEVEL4_DIALOG_DADIZI_LALALA, kLineVolume, this,
                                   _dadiziScript.get(), AudioDialogPriority::Medium, false))
    _isLalalaFlying = false;
  if (!lalala) co_return;
  GameObject* text = lalala.get();
  text->transform().SetPosition(dadizi->transform().position() + _dadiziScript->lalalaOffset());
  auto* fader = text->GetComponent<FaderScript>();
  if (fader) fader->FadeTo(1, 0.1f);
  // The full 500 units would take 2 seconds, but the text has faded out after 1.5 and is stopped
  // at 1.55, after about 388 units.
  tween::moveBy(text, {-500, 0, 0}).speed(250).ease(Ease::Linear).start();
  co_await wait(1);
  if (fader) fader->FadeTo(0, 0.5f);
  co_await wait(0.55f);
  tween::Stop(text);
}

Routine Level3Manager::DadiziLooping() {
  if (_isDadiziLooping || !dadizi || !_dadiziScript) co_return;
  _isDadiziLooping = true;
  // Taken now: a swipe during the loop must not move where she comes back to.
  const Vector3 home = _dadiziScript->positionBeforeSwipe;
  GameObject* witch = dadizi.get();
  // World space keeps the rise straight up while she turns. Rising and returning take 0.75 seconds
  // each, which matches the 1.5 seconds of the single full turn.
  tween::moveBy(witch, {0, 200, 0}).world().time(0.75f).ease(Ease::OutQuad).start();
  tween::rotateBy(witch, {0, 0, 1}).time(1.5f).start();
  co_await wait(0.75f);
  tween::moveTo(witch, home).time(0.75f).ease(Ease::InOutQuad).start();
  co_await wait(0.75f);
  // Until this point further swipes are ignored, so two loops cannot move her at once.
  _isDadiziLooping = false;
}

}  // namespace pb
