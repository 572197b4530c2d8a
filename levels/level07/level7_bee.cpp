/*
 * Flies a bee across the screen in three timed legs and starts its line at the end of the first.
 * SayCorrect and SayWrong store the line in _dialogToSay, then Fly starts DoFly unless a flight is
 * running. The bee passes itself to PlayDialog as the animation target, and its talk methods
 * switch the bubble and animation.
 */
#include "levels/level07/level7_bee.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;

// SayWrong wraps its index at 4, so the number of entries here and that 4 must change together.
constexpr A kWrongLines[] = {A::LEVEL7_DIALOG_BEE_WRONG_1, A::LEVEL7_DIALOG_BEE_WRONG_2,
                             A::LEVEL7_DIALOG_BEE_WRONG_3, A::LEVEL7_DIALOG_BEE_WRONG_4};

T SubtitleOf(A clip) {
  switch (clip) {
    case A::LEVEL5_DIALOG_BEE_CONGRATZ_1: return T::LEVEL5_BEE_CONGRATZ_1;
    case A::LEVEL7_DIALOG_BEE_WRONG_1: return T::LEVEL7_BEE_WRONG_1;
    case A::LEVEL7_DIALOG_BEE_WRONG_2: return T::LEVEL7_BEE_WRONG_2;
    case A::LEVEL7_DIALOG_BEE_WRONG_3: return T::LEVEL7_BEE_WRONG_3;
    case A::LEVEL7_DIALOG_BEE_WRONG_4: return T::LEVEL7_BEE_WRONG_4;
    default: return T::NONE;
  }
}

}  // namespace

void Level7Bee::Describe(ClassBuilder<Level7Bee>& c) { c.routine("DoFly", &Level7Bee::DoFly); }

void Level7Bee::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
}

void Level7Bee::OnDestroy() {
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

void Level7Bee::SayCorrect() {
  _dialogToSay = A::LEVEL5_DIALOG_BEE_CONGRATZ_1;
  Fly();
}

void Level7Bee::SayWrong() {
  _dialogToSay = kWrongLines[_wrongCounter];
  // Runs 0, 1, 2, 3 and then (3 + 1) % 4 = 0, which keeps the index inside kWrongLines.
  _wrongCounter = (_wrongCounter + 1) % 4;
  Fly();
}

void Level7Bee::Fly() {
  if (!_isCurrentlyFlying) StartRoutine("DoFly");
}

Routine Level7Bee::DoFly() {
  // Checked here as well as in Fly, because the routine is registered by name and can be started
  // without Fly.
  if (_isCurrentlyFlying) co_return;
  _isCurrentlyFlying = true;
  GameObject* bee = gameObject();
  auto leg = [bee](Vector3 to, float seconds) {
    // Only starts the tween; the caller must wait the same number of seconds before the next leg.
    tween::moveTo(bee, to).time(seconds).ease(Ease::Linear).start();
  };
  transform().SetPosition(kOffScreenStart);
  leg(kSpeakingPoint, kLegSeconds);
  co_await wait(kLegSeconds);
  // _dialogToSay is read only now, 1.35 s into the flight, so the latest answer before this moment
  // is the one spoken.
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(_dialogToSay, kLineVolume, nullptr, this, AudioDialogPriority::Medium, true);
  leg(kLeavingPoint, kLegSeconds);
  co_await wait(kLegSeconds);
  leg(kOffScreenEnd, kLastLegSeconds);
  co_await wait(kLastLegSeconds);
  _isCurrentlyFlying = false;
}

void Level7Bee::StartTalkAnimation(AudioClipID clipID) {
  if (_textBubbleHandler) {
    // A clip without a subtitle leaves the bubble's previous text in place.
    if (const T text = SubtitleOf(clipID); text != T::NONE) _textBubbleHandler->SetText(text);
    _textBubbleHandler->ShowBubble();
  }
  PlaySequence(_skeletonAnimation.get(), {"talk"}, true);
}

void Level7Bee::StopTalkAnimation(AudioClipID) {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
  PlaySequence(_skeletonAnimation.get(), {"flying"}, true);
}

}  // namespace pb
