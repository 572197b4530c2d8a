/*
 * Sets the scene up, runs the reading as a timed script and handles the arrows and the way out.
 * Start finds the actors' scripts, then starts Game, which polls flags that the callbacks set:
 * PressWasRecognized raises _grandmaWasPressed, and AudioPlaybackDidFinish raises
 * _grandmaReadStory when the story ends. Narrator lines take two steps, SetNarratorLine to choose
 * and ShowLadybirdHelp to speak. The arrow handlers start either the change to the night sky or
 * Leave, which whitens the screen and loads another scene.
 */
#include "levels/level03/level3_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/scene/camera_manager.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/camera_hint.h"
#include "levels/level03/level3_grandma_script.h"
#include "levels/level03/level3_lubka_script.h"
#include "levels/level04/level4_dadizi_script.h"
#include "levels/level04/level4_random_object.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using ID = AudioClipID;
constexpr float kLineVolume = 0.5f;
constexpr float kPoll = 1.0f / 15.0f;

constexpr float kHintCameraOffset = 1000;

float CameraMinX() {
  auto* cm = CameraManager::Instance();
  return cm ? cm->minX : 0;
}

}  // namespace

void Level3Manager::Describe(ClassBuilder<Level3Manager>& c) {
  // Routines and tween callbacks are started by these names, so a name here must match the string
  // used in StartRoutine, StopRoutine or onUpdate. LaunchRandomObject has two overloads, and the
  // cast picks the one that takes just the object.
  c.routine("Game", &Level3Manager::Game)
      .routine("ScheduleLadybirdHelpIfInactive", &Level3Manager::ScheduleLadybirdHelpIfInactive)
      .routine("ShowLadybirdHelp", &Level3Manager::ShowLadybirdHelp)
      .routine("ShowLubkaWow", &Level3Manager::ShowLubkaWow)
      .routine("HideLubkaWow", &Level3Manager::HideLubkaWow)
      .routine("GoToLevel4", &Level3Manager::GoToLevel4)
      .routine("GoToLevel5", &Level3Manager::GoToLevel5)
      .routine("GoToPreviousLevel", &Level3Manager::GoToPreviousLevel)
      .routine("Level4Game", &Level3Manager::Level4Game)
      .routine("LaunchRandomObjects", &Level3Manager::LaunchRandomObjects)
      .routine("LetLalalaFly", &Level3Manager::LetLalalaFly)
      .routine("DadiziLooping", &Level3Manager::DadiziLooping)
      .method("NextLevelButtonWasTapped", &Level3Manager::NextLevelButtonWasTapped)
      .method("PrevLevelButtonWasTapped", &Level3Manager::PrevLevelButtonWasTapped)
      .method("UpdateCameraPosition", &Level3Manager::UpdateCameraPosition)
      .method("InitializeLevel4", &Level3Manager::InitializeLevel4)
      .method("LaunchRandomObject",
              static_cast<void (Level3Manager::*)(GameObject*)>(&Level3Manager::LaunchRandomObject))
      .method("RandomObjectFinishedFlying", &Level3Manager::RandomObjectFinishedFlying)
      .method("MakeNextLevelButtonGlow", &Level3Manager::MakeNextLevelButtonGlow)
      .method("UpdateNextLevelButtonScaleTo", &Level3Manager::UpdateNextLevelButtonScaleTo);
}

// ---------------------------------------------------------------- set-up

void Level3Manager::Start() {
  if (auto* audio = AudioManager::Instance()) audio->LoadClips(clipList, false);
  // Full white first, then the fade in, so the set-up below begins behind a covered screen.
  ForceFade(1);
  FadeIn(1.2f);
  ForceDim(0);

  if (grandma) grandmaScript = grandma->GetComponent<Level3GrandmaScript>();
  if (auto* press = grandma ? grandma->GetComponent<PressGestureRecognizer>() : nullptr) {
    // Taps on her reach PressWasRecognized through this subscription, which takes over the enabled
    // state set on her own recognizer.
    _grandmaPress.Attach(*grandma, this, kGrandmaTouchPriority, press->touchesEnabled);
  } else {
    Log::Error("[Level3Manager] the grandmother has no press recognizer: she cannot be tapped.");
  }

  if (Camera* camera = Camera::main(engine())) {
    Vector3 p = camera->transform().position();
    // The view starts at the camera's left limit, with height and depth kept as placed in the
    // scene.
    camera->transform().SetPosition({CameraMinX(), p.y, p.z});
  }

  // Woken now so that the sky's pieces are made before they are shown.
  SetActive(space, true);
  SetActive(space, false);

  if (ladybird) ladybirdScript = ladybird->GetComponent<Level3LadybirdScript>();
  if (lubka) lubkaScript = lubka->GetComponent<Level3LubkaScript>();
  if (dadizi) _dadiziScript = dadizi->GetComponent<Level4DadiziScript>();
  // Drags on these objects are reported here, so the manager can stop a flight and resume it.
  // Empty entries and objects without the component are passed over.
  for (const auto& object : randomObjects)
    if (auto* flying = object ? object->GetComponent<Level4RandomObject>() : nullptr)
      flying->eventsDelegate = this;

  // Started last, because the routine uses the script references gathered above.
  StartRoutine("Game");
}

void Level3Manager::OnEnable() { _grandmaPress.Subscribe(); }
void Level3Manager::OnDisable() { _grandmaPress.Unsubscribe(); }

// --------------------------------------------------------------- helpers

void Level3Manager::SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Level3Manager::SetNarratorLine(AudioClipID clipID, TextID textID) {
  // The subtitle changes at once, but the sound waits for ShowLadybirdHelp. That routine reads the
  // pair when it runs, so it speaks the latest line chosen.
  _ladybirdCurrentClipID = clipID;
  _ladybirdCurrentTextID = textID;
  if (ladybirdScript) ladybirdScript->SetText(textID);
}

bool Level3Manager::NarratorSays(AudioClipID clipID, TextID textID) {
  // The manager is the callback target, so the end of each narrator line comes back to
  // AudioPlaybackDidFinish; clips without a case there are ignored.
  return PlayNarratorLine(ladybirdScript.get(), {.clips = {clipID},
                                                 .bubble = textID,
                                                 .priority = AudioDialogPriority::Medium,
                                                 .callbackTarget = this,
                                                 .interruptCurrent = true,
                                                 .volume = kLineVolume});
}

void Level3Manager::MoveCameraTo(float x, float duration) {
  Camera* camera = Camera::main(engine());
  if (!camera) return;
  Vector3 from = camera->transform().position();
  // The tween changes a value, not the camera itself, and UpdateCameraPosition applies it. Start
  // and end share y and z, so the camera slides sideways only.
  tween::valueTo(gameObject(), from, {x, from.y, from.z})
      .time(duration)
      .onUpdate("UpdateCameraPosition")
      .start();
}

void Level3Manager::UpdateCameraPosition(Vector3 position) {
  if (Camera* camera = Camera::main(engine())) camera->transform().SetPosition(position);
}

void Level3Manager::MakeNextLevelButtonGlow() {
  if (!nextLevelButton) return;
  // The tween belongs to the button while its updates go to this object. That is why
  // NextLevelButtonWasTapped can end the glow by stopping the button's tweens. It has no end of
  // its own, since it swings between scale 1 and 2.
  tween::valueTo(nextLevelButton.get(), Vector3{1, 1, 1}, Vector3{2, 2, 1})
      .time(0.4f)
      .loop(LoopType::PingPong)
      .onUpdate(gameObject(), "UpdateNextLevelButtonScaleTo")
      .start();
}

void Level3Manager::UpdateNextLevelButtonScaleTo(Vector3 scale) {
  if (nextLevelButton) nextLevelButton->transform().SetLocalScale(scale);
}

// ------------------------------------------------------------- the reading

Routine Level3Manager::Game() {
  if (visualCue) visualCue->Play();
  // Chosen before the reminder routine starts, which would otherwise have no line to repeat.
  SetNarratorLine(ID::LEVEL3_DIALOG_LADYBIRD_PRESS_GRANDMA, TextID::LEVEL3_LADYBIRD_TAP_GRANDMA);
  StartRoutine("ScheduleLadybirdHelpIfInactive");
  _grandmaWasPressed = false;

  while (!_grandmaWasPressed) co_await wait(kPoll);
  if (visualCue) visualCue->Stop();
  MoveCameraTo(CameraMinX(), 0.5f);
  // The tap has come, so neither a pending reminder nor the loop that makes them may talk over the
  // story.
  StopRoutine("ScheduleLadybirdHelpIfInactive");
  StopRoutine("ShowLadybirdHelp");
  co_await wait(0.1f);

  while (!_grandmaReadStory) co_await wait(kPoll);
  co_await wait(0.3f);

  StartRoutine("ShowLubkaWow");
  // From here the activity counts as done, although the hints go on. Counted from this step, the
  // tickle hint comes at 6 seconds, the room hint at 12 and the invitation to continue at 19.
  if (navigationHandler) navigationHandler->isActivityComplete = true;
  co_await wait(6);

  SetNarratorLine(ID::LEVEL3_DIALOG_LADYBIRD_TICKLE_LUBKA, TextID::LEVEL3_LADYBIRD_TICKLE_LUBKA_FEET);
  StartRoutine("ShowLadybirdHelp");
  co_await wait(6);

  SetNarratorLine(ID::LEVEL3_DIALOG_LADYBIRD_EXPLORE_ROOM, TextID::LEVEL3_LADYBIRD_TAP_OBJECTS);
  StartRoutine("ShowLadybirdHelp");
  if (Camera* camera = Camera::main(engine())) ShowCameraHint(*camera->gameObject(), kHintCameraOffset);
  co_await wait(7);

  SetNarratorLine(ID::COMMON_DIALOG_LADYBIRD_CONTINUE, TextID::COMMON_LADYBIRD_CONTINUE);
  StartRoutine("ShowLadybirdHelp");
  if (navigationHandler) navigationHandler->GlowNextArrow();
  co_await nextFrame();
}

Routine Level3Manager::ScheduleLadybirdHelpIfInactive() {
  // The clock starts now, so the first reminder comes after a little more than 10 seconds, not at
  // once. Each reminder restarts it.
  touchGrandmaLastReminderTime = Time::time();
  while (!_isAtLevel4 && !_isTransitioning && !_grandmaWasPressed) {
    if (Time::time() - touchGrandmaLastReminderTime > kReminderSeconds) {
      touchGrandmaLastReminderTime = Time::time();
      StartRoutine("ShowLadybirdHelp");
    }
    co_await wait(1.0f / 30.0f);
  }
}

Routine Level3Manager::ShowLadybirdHelp() {
  NarratorSays(_ladybirdCurrentClipID, _ladybirdCurrentTextID);
  co_return;
}

Routine Level3Manager::ShowLubkaWow() {
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(ID::LEVEL3_DIALOG_LUBKA_WOW, kLineVolume, nullptr, lubkaScript.get(),
                      AudioDialogPriority::Low, true);
  co_return;
}

Routine Level3Manager::HideLubkaWow() {
  if (lubkaScript) {
    // Done by hand here, since it does not wait for her line to end and StopTalkAnimation to tidy
    // up.
    lubkaScript->HideBubble();
    lubkaScript->PlayIdle();
  }
  co_return;
}

void Level3Manager::PressWasRecognized(PressGestureRecognizer&, GameObject& target) {
  if (&target != grandma.get()) return;
  // Once the story has been read, a tap brings one of her asides; the story does not start twice.
  if (_grandmaReadStory) {
    if (grandmaScript) grandmaScript->PlayRandomDialog();
    return;
  }
  // Taps during the story are ignored, because the flag stays up after the story was accepted.
  if (_grandmaWasPressed) return;
  auto* audio = AudioManager::Instance();
  if (!audio) return;
  if (visualCue) visualCue->Stop();
  _grandmaWasPressed = true;
  // Clears the way for the story, for instance when a reminder is still being spoken.
  audio->StopCurrentDialog();
  // Refused, the story would never end: she waits for another tap.
  if (!audio->PlayDialog(ID::LEVEL3_DIALOG_GRANDMA_STORY, kLineVolume, this, grandmaScript.get(),
                         AudioDialogPriority::Medium, false)) {
    // Lowering the flag puts the scene back to waiting: Game goes on polling and the next tap
    // tries the story again.
    _grandmaWasPressed = false;
    if (visualCue) visualCue->Play();
  }
}

void Level3Manager::AudioPlaybackDidFinish(AudioClipID clipID) {
  switch (clipID) {
    case ID::LEVEL3_DIALOG_LADYBIRD_ILLUSTRATIONS_GO_LIVE:
      if (_dadiziScript) _dadiziScript->touchesEnabled = true;
      break;
    case ID::LEVEL4_DIALOG_DADIZI_LALALA:
      _isLalalaFlying = false;
      break;
    case ID::LEVEL3_DIALOG_GRANDMA_STORY:
      // Game waits for this flag, and it also switches the grandmother's taps over to asides.
      // Lubka answers touches from the same moment.
      _grandmaReadStory = true;
      if (lubkaScript) lubkaScript->isInteractable = true;
      break;
    default:
      break;
  }
}

// ------------------------------------------------------- arrows, leaving

void Level3Manager::NextLevelButtonWasTapped() {
  Log::Info("Go to next level.");
  if (_leaving) return;
  if (nextLevelButton) {
    // The glow can be stopped at any size between 1 and 2, so the scale is put back by hand.
    tween::Stop(nextLevelButton.get());
    nextLevelButton->transform().SetLocalScale({1, 1, 1});
  }
  if (_isAtLevel4) {
    StartRoutine("GoToLevel5");
  } else if (!_goingToNextLevel4) {
    // Nothing in this class lowers this flag, so the change to the sky starts once per scene;
    // further taps before _isAtLevel4 is set do nothing.
    _goingToNextLevel4 = true;
    StartRoutine("GoToLevel4");
  }
}

void Level3Manager::PrevLevelButtonWasTapped() {
  Log::Info("Go to prev level.");
  if (_leaving) return;
  StartRoutine("GoToPreviousLevel");
}

Routine Level3Manager::GoToLevel5() { co_await Leave(SceneExit::ToScene("Level5")); }

// From the sky the scene starts again with the reading.
Routine Level3Manager::GoToPreviousLevel() {
  co_await Leave(SceneExit::ToScene(_isAtLevel4 ? "Level3" : "Level2"));
}

Routine Level3Manager::Leave(SceneExit exit) {
  // Checked first: a fade to white with nothing to load would leave a dead
  // white screen.
  if (!exit.CanLoad()) {
    Log::Error("[Leave] " + exit.WhyNot() + "; staying in this scene.");
    // _leaving is still false on this path, so the arrows work and another tap can try again.
    if (navigationHandler) navigationHandler->areArrowsActive = true;
    co_return;
  }
  // One leave only: the arrows stay on screen while it whitens.
  _leaving = true;
  // Also ends the reminder loop, which checks this flag on each pass.
  _isTransitioning = true;
  if (navigationHandler) navigationHandler->areArrowsActive = false;
  FadeTo(1, kLeaveSeconds);
  if (auto* audio = AudioManager::Instance()) audio->StopBackgroundMusic(kLeaveSeconds);
  co_await wait(kLeaveSeconds);
  // The fade is stopped and set to full white, then one frame passes, so the load begins from a
  // white screen even if the fade had not quite arrived.
  StopFade();
  ForceFade(1);
  co_await nextFrame();
  exit.Load(engine());
}

}  // namespace pb
