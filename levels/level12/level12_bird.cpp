/*
 * Adds the bird's own parts to the shared touch actor: its two lines, its requests to the manager
 * and a home fitted to the screen. Taps and swipes arrive through the base class's hooks and go on
 * to the delegate.
 */
#include "levels/level12/level12_bird.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "levels/common/screen_stretch.h"

namespace pb {
namespace {

using A = AudioClipID;

bool IsBirdLine(AudioClipID clip) {
  return clip == A::LEVEL12_DIALOG_BIRD_1 || clip == A::LEVEL12_DIALOG_BIRD_2;
}

}  // namespace

void Level12Bird::Describe(ClassBuilder<Level12Bird>& c) {
  c.routine("UpdateStartPosition", &Level12Bird::UpdateStartPosition);
}

void Level12Bird::Awake() {
  Level12TouchActor::Awake();
  StartRoutine("UpdateStartPosition");
}

// The base Awake took the scene's position as home. Once the width is known that point is shifted,
// and later flights home aim at the shifted one.
Routine Level12Bird::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  _homePosition = ScreenStretch::Current().OnScreen(_homePosition);
  transform().SetPosition(_homePosition);
}

void Level12Bird::OnPress() {
  // A tap during a line still chirps but asks for no second line.
  if (eventsDelegate && !isBusy()) eventsDelegate->Level12BirdWasPressed();
  PlayPressed();
}

void Level12Bird::OnSwipe() {
  if (eventsDelegate) eventsDelegate->Level12BirdWasSwiped();
}

void Level12Bird::OnSwipeTimedOut() { Log::Info("bird swipe failed"); }

void Level12Bird::StopTweensForFlightHome() {
  tween::StopByKind(gameObject(), TweenKind::Move);
}

void Level12Bird::StartTalkAnimation(AudioClipID clipID) {
  if (!IsBirdLine(clipID)) return;
  BeginLine(TextID(int(clipID)));
  PlayTalkPressed();
}

void Level12Bird::StopTalkAnimation(AudioClipID clipID) {
  if (IsBirdLine(clipID)) EndLine();
}

}  // namespace pb
