/*
 * Runs the square's script on timers and answers what the actors report. OnSceneStart makes this
 * object the delegate of Dadizi, the bird and the fireworks; from then on taps come back as dialog
 * lines, flicks as animations, and drawing as a flag that GamePhase1 reads before its reminder.
 * The timed script and the actors' reactions run side by side.
 */
#include "levels/level12/level12_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level12/level12_bird.h"
#include "levels/level12/level12_dadizi.h"
#include "levels/level12/level12_fireworks.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;

constexpr A kDadiziLines[] = {A::LEVEL12_DIALOG_DADIZI_1, A::LEVEL12_DIALOG_DADIZI_2,
                              A::LEVEL12_DIALOG_DADIZI_3};
constexpr A kBirdLines[] = {A::LEVEL12_DIALOG_BIRD_1, A::LEVEL12_DIALOG_BIRD_2};

constexpr float kLoopRise = 200;
constexpr float kLoopHalfSeconds = 0.75f;
// Equal to the rise and the fall together, 0.75 + 0.75 seconds, so the bird lands as its turn
// ends.
constexpr float kLoopTurnSeconds = 1.5f;

// Low priority ranks under the narrator's Medium. The actor goes along as animation target, so its
// talk animation and bubble follow the clip.
void PlayActorLine(AudioClipID clip, IAudioAnimationTarget* actor) {
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(clip, Level12Manager::kActorLineVolume, nullptr, actor,
                      AudioDialogPriority::Low, true);
}

void PlayCue(Level12TouchActor* actor) {
  if (actor && actor->visualCue) actor->visualCue->Play();
}

}  // namespace

// StartRoutine and the arrow overrides use these names, so a renamed routine must change in both
// places.
void Level12Manager::Describe(ClassBuilder<Level12Manager>& c) {
  c.routine("GamePhase1", &Level12Manager::GamePhase1)
      .routine("PlayFireworksSfx", &Level12Manager::PlayFireworksSfx)
      .routine("BirdLooping", &Level12Manager::BirdLooping)
      .routine("GoToLevel11", &Level12Manager::GoToLevel11)
      .routine("GoToLevel13", &Level12Manager::GoToLevel13);
}

Level12Manager::Level12Manager() { gameLogicRoutines = {"GamePhase1", "PlayFireworksSfx"}; }

void Level12Manager::OnSceneStart() {
  if (dadizi) _dadiziScript = dadizi->GetComponent<Level12Dadizi>();
  if (bird) _birdScript = bird->GetComponent<Level12Bird>();
  if (_dadiziScript) _dadiziScript->eventsDelegate = this;
  if (_birdScript) _birdScript->eventsDelegate = this;
  if (fireworksScript) fireworksScript->eventsDelegate = this;
}

// -------------------------------------------------------------------- play

Routine Level12Manager::GamePhase1() {
  // With an introduction of 4 seconds the cues play at 4.8, the activity counts as complete at
  // 5.1, the reminder comes at 12.1 and the invitation at 27.1.
  co_await wait(0.5f);
  StartRoutine("PlayFireworksSfx");
  NarratorSays({.clips = {A::LEVEL12_DIALOG_LADYBIRD_INTRO},
                .bubble = T::LEVEL12_LADYBIRD_INTRO,
                .priority = AudioDialogPriority::Medium});
  auto* audio = AudioManager::Instance();
  // Without an audio manager the clip counts as 0 seconds and the script moves on after 0.3.
  co_await wait((audio ? audio->GetDurationForClipID(A::LEVEL12_DIALOG_LADYBIRD_INTRO) : 0) + 0.3f);
  PlayCue(_dadiziScript.get());
  PlayCue(_birdScript.get());
  co_await wait(0.3f);
  // From now on the next arrow leads on without its question.
  if (navigationHandler) navigationHandler->isActivityComplete = true;
  co_await wait(7);
  // Read once, here: drawing at any moment before this, even during the introduction, drops the
  // reminder.
  if (!_didUserDrawWithFireworks) {
    NarratorSays({.clips = {A::LEVEL12_DIALOG_LADYBIRD_DRAW_FIREWORKS},
                  .bubble = T::LEVEL12_LADYBIRD_DRAW_FIREWORKS,
                  .priority = AudioDialogPriority::Medium,
                  .interruptCurrent = true});
  }
  co_await wait(15);
  if (navigationHandler) navigationHandler->GlowNextArrow();
  NarratorSays({.clips = {A::COMMON_DIALOG_LADYBIRD_CONTINUE},
                .bubble = T::COMMON_LADYBIRD_CONTINUE,
                .priority = AudioDialogPriority::Medium,
                .interruptCurrent = true});
}

Routine Level12Manager::PlayFireworksSfx() {
  for (;;) {
    const A clip = Random::value() < 0.5f ? A::LEVEL12_SFX_FIREWORKS_1 : A::LEVEL12_SFX_FIREWORKS_2;
    if (auto* audio = AudioManager::Instance())
      audio->PlaySoundEffect(clip, kFireworksSfxVolume, false);
    co_await wait(Random::Range(3.0f, 5.0f));
  }
}

// ------------------------------------------------------------------ actors

void Level12Manager::Level12DadiziWasPressed() {
  if (!_dadiziScript) return;
  _dadiziScript->PlayPressed();
  // A line refused under the narrator's still moves the counter on.
  PlayActorLine(kDadiziLines[_dadiziDialogCounter++ % 3], _dadiziScript.get());
}

void Level12Manager::Level12DadiziWasSwiped() {
  if (_dadiziScript) _dadiziScript->PlaySwiped();
}

void Level12Manager::Level12BirdWasPressed() {
  // The bird plays its chirp itself in OnPress, so only the line is chosen here: counts 0, 1, 2
  // give the first, the second and the first again.
  if (_birdScript) PlayActorLine(kBirdLines[_birdDialogCounter++ % 2], _birdScript.get());
}

void Level12Manager::Level12BirdWasSwiped() { StartRoutine("BirdLooping"); }

Routine Level12Manager::BirdLooping() {
  // A flick during a loop starts no second one; the running loop still brings the bird back.
  if (_isBirdLooping || !_birdScript) co_return;
  _isBirdLooping = true;
  GameObject* b = _birdScript->gameObject();
  // Taken now: a second flick during the loop would give a point in the air.
  const Vector3 back = _birdScript->positionBeforeSwipe;
  // The rise counts from where the finger let go, but the return goes to where the drag began:
  // picked up at height 100 and released at 260, the bird climbs to 460 and comes down to 100.
  tween::moveAdd(b, {0, kLoopRise, 0}).time(kLoopHalfSeconds).ease(Ease::OutQuad).start();
  tween::rotateBy(b, {0, 0, 1}).time(kLoopTurnSeconds).start();
  co_await wait(kLoopHalfSeconds);
  tween::moveTo(b, back).time(kLoopHalfSeconds).ease(Ease::InOutQuad).start();
  co_await wait(kLoopHalfSeconds);
  _isBirdLooping = false;
}

// ------------------------------------------------------------------- exits

Routine Level12Manager::GoToLevel11() { return Leave(SceneExit::ToScene("Level11")); }

Routine Level12Manager::GoToLevel13() { return Leave(SceneExit::ToLevel(LevelID::Level13)); }

}  // namespace pb
