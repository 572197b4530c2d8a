/*
 * Flies a character back and forth between two points beyond the screen edges and speaks one line
 * on each crossing. SayWrong stores the line in _lineToSay and StartFlight starts DoFly, which
 * picks the direction from the side the bird is on, turns it and calls SayLine. SayLine names the
 * bird as the animation target, and the talk callbacks then show the bubble and change the
 * skeleton's animation.
 */
#include "levels/level08/level8_bird.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "levels/common/screen_stretch.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

constexpr float kStartX = 1450, kStartY = 500;
const Vector3 kBubbleOffset{163, 192, 0}, kFlippedBubbleOffset{-196, 192, 0};
constexpr float kBubbleScaleX = -1.2f;

}  // namespace

void Level8Bird::Describe(ClassBuilder<Level8Bird>& c) {
  c.routine("DoFly", &Level8Bird::DoFly)
      .routine("UpdateStartPosition", &Level8Bird::UpdateStartPosition);
}

void Level8Bird::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubble = GetComponent<TextBubbleHandler>();
  transform().SetPosition({kStartX, kStartY, 0});
  StartRoutine("UpdateStartPosition");
}

void Level8Bird::OnDestroy() {
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

Routine Level8Bird::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  const float extra = ScreenStretch::Current().halfWidthDifference;
  // The extra is added to the present position, so this must run once: an extra of 100 takes the
  // bird from 1450 to 1550, the same x that DoFly aims for from the left.
  transform().SetPosition(transform().position() + Vector3{extra, 0, 0});
  outOfScreenX += extra;
}

void Level8Bird::SetFlipX(bool flip) {
  transform().SetLocalScale({flip ? -1.0f : 1.0f, 1, 1});
  TextBubbleHandler* bubble = _textBubble.get();
  if (!bubble) return;
  bubble->textBubbleOffset = flip ? kFlippedBubbleOffset : kBubbleOffset;
  if (GameObject* drawn = bubble->bubble.get()) {
    Vector3 s = drawn->transform().localScale();
    // The sign is opposite to the bird's own x scale: -1 with 1.2 when flipped, 1 with -1.2
    // otherwise, so the product stays -1.2.
    s.x = flip ? -kBubbleScaleX : kBubbleScaleX;
    drawn->transform().SetLocalScale(s);
  }
}

void Level8Bird::PlayIdle() { PlaySequence(_skeletonAnimation.get(), {"idle"}, true); }

void Level8Bird::PlayTalkWrong() { PlaySequence(_skeletonAnimation.get(), {"talk_wrong"}, true); }

void Level8Bird::SayWrong() {
  _lineToSay = _wrongLineCounter % 2 == 0 ? AudioClipID::LEVEL8_DIALOG_BIRD_WRONG_1
                                          : AudioClipID::LEVEL8_DIALOG_BIRD_WRONG_2;
  ++_wrongLineCounter;
  StartFlight();
}

void Level8Bird::StartFlight() { StartRoutine("DoFly"); }

void Level8Bird::SayLine() {
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(_lineToSay, 0.5f, nullptr, this, AudioDialogPriority::Medium, true);
}

// One flight across at a time; a line asked for during a flight is said at once.
Routine Level8Bird::DoFly() {
  if (_isFlying) {
    SayLine();
    co_return;
  }
  _isFlying = true;
  const bool fromTheLeft = transform().position().x < 0;
  const float extra = ScreenStretch::Current().halfWidthDifference;
  const float targetX = fromTheLeft ? kStartX + extra : -kStartX - extra;
  SetFlipX(fromTheLeft);
  // The height lies between -400 and 400; a draw of 650 gives 250. The bird jumps there before the
  // tween starts, so the flight is level.
  const float targetY = Random::Range(0.0f, 800.0f) - 400;
  Vector3 p = transform().position();
  transform().SetPosition({p.x, targetY, p.z});
  tween::moveTo(gameObject(), {targetX, targetY, p.z})
      .time(kFlightSeconds)
      .ease(Ease::Linear)
      .start();
  co_await wait(kLineAfter);
  SayLine();
  // The two waits, 0.3 s and 2.7 s, add up to the tween's time; they, not the tween, end the
  // flight.
  co_await wait(kFlightSeconds - kLineAfter);
  _isFlying = false;
}

void Level8Bird::StartTalkAnimation(AudioClipID clipID) {
  const int id = int(clipID);
  if (id >= int(AudioClipID::LEVEL8_DIALOG_BIRD_HI) &&
      id <= int(AudioClipID::LEVEL8_DIALOG_BIRD_WRONG_2) && _textBubble) {
    // The clip's number is used as the text's number, so both enums must keep equal values over
    // this range.
    _textBubble->SetText(TextID(id));
    _textBubble->ShowBubble();
  }
  PlayTalkWrong();
}

void Level8Bird::StopTalkAnimation(AudioClipID) {
  if (_textBubble) _textBubble->HideBubble();
  PlayIdle();
}

}  // namespace pb
