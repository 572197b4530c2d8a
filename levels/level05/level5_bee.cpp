/*
 * Drives the bee's looping animations, hum and spoken lines, and turns it towards home when it
 * flies back. Tapped and PlayCongratz only pick a line; the counters, the busy flag, the talk loop
 * and the bubble change in StartTalkAnimation, once the clip is reported there. FlyHome ends in
 * DidFinishMovingToOriginalPosition, which the tween finds by the name registered in Describe.
 */
#include "levels/level05/level5_bee.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;
constexpr A kCongratz[] = {A::LEVEL5_DIALOG_BEE_CONGRATZ_1, A::LEVEL5_DIALOG_BEE_CONGRATZ_2,
                           A::LEVEL5_DIALOG_BEE_CONGRATZ_3};

}  // namespace

void Level5Bee::Describe(ClassBuilder<Level5Bee>& c) {
  c.method("DidEnterScene", &Level5Bee::DidEnterScene)
      .method("DidFinishMovingToOriginalPosition", &Level5Bee::DidFinishMovingToOriginalPosition);
}

void Level5Bee::Awake() {
  // Read before any flight turns the bee, because FlyHome and the landing both go back to this
  // tilt.
  _originalRotation = transform().localEulerAngles().z;
  Level5Flyer::Awake();
}

void Level5Bee::PlayIdle() {
  Hum(_idleSfxVolume);
  Loop("idle");
}

void Level5Bee::PlayFlying() {
  Hum(_busySfxVolume);
  Loop("flying");
}

void Level5Bee::PlayTalk() {
  Hum(_busySfxVolume);
  Loop("talk");
}

void Level5Bee::DidEnterScene() {
  PlayIdle();
  Level5Flyer::DidEnterScene();
  SetSortingOrder(_sortingOrder);
}

bool Level5Bee::PlayCongratz() {
  if (!_isActive || _isBusy) return false;
  return Speak(kCongratz[_congratzCounter % 3], true);
}

void Level5Bee::Tapped() {
  if (_isBusy) return;
  if (_pressedCounter <= 0)
    PlayLine1();
  else
    PlayLine2();
}

void Level5Bee::StartTalkAnimation(AudioClipID clipID) {
  T text = T::NONE;
  bool small = false;
  switch (clipID) {
    case A::LEVEL5_DIALOG_BEE_LINE_1:
      text = T::LEVEL5_BEE_PRESSED_1;
      ++_pressedCounter;
      break;
    case A::LEVEL5_DIALOG_BEE_LINE_2:
      text = T::LEVEL5_BEE_PRESSED_2;
      break;
    case A::LEVEL5_DIALOG_BEE_CONGRATZ_1:
    case A::LEVEL5_DIALOG_BEE_CONGRATZ_2:
    case A::LEVEL5_DIALOG_BEE_CONGRATZ_3:
      // Relies on the congratz texts following one another in the same order as their clips.
      text = T(int(T::LEVEL5_BEE_CONGRATZ_1) + int(clipID) - int(A::LEVEL5_DIALOG_BEE_CONGRATZ_1));
      ++_congratzCounter;
      small = true;
      break;
    default:
      return;
  }
  _isBusy = true;
  PlayTalk();
  ShowBubble(text, small ? Vector2{0.5f, 0.7f} : Vector2{1, 1}, small);
}

void Level5Bee::DoStopTalking() {
  if (_isBeingDragged || isAtHome())
    PlayIdle();
  else
    PlayFlying();
}

void Level5Bee::Face(bool mirrored, float zRotation) {
  if (_skeletonAnimation) _skeletonAnimation->SetFlipX(mirrored);
  transform().SetLocalEulerAngles({0, 0, zRotation});
}

void Level5Bee::FlyHome() {
  _isBeingDragged = false;
  if (isAtHome()) return;
  bool leftOfHome = transform().position().x < _originalPosition.x;
  // A mirrored picture needs the opposite tilt, written as 360 minus the angle: 20 becomes 340
  // when the bee is left of home.
  Face(leftOfHome, leftOfHome ? 360 - _originalRotation : _originalRotation);
  PlayFlying();
  tween::moveTo(gameObject(), _originalPosition)
      .speed(kFlightSpeed)
      .ease(Ease::Linear)
      .onComplete("DidFinishMovingToOriginalPosition")
      .start();
}

void Level5Bee::DidFinishMovingToOriginalPosition() {
  PlayIdle();
  Face(false, _originalRotation);
  SetSortingOrder(_sortingOrder);
}

}  // namespace pb
