/*
 * Runs a thrower who shoots balls and speaks, and a bird that reacts and speaks. A press only
 * tells the thrower's delegate; a throw begins when LaunchBallAtPosition is called. That takes a
 * ball from the pool or the template and flies it with a tween, whose end calls BallHitTarget to
 * pool the ball and turn her back. The audio manager drives both characters' bubbles through
 * StartTalkAnimation and StopTalkAnimation, so both withdraw as its target when destroyed.
 */
#include "levels/level11/level11_dadizi.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "levels/common/particle_cue.h"
#include "levels/common/screen_stretch.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using ID = AudioClipID;
constexpr float kRadiansToDegrees = 57.29578f;

void ShowLine(TextBubbleHandler* bubble, TextID text) {
  if (!bubble) return;
  bubble->SetText(text);
  bubble->ShowBubble();
}

}  // namespace

void Level11Dadizi::Describe(ClassBuilder<Level11Dadizi>& c) {
  // The flight tween calls BallHitTarget by name, so this string must match the one in
  // LaunchBallAtPosition.
  c.method("BallHitTarget", &Level11Dadizi::BallHitTarget)
      .routine("UpdateStartPosition", &Level11Dadizi::UpdateStartPosition);
}

// The angle is measured from the positive x axis: a target one unit right and one up gives 45
// degrees. The result is then held within kMaxTurn either way, so she never leans further than
// that.
float Level11Dadizi::TurnAngle(Vector3 from, Vector3 target) {
  const Vector3 d = target - from;
  const float angle = std::atan2(d.y, d.x) * kRadiansToDegrees;
  return std::clamp(angle, -kMaxTurn, kMaxTurn);
}

void Level11Dadizi::Awake() {
  if (_recognizer.Find(*this, kTouchPriority)) {
    _recognizer->dragEnabled = false;  // every touch is a tap or nothing
  } else {
    Log::Warning("[Level11Dadizi] no drag-and-press recognizer: she takes no touches.");
  }
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubble = GetComponent<TextBubbleHandler>();
  _renderer = GetComponent<Renderer>();
  // Kept so that a new ball can be drawn one layer behind her.
  if (_renderer) _sortingOrder = _renderer->sortingOrder;
  _homePosition = transform().position();
  _hasButtonBone = _skeletonAnimation && _skeletonAnimation->BoneLocalPosition(kButtonBone);
  if (!_hasButtonBone)
    Log::Warning("[Level11Dadizi] no bone \"" + std::string(kButtonBone) +
                 "\": her balls leave from her position.");
  StartRoutine("UpdateStartPosition");
}

Routine Level11Dadizi::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  // Maps the position stored in Awake once the width is known, and keeps the result as her home.
  _homePosition = ScreenStretch::Current().OnScreen(_homePosition);
  transform().SetPosition(_homePosition);
}

void Level11Dadizi::Start() { PlayCue(visualCueSoft, true); }

void Level11Dadizi::OnEnable() { _recognizer.Subscribe(); }

void Level11Dadizi::OnDisable() { _recognizer.Unsubscribe(); }

void Level11Dadizi::OnDestroy() {
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

void Level11Dadizi::PlayIdle() { PlaySequence(_skeletonAnimation.get(), {"idle"}, true); }
void Level11Dadizi::PlayPressed() {
  PlaySequence(_skeletonAnimation.get(), {"pressed", "idle"}, true);
}

// The soft cue goes at the first touch, the other cue only when the touch proves to be a press.
void Level11Dadizi::TrackingTouchStarted(DragAndPressGestureRecognizer&, GameObject&) {
  PlayCue(visualCueSoft, false);
}

void Level11Dadizi::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  PlayCue(visualCue, false);
  if (auto* d = eventsDelegate.get()) d->Level11DadiziWasPressed(*this);
}

// ------------------------------------------------------------------ throws

Vector3 Level11Dadizi::BallPosition() {
  // Starts from her position plus kBallOffset and adds the bone's x and y if it exists. With her
  // at (2, 1) and the bone at (0.5, 0.25), the ball leaves from (2.5, 1.25) plus the offset.
  Vector3 p = transform().position() + kBallOffset;
  if (_skeletonAnimation)
    if (auto bone = _skeletonAnimation->BoneLocalPosition(kButtonBone))
      p = p + Vector3{bone->x, bone->y, 0};
  return p;
}

// Reuses the ball that has waited longest and drops destroyed ones on the way. The result is null
// when no pooled ball is alive and there is no template.
GameObject* Level11Dadizi::TakeBall() {
  while (!_ballsPool.empty()) {
    Ref<GameObject> ball = _ballsPool.front();
    _ballsPool.erase(_ballsPool.begin());
    if (ball) return ball.get();
  }
  if (!ballTemplate) return nullptr;
  // New balls go under her parent, beside her.
  Transform* parent = transform().parent();
  return engine().Instantiate(ballTemplate.get(), parent ? parent->gameObject() : nullptr);
}

void Level11Dadizi::TurnTo(float degrees) {
  // Ends a turn still waiting or running, so that a throw and the turn back from an earlier one do
  // not pull at her together.
  tween::StopByName(gameObject(), kTurnTween);
  tween::rotateTo(gameObject(), {0, 0, degrees})
      .name(kTurnTween)
      .time(kTurnSeconds)
      .delay(kTurnDelay)
      .ease(Ease::Linear)
      .start();
}

void Level11Dadizi::LaunchBallAtPosition(Vector3 targetPos) {
  GameObject* ball = TakeBall();
  if (!ball) {
    if (!_toldNoBall) Log::Warning("[Level11Dadizi] no ball template: her throws are not seen.");
    _toldNoBall = true;
    return;
  }
  ball->SetActive(true);
  ball->transform().SetPosition(BallPosition());
  // The ball starts hidden behind her: with her at order 5 it gets 4. ChangeBallSortingOrder
  // brings it forward after kBallDelay, just as the flight begins.
  if (auto* r = ball->GetComponent<Renderer>()) r->sortingOrder = _sortingOrder - 1;
  const float angle = TurnAngle(transform().position(), targetPos);
  // Given a speed and not a time, so a farther target takes longer to reach.
  tween::moveTo(ball, targetPos)
      .speed(kBallSpeed)
      .delay(kBallDelay)
      .ease(Ease::Linear)
      .onComplete(gameObject(), "BallHitTarget", ball)
      .start();
  TurnTo(angle);
  StartRoutine(ChangeBallSortingOrder(ball));
}

Routine Level11Dadizi::ChangeBallSortingOrder(GameObject* ball) {
  // The ball may be destroyed during the wait; the Ref then reads as empty, where the raw pointer
  // would dangle.
  Ref<GameObject> held(ball);
  co_await wait(kBallDelay);
  if (held)
    if (auto* r = held->GetComponent<Renderer>()) r->sortingOrder = kBallOrderInFront;
}

void Level11Dadizi::BallHitTarget(GameObject* ball) {
  // Comes before the null check, so she turns back even if the ball is gone.
  TurnTo(0);
  if (!ball) return;
  // Pooled balls stay inactive until LaunchBallAtPosition wakes them.
  ball->SetActive(false);
  _ballsPool.push_back(ball);
}

// -------------------------------------------------------------------- lines

void Level11Dadizi::StartTalkAnimation(AudioClipID clipID) {
  switch (clipID) {
    case ID::LEVEL11_DIALOG_DADIZI_1: ShowLine(_textBubble.get(), TextID::LEVEL11_DADIZI_1); break;
    case ID::LEVEL11_DIALOG_DADIZI_2: ShowLine(_textBubble.get(), TextID::LEVEL11_DADIZI_2); break;
    case ID::LEVEL11_DIALOG_DADIZI_3: ShowLine(_textBubble.get(), TextID::LEVEL11_DADIZI_3); break;
    default: break;
  }
}

// Runs for any clip, including those that showed no bubble, and brings her back to idle.
void Level11Dadizi::StopTalkAnimation(AudioClipID) {
  if (_textBubble) _textBubble->HideBubble();
  PlayIdle();
}

// --------------------------------------------------------------------- bird

void Level11Bird::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubble = GetComponent<TextBubbleHandler>();
  _press.Attach(*gameObject(), this, kTouchPriority);
}

void Level11Bird::OnEnable() { _press.Subscribe(); }
void Level11Bird::OnDisable() { _press.Unsubscribe(); }

void Level11Bird::OnDestroy() {
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

void Level11Bird::PlayPressed() {
  PlaySequence(_skeletonAnimation.get(), {"pressed", "idle"}, true);
}

// Only these two lines have a subtitle here; for another clip the bubble is left as it is.
void Level11Bird::StartTalkAnimation(AudioClipID clipID) {
  if (clipID == ID::LEVEL8_DIALOG_BIRD_WRONG_1)
    ShowLine(_textBubble.get(), TextID::LEVEL8_BIRD_WRONG_1);
  else if (clipID == ID::LEVEL8_DIALOG_BIRD_WRONG_2)
    ShowLine(_textBubble.get(), TextID::LEVEL8_BIRD_WRONG_2);
}

// Leaves the animation alone, because PlayPressed already leads back to idle.
void Level11Bird::StopTalkAnimation(AudioClipID) {
  if (_textBubble) _textBubble->HideBubble();
}

}  // namespace pb
