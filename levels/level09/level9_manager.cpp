/*
 * Plays the level as one coroutine: an introduction, three rounds that wait for a tap and then
 * enchant, and a finale that leads to the next level. Taps arrive as callbacks that just raise
 * flags, and GamePhase1 polls those flags between waits. OnSceneStart has to make this object the
 * delegate of both actors first, or their taps would not reach the flags. A round is handed to
 * Enchant and awaited, so two enchantments cannot overlap.
 */
#include "levels/level09/level9_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "levels/common/visual_cue.h"
#include "levels/level09/level9_broom.h"
#include "levels/level09/level9_dadizi.h"
#include "levels/level09/level9_magic.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;

constexpr float kMagicSeconds = 2;
constexpr float kBeforeMagicSeconds = 1.5f;
constexpr float kBroomPartSeconds = 2;
constexpr float kFireworksSeconds = 2.5f;
constexpr float kBetweenCuesSeconds = 0.3f;

// Does nothing without an audio manager, so callers need no check of their own.
void PlaySound(AudioClipID clip) {
  if (auto* audio = AudioManager::Instance()) audio->PlaySoundEffect(clip, Level9Manager::kVolume, false);
}

}  // namespace

void Level9Manager::Describe(ClassBuilder<Level9Manager>& c) {
  // These names are the strings that StartRoutine and the arrow overrides use, so renaming one
  // means changing it in both places.
  c.routine("GamePhase1", &Level9Manager::GamePhase1)
      .routine("GoToLevel8", &Level9Manager::GoToLevel8)
      .routine("GoToLevel10", &Level9Manager::GoToLevel10);
}

Level9Manager::Level9Manager() { gameLogicRoutines = {"GamePhase1", "GamePhase2", "GamePhase3"}; }

void Level9Manager::OnSceneStart() {
  // Both objects are optional: a missing one leaves its script null, and later uses test for that.
  if (dadizi) _dadiziScript = dadizi->GetComponent<Level9Dadizi>();
  if (broom) _broomScript = broom->GetComponent<Level9Broom>();
  if (_dadiziScript) _dadiziScript->eventsDelegate = this;
  if (_broomScript) _broomScript->eventsDelegate = this;
}

double Level9Manager::Now() const { return engine().time().time; }

// -------------------------------------------------------------------- play

Routine Level9Manager::GamePhase1() {
  co_await wait(0.5f);
  NarratorSays({.clips = {A::LEVEL9_DIALOG_LADYBIRD_INTRO},
                .bubble = T::LEVEL9_LADYBIRD_INTRO,
                .priority = AudioDialogPriority::Medium});
  auto* audio = AudioManager::Instance();
  // The wait follows the clip's length, so a 4 s introduction holds the cues back for 4.3 s;
  // without an audio manager just 0.3 s remain.
  co_await wait((audio ? audio->GetDurationForClipID(A::LEVEL9_DIALOG_LADYBIRD_INTRO) : 0) + 0.3f);
  PlayVisualCue(dadiziVisualCue.get());
  co_await wait(kBetweenCuesSeconds);
  PlayVisualCue(broomVisualCue.get());
  _wasDadiziPressed = _wasBroomPressed = false;
  // Drawn from the game's source, so a seeded run picks the same lines.
  RandomGenerator random = Random::NewGenerator();

  for (_enchantment = 0; _enchantment < kNumberOfEnchantments; ++_enchantment) {
    PlayVisualCue(dadiziVisualCue.get());
    co_await wait(kBetweenCuesSeconds);
    PlayVisualCue(broomVisualCue.get());
    // The idle clock starts afresh in each round, so time spent in the last enchantment does not
    // bring the hint closer.
    _playerIdleTimer = Now();
    // A tap counts only from here: earlier ones were during the last enchantment.
    _wasDadiziPressed = _wasBroomPressed = false;
    while (!_wasDadiziPressed && !_wasBroomPressed) {
      // GiveHint restarts the clock, so hints come about every 6 s and not at every poll after the
      // first.
      if (Now() - _playerIdleTimer > kHintIdleSeconds) GiveHint();
      co_await wait(kPollSeconds);
    }
    // The row is the round's number and holds two lines, so the drawn index has to be 0 or 1.
    const AudioClipID line = _dadiziLines[size_t(_enchantment)][size_t(random.Next(0, 2))];
    co_await Enchant(_enchantment, line);
  }

  PlayGameEndSFX(kVolume);
  if (broomFireworks) {
    broomFireworks->gameObject()->SetActive(true);
    broomFireworks->Play();
  }
  PlaySound(A::LEVEL9_SFX_FIREWORKS_1);
  co_await wait(kFireworksSeconds);
  const PanelDescription congrats{.textID = T::LEVEL9_LADYBIRD_CONGRATS,
                                  .clips = {A::LEVEL9_DIALOG_LADYBIRD_CONGRATS},
                                  .closing = PanelClosing::StaysUp};
  co_await ShowPanel(congrats);
  StartRoutine("GoToLevel10");
}

void Level9Manager::GiveHint() {
  _playerIdleTimer = Now();
  const bool first = _enchantment == 0;
  NarratorSays({.clips = {first ? A::LEVEL9_DIALOG_LADYBIRD_TAP_HINTS : A::LEVEL9_DIALOG_LADYBIRD_TAP_AGAIN},
                .bubble = first ? T::LEVEL9_LADYBIRD_TAP_HINTS : T::LEVEL9_LADYBIRD_TAP_AGAIN,
                .priority = AudioDialogPriority::Medium});
}

// Lasts 1.5 + 2 + 2 = 5.5 s by fixed waits, whatever the length of the spoken line, so a longer
// line would run on into the next round.
Routine Level9Manager::Enchant(int enchantment, AudioClipID line) {
  Level9Dadizi* d = _dadiziScript.get();
  if (d) d->SetPressEnabled(false);
  StopVisualCue(dadiziVisualCue.get());
  StopVisualCue(broomVisualCue.get());
  if (auto* audio = AudioManager::Instance()) {
    // A hint may still be speaking when the tap comes; it is cut off before the enchantment's own
    // line.
    audio->StopCurrentDialog();
    audio->PlayDialog(line, kVolume, nullptr, d, AudioDialogPriority::High, false);
  }
  if (d) d->PlayMagic(enchantment);
  co_await wait(kBeforeMagicSeconds);

  if (_magicScript) _magicScript->StartMagic();
  // The post-increment alternates the two sounds: counts 0, 1 and 2 pick entries 0, 1 and 0.
  PlaySound(_magicClipIDs[size_t(_magicClipIDsCounter++ % 2)]);
  co_await wait(kMagicSeconds);

  if (_magicScript) _magicScript->StopMagic();
  if (_broomScript) _broomScript->PlayMagic(enchantment);
  PlaySound(A::LEVEL9_SFX_BROOM_PART_APPEARS);
  co_await wait(kBroomPartSeconds);

  // Read again from the reference, because the pointer in d dates from before the waits and the
  // object may have gone since.
  if ((d = _dadiziScript.get())) d->SetPressEnabled(true);
  if (_broomScript && _broomScript->pressGR()) _broomScript->pressGR()->touchesEnabled = true;
}

// ------------------------------------------------------------------- exits

Routine Level9Manager::GoToLevel8() { return Leave(SceneExit::ToScene("Level8")); }

Routine Level9Manager::GoToLevel10() { return Leave(SceneExit::ToLevel(LevelID::Level10)); }

}  // namespace pb
