/*
 * Drives the UFO's animations, hum, spoken lines and bubbles. Taps and PlayWrong only choose a
 * line; StartTalkAnimation then picks the bubble text for the clip, moves the counters, marks the
 * UFO busy and raises the hum. DoStopTalking returns it to idle and clears _isBusy.
 */
#include "levels/level05/level5_ufo.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;
constexpr A kWrong[] = {A::LEVEL5_DIALOG_UFO_WRONG_1, A::LEVEL5_DIALOG_UFO_WRONG_2,
                        A::LEVEL5_DIALOG_UFO_WRONG_3, A::LEVEL5_DIALOG_UFO_WRONG_4};

}  // namespace

void Level5Ufo::Describe(ClassBuilder<Level5Ufo>& c) {
  // FlyHome's tween calls ReorderToBack by this name, so the two strings must match.
  c.method("DidEnterScene", &Level5Ufo::DidEnterScene)
      .method("ReorderToBack", &Level5Ufo::ReorderToBack);
}

void Level5Ufo::PlayIdle() { Loop("idle"); }
void Level5Ufo::PlayTalk() { Loop("talk"); }

void Level5Ufo::PlayPressed() {
  Hum(_busySfxVolume);
  Loop("pressed");
}

void Level5Ufo::DidEnterScene() {
  Hum(_idleSfxVolume);
  Level5Flyer::DidEnterScene();
}

bool Level5Ufo::PlayWrong() {
  if (!_isActive || _isBusy) return false;
  // Wraps round the four lines: a counter of 5 gives 5 % 4 = 1, the second one.
  return Speak(kWrong[_wrongCounter % 4], true);
}

void Level5Ufo::Tapped() {
  // Remainders 1 and 2 speak; 0 shows off, and does nothing while the UFO is busy.
  if (Random::Range(0, std::numeric_limits<int>::max()) % 3 != 0) {
    // Spoken whether busy or not: the line interrupts its own chatter.
    if (_pressedCounter <= 0)
      PlayLine1();
    else
      PlayLine2();
  } else if (!_isBusy) {
    _isBusy = true;
    PlayPressed();
    StopTalking(kPressedSeconds);
  }
}

void Level5Ufo::StartTalkAnimation(AudioClipID clipID) {
  T text = T::NONE;
  Vector2 share{1, 1};
  bool small = false;
  switch (clipID) {
    case A::LEVEL5_DIALOG_UFO_LINE_1:
      text = T::LEVEL5_UFO_PRESSED_1;
      ++_pressedCounter;
      break;
    case A::LEVEL5_DIALOG_UFO_LINE_2:
      text = T::LEVEL5_UFO_PRESSED_2;
      share = {0.8f, 0.9f};
      break;
    case A::LEVEL5_DIALOG_UFO_WRONG_1:
    case A::LEVEL5_DIALOG_UFO_WRONG_2:
    case A::LEVEL5_DIALOG_UFO_WRONG_3:
    case A::LEVEL5_DIALOG_UFO_WRONG_4:
      // Maps clip to text by offset, so both enums must list the four wrong lines consecutively
      // and in the same order. WRONG_3 is 2 past WRONG_1 and gives the text 2 past
      // LEVEL5_UFO_WRONG_1.
      text = T(int(T::LEVEL5_UFO_WRONG_1) + int(clipID) - int(A::LEVEL5_DIALOG_UFO_WRONG_1));
      ++_wrongCounter;
      small = true;
      share = clipID == A::LEVEL5_DIALOG_UFO_WRONG_4 ? Vector2{0.7f, 0.75f} : Vector2{0.53f, 0.75f};
      break;
    default:
      return;
  }
  _isBusy = true;
  Hum(_busySfxVolume);
  PlayTalk();
  ShowBubble(text, share, small);
}

void Level5Ufo::StopTalkAnimation(AudioClipID clipID) {
  Hum(_idleSfxVolume);
  Level5Flyer::StopTalkAnimation(clipID);
}

void Level5Ufo::DoStopTalking() {
  Hum(_idleSfxVolume);
  PlayIdle();
  _isBusy = false;
}

void Level5Ufo::FlyHome() {
  Hum(_busySfxVolume);
  tween::moveTo(gameObject(), _originalPosition)
      .speed(kFlightSpeed)
      .ease(Ease::Linear)
      .onComplete("ReorderToBack")
      .start();
}

void Level5Ufo::ReorderToBack() {
  // If it is talking when it gets home, the louder hum is left for the end of the talk to lower.
  if (!_isBusy) Hum(_idleSfxVolume);
  SetSortingOrder(_sortingOrder);
}

}  // namespace pb
