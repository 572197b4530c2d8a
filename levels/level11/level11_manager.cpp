/*
 * Runs the battle from the binding of the scene's actors to the exit routines. Two flows meet in
 * the score: hits arrive as callbacks and change it, while GamePhase1 polls it and decides when
 * the battle is over. UpdateScorePanel passes the score on to the board and to the field. The
 * crowd has no actor of its own, so the manager is the speaking target for its lines and moves
 * their bubble about.
 */
#include "levels/level11/level11_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "levels/common/actor_line.h"
#include "levels/level11/level11_dadizi.h"
#include "levels/level11/level11_flying_taps.h"
#include "levels/level11/level11_score_panel.h"
#include "levels/level11/level11_stones.h"
#include "narration/audio/audio_manager.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;

constexpr A kDadiziLines[] = {A::LEVEL11_DIALOG_DADIZI_1, A::LEVEL11_DIALOG_DADIZI_2,
                              A::LEVEL11_DIALOG_DADIZI_3};
constexpr A kCrowdLines[] = {A::LEVEL11_DIALOG_STONES_1, A::LEVEL11_DIALOG_STONES_2,
                             A::LEVEL11_DIALOG_STONES_3};
constexpr A kScaredCrowdLines[] = {A::LEVEL11_DIALOG_STONES_SCARED_1,
                                   A::LEVEL11_DIALOG_STONES_SCARED_2,
                                   A::LEVEL11_DIALOG_STONES_SCARED_3};
constexpr A kBirdLines[] = {A::LEVEL8_DIALOG_BIRD_WRONG_1, A::LEVEL8_DIALOG_BIRD_WRONG_2};

constexpr ActorLine kCrowdTexts[] = {
    {A::LEVEL11_DIALOG_STONES_1, T::LEVEL11_STONES_1},
    {A::LEVEL11_DIALOG_STONES_2, T::LEVEL11_STONES_2},
    {A::LEVEL11_DIALOG_STONES_3, T::LEVEL11_STONES_3},
    {A::LEVEL11_DIALOG_STONES_SCARED_1, T::LEVEL11_STONES_SCARED_1},
    {A::LEVEL11_DIALOG_STONES_SCARED_2, T::LEVEL11_STONES_SCARED_2},
    {A::LEVEL11_DIALOG_STONES_SCARED_3, T::LEVEL11_STONES_SCARED_3},
};

// Without an audio manager the line is dropped silently. Callers have moved their counters on by
// then.
void PlayLine(A clip, IAudioAnimationTarget* speaker, AudioDialogPriority priority) {
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(clip, Level11Manager::kLineVolume, nullptr, speaker, priority, true);
}

// Starts the loop at volume 0 and then brings it up to 0.03, so it does not cut in at full level.
// The start has to come first, since the volume change addresses the clip by its id.
void RiseLooped(A clip) {
  auto* audio = AudioManager::Instance();
  if (!audio) return;
  audio->PlaySoundEffect(clip, 0, true);
  audio->ChangeSoundEffectVolume(clip, Level11Manager::kBackgroundVolume, 1);
}

}  // namespace

// These names are used as strings elsewhere: GamePhase1 in the constructor, GoToLevel12 at the end
// of the phase, and both exits in the arrow overrides. Rename them together.
void Level11Manager::Describe(ClassBuilder<Level11Manager>& c) {
  c.routine("GamePhase1", &Level11Manager::GamePhase1)
      .routine("GoToLevel10", &Level11Manager::GoToLevel10)
      .routine("GoToLevel12", &Level11Manager::GoToLevel12)
      .method("UpdateScorePanel", &Level11Manager::UpdateScorePanel)
      .method("PlayDadiziLine", &Level11Manager::PlayDadiziLine);
}

Level11Manager::Level11Manager() {
  gameLogicRoutines = {"GamePhase1"};
  exitMusicFadeSeconds = 1.1999f;
}

// Each actor is optional, and later code tests its reference before use. The score update comes
// last because it also writes into the field, which must be found by then.
void Level11Manager::OnSceneStart() {
  if (dadizi) _dadiziScript = dadizi->GetComponent<Level11Dadizi>();
  if (_dadiziScript) {
    _dadiziScript->PlayIdle();
    _dadiziScript->eventsDelegate = this;
  } else {
    Log::Warning("[Level11Manager] no Dadizi: hits are counted without throws.");
  }
  if (stonesHolder) _stones = stonesHolder->GetComponent<Level11Stones>();
  if (_stones)
    _stones->eventsDelegate = this;
  else
    Log::Error("[Level11Manager] no flying field: nothing can be hit.");
  if (bird) _birdScript = bird->GetComponent<Level11Bird>();
  UpdateScorePanel();
}

void Level11Manager::OnDestroy() {
  // Crowd lines name this manager as their speaker, so the audio manager has to let go of it
  // before it is destroyed.
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
  StoryLevelManager::OnDestroy();
}

// -------------------------------------------------------------------- play

Routine Level11Manager::GamePhase1() {
  if (_stones) _stones->RunStonesFull();
  RiseLooped(A::LEVEL8_SFX_STONES_BACKGROUND);
  RiseLooped(A::LEVEL8_DIALOG_STONES_ALL_2);
  // Started, not awaited: the score is already being watched while the intro panel is up. The
  // closing panel below is awaited, so the exit follows it.
  StartRoutine(ShowHelp(T::LEVEL11_LADYBIRD_INTRO));
  co_await wait(0.5f);
  for (;;) {
    // Once this is left the score is not looked at again, so an item tapped during the closing
    // panel cannot call off the exit.
    if (_dadiziScore >= kMaxScore) break;
    // The flag keeps the loop from being started twice when the score drops from 20 to 19 and
    // climbs back.
    if (_dadiziScore >= kSuspenseScore && !_isPlayingExplosionsSuspenceSfx) {
      _isPlayingExplosionsSuspenceSfx = true;
      if (auto* audio = AudioManager::Instance())
        audio->PlaySoundEffect(A::LEVEL11_SFX_EXPLOSIONS_SUSPENCE, kLineVolume, true);
    }
    co_await wait(kEndPollSeconds);
  }
  co_await wait(1);
  co_await ShowHelp(T::LEVEL11_LADYBIRD_CONTINUE);
  StartRoutine("GoToLevel12");
}

Routine Level11Manager::ShowHelp(TextID textID) {
  // Any id but the closing one gets the intro clip and a panel that closes.
  const bool last = textID == T::LEVEL11_LADYBIRD_CONTINUE;
  const PanelDescription description{
      .textID = textID,
      .clips = {last ? A::LEVEL11_DIALOG_LADYBIRD_CONTINUE : A::LEVEL11_DIALOG_LADYBIRD_INTRO},
      .closing = last ? PanelClosing::StaysUp : PanelClosing::Close};
  co_await ShowPanel(description);
}

// -------------------------------------------------------------------- hits

void Level11Manager::AfterHit(GameObject& target, int dadiziStep) {
  // Both scores take opposite steps between the same bounds, which keeps their sum. At 0 and 30 an
  // item hit gives -1 and 31, and both are clamped back to 0 and 30.
  _dadiziScore = std::clamp(_dadiziScore + dadiziStep, 0, kMaxScore);
  _stonesScore = std::clamp(_stonesScore - dadiziStep, 0, kMaxScore);
  if (auto* d = _dadiziScript.get()) {
    d->PlayPressed();
    d->LaunchBallAtPosition(target.transform().position());
  }
  UpdateScorePanel();
}

void Level11Manager::Level11StonesStoneWasPressed(Level11Stone& stone) {
  // Held as a Ref across the explosion call: if the object is gone afterwards, there is no
  // position to throw at and the hit is not scored. ExplodeStone also switches the stone's touches
  // off, so one flight scores once.
  Ref<GameObject> target(stone.gameObject());
  if (_stones) _stones->ExplodeStone(stone);
  if (!target) return;
  AfterHit(*target, +1);
  // About one stone hit in ten gets a line from Dadizi, the others one from the crowd.
  if (Random::value() < kDadiziLineChance)
    PlayDadiziLine();
  else
    PlayCrowdLine();
}

void Level11Manager::Level11StonesItemWasPressed(Level11Item& item) {
  Ref<GameObject> target(item.gameObject());
  if (_stones) _stones->ExplodeItem(item);
  if (!target) return;
  AfterHit(*target, -1);
  // A refused line still moves its counter on.
  PlayLine(kBirdLines[_birdDialogCounter++ % 2], _birdScript.get(), AudioDialogPriority::Low);
}

// Her own tap plays the same animation as a hit, but throws no ball and scores nothing.
void Level11Manager::Level11DadiziWasPressed(Level11Dadizi& sender) { sender.PlayPressed(); }

void Level11Manager::UpdateScorePanel() {
  if (scorePanelScript) scorePanelScript->SetScoreForDadiziAndStones(_dadiziScore, _stonesScore);
  // The field derives the chance of a scared stone from this copy, so a score changed without this
  // call leaves the field behind.
  if (_stones) _stones->_dadiziScore = _dadiziScore;
}

void Level11Manager::PlayDadiziLine() {
  // The modulus must match the length of the list. The priority is Medium, against Low for the
  // crowd and the bird.
  PlayLine(kDadiziLines[_dadiziDialogCounter++ % 3], _dadiziScript.get(),
           AudioDialogPriority::Medium);
}

// The two crowd lists share one counter.
void Level11Manager::PlayCrowdLine() {
  // Scared lines begin at 16, not at 15. The position carries over when the list changes: after
  // the second calm line the third scared one is next.
  const auto& lines = _dadiziScore > kScaredLinesAbove ? kScaredCrowdLines : kCrowdLines;
  PlayLine(lines[_stonesDialogCounter++ % 3], this, AudioDialogPriority::Low);
}

void Level11Manager::StartTalkAnimation(AudioClipID clipID) {
  // A clip outside the crowd's table changes neither the bubble nor its next place.
  const ActorLine* entry = FindLine(kCrowdTexts, clipID);
  if (!entry || !crowdTextBubbleHandler) return;
  crowdTextBubbleHandler->SetText(entry->text);
  crowdTextBubbleHandler->ShowBubble();
  // The places take turns with each line shown: indices 0, 1, 2, then 3 % 3 = 0 again.
  const Vector3 place = kCrowdTextBubblePositions[size_t(_currentCrowdTextBubblePositionIndex % 3)];
  ++_currentCrowdTextBubblePositionIndex;
  if (auto* holder = crowdTextBubbleHandler->holderBubble.get())
    holder->transform().SetPosition(place);
}

void Level11Manager::StopTalkAnimation(AudioClipID) {
  if (crowdTextBubbleHandler) crowdTextBubbleHandler->HideBubble();
}

// ------------------------------------------------------------------- exits

void Level11Manager::NextLevelButtonWasTapped() {
  // The condition guards the log entry alone; the base class gets the tap either way.
  if (!isPanelWaiting() && !_isTransitioning) Log::Info("Go to next level.");
  StoryLevelManager::NextLevelButtonWasTapped();
}

void Level11Manager::PrevLevelButtonWasTapped() {
  if (!isPanelWaiting() && !_isTransitioning) Log::Info("Go to prev level.");
  StoryLevelManager::PrevLevelButtonWasTapped();
}

// Hands back the routine made by Leave instead of being a coroutine itself.
Routine Level11Manager::GoToLevel10() { return Leave(SceneExit::ToScene("Level10")); }

Routine Level11Manager::GoToLevel12() { return Leave(SceneExit::ToLevel(LevelID::Level12)); }

}  // namespace pb
