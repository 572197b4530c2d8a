/*
 * Launches rockets at a fixed beat, sends them along straight tweens and destroys them on arrival,
 * while a drag handler moves sparkles under the finger. A step counter picks the section of the
 * fan, and a random angle inside it gives both the rocket's turn and its target. Awake has to set
 * the section width and the generator before Start begins the launches.
 */
#include "levels/level12/level12_fireworks.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

constexpr float kDrawingSfxVolume = 0.5f;
constexpr float kDrawingSfxSeconds = 2;
constexpr float kDegreesToRadians = 3.14159265358979f / 180;

}  // namespace

void Level12Fireworks::Describe(ClassBuilder<Level12Fireworks>& c) {
  c.routine("RunFireworks", &Level12Fireworks::RunFireworks)
      .routine("PlayDrawingSfx", &Level12Fireworks::PlayDrawingSfx)
      .method("FireworkEndedTravelling", &Level12Fireworks::FireworkEndedTravelling);
}

void Level12Fireworks::Awake() {
  // With the default limits, (85 - -85) / 5 gives sections 34 degrees wide. The width is computed
  // once, so later changes to the limits don't alter it.
  _sectionDeviationRange = (_maxAngleDeviation - _minAngleDeviation) / kSections;
  _rng = Random::NewGenerator();
  _dragGR.Take(*this, kTouchPriority)->shouldMoveObject = false;
}

void Level12Fireworks::OnEnable() { _dragGR.Subscribe(); }

void Level12Fireworks::OnDisable() { _dragGR.Unsubscribe(); }

void Level12Fireworks::Start() { StartRoutine("RunFireworks"); }

// ------------------------------------------------------------------ rockets

std::pair<float, float> Level12Fireworks::SectionRange(int step) const {
  // Step 0 takes section 2, from -17 to 17 degrees; step 1 takes section 4, from 51 to 85; step 5
  // starts over. The step must not be negative, as it becomes an array index.
  const int section = kOrderOfLaunchSections[size_t(step % kSections)];
  const float from = _minAngleDeviation + _sectionDeviationRange * float(section);
  return {from, from + _sectionDeviationRange};
}

Vector3 Level12Fireworks::TargetFor(float angleDegrees) const {
  const float a = angleDegrees * kDegreesToRadians;
  // Positive angles lean left: with the default start and distance, 0 degrees ends at (0, 2400)
  // and 90 at (-2500, -100).
  return _startPosition + Vector3{-std::sin(a), std::cos(a), 0} * _distanceToTravel;
}

Routine Level12Fireworks::RunFireworks() {
  for (;;) {
    Launch();
    co_await wait(_fireworksLaunchInterval);
  }
}

void Level12Fireworks::Launch() {
  // The templates index the table of leaning angles: no more than five.
  const int templates = std::min(int(fireworksTemplates.size()), kSections);
  if (templates == 0) {
    // Logged once, because the launch is retried every 0.1 seconds and would flood the log.
    if (!_loggedNoTemplates) Log::Error("Level12Fireworks has no rocket templates: none launch.");
    _loggedNoTemplates = true;
    return;
  }
  const int i = _rng.Next(0, templates);
  const auto [from, to] = SectionRange(_stepNumber);
  const float angle = Random::Range(from, to);
  ++_stepNumber;
  GameObject* original = fireworksTemplates[size_t(i)].get();
  if (!original) return;
  GameObject* rocket = engine().Instantiate(original);
  rocket->SetActive(true);
  rocket->transform().SetPosition(_startPosition);
  // The picture's own lean is taken off: a rocket of the first template flying at 10 degrees is
  // turned by 10 - 38 = -28.
  rocket->transform().SetEulerAngles({0, 0, angle - kInherentAngles[size_t(i)]});
  // 2500 units at 1000 per second make a flight of 2.5 seconds, so about 25 rockets are in the air
  // at once.
  tween::moveTo(rocket, TargetFor(angle))
      .speed(_speed)
      .ease(Ease::Linear)
      .onComplete(gameObject(), "FireworkEndedTravelling", rocket)
      .start();
}

void Level12Fireworks::FireworkEndedTravelling(GameObject* firework) {
  if (firework) engine().Destroy(firework);
}

// ------------------------------------------------------------------ drawing

void Level12Fireworks::PlaceSparkles(const DragGestureRecognizer& recognizer) {
  if (touchFireworks) touchFireworks->transform().SetPosition(recognizer.touchPointWorldPosition());
}

void Level12Fireworks::DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject&) {
  // Placed before playing, so no sparkles start at the last touch's point.
  PlaceSparkles(recognizer);
  if (touchFireworks) touchFireworks->Play();
}

void Level12Fireworks::DragBegan(DragGestureRecognizer&, GameObject&) {
  if (eventsDelegate) eventsDelegate->Level12FireworksUserDidDrawWithFireworks();
  // Stopping first keeps two sound loops from overlapping.
  StopRoutine("PlayDrawingSfx");
  StartRoutine("PlayDrawingSfx");
}

void Level12Fireworks::DragMoved(DragGestureRecognizer& recognizer, GameObject&) {
  PlaceSparkles(recognizer);
}

void Level12Fireworks::DragEnded(DragGestureRecognizer&, GameObject&) {
  if (touchFireworks) touchFireworks->Stop();
  StopRoutine("PlayDrawingSfx");
}

Routine Level12Fireworks::PlayDrawingSfx() {
  for (;;) {
    if (auto* audio = AudioManager::Instance())
      audio->PlaySoundEffect(AudioClipID::LEVEL12_SFX_DRAWING_FIREWORKS, kDrawingSfxVolume, false);
    co_await wait(kDrawingSfxSeconds);
  }
}

}  // namespace pb
