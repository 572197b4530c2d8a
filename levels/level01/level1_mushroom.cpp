/*
 * Lets the player press, drag or swipe a mushroom that comes back to where it was touched. The
 * start of a touch records finger, position and time; later moves rule out a press and then a
 * swipe, and the end of the touch picks the reaction from what is left. Reactions are tweens that
 * run on after the touch. While dragged, the mushroom has its own sorting order and layer, and the
 * values read on waking are put back afterwards.
 */
#include "levels/level01/level1_mushroom.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

constexpr float kSoundVolume = 0.2f;
constexpr float kHopHeight = 100;
constexpr float kHopHalfTime = 0.3535f;
constexpr float kFlightHeight = 320;
constexpr float kFlightHalfTime = 0.3f;
constexpr float kHomeTime = 0.25f;

void PlaySwipeSound() {
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlaySoundEffect(AudioClipID::LEVEL1_SFX_MUSHROOM_SWIPE, kSoundVolume, false);
}

}  // namespace

void Level1Mushroom::Describe(ClassBuilder<Level1Mushroom>& c) {
  // Registered because the homeward tween calls this method by its string name; the two must stay
  // the same.
  c.method("DidFinishMovingToStartPosition", &Level1Mushroom::DidFinishMovingToStartPosition);
}

void Level1Mushroom::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  if (Renderer* r = renderer()) {
    _sortingOrder = r->sortingOrder;
    _sortingLayer = r->sortingLayerName;
  }
  // Must be set before the first Update, which forces this layer on the renderer.
  _activeSortingLayer = _sortingLayer;
  if (particleSystem) particleSystem->Play();
}

void Level1Mushroom::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }

void Level1Mushroom::OnDisable() { TouchDispatcher::Unsubscribe(this); }

// Whoever else changes the layer, the mushroom shows the one it chose.
void Level1Mushroom::Update() {
  Renderer* r = renderer();
  if (r && r->sortingLayerName != _activeSortingLayer) r->sortingLayerName = _activeSortingLayer;
}

Renderer* Level1Mushroom::renderer() const { return GetComponent<Renderer>(); }

void Level1Mushroom::StopParticles() {
  if (particleSystem) particleSystem->Stop();
}

// ----------------------------------------------------------------- touches

bool Level1Mushroom::TouchBegan(const GloamTouch& touch) {
  if (!touchesEnabled) return false;
  Vector2 p = TouchWorldPoint(engine(), touch);
  // A hit on one of its boxes is enough. Outside them all the touch is not taken and the stored
  // state stays unchanged.
  for (auto* box : gameObject()->GetComponents<BoxCollider2D>()) {
    if (!box->bounds().Contains(Vector3(p))) continue;
    _originalTouchPoint = Vector3(p);
    _dragStartPosition = transform().position();
    _initialTouchTime = Time::time();
    _pressFailed = _swipeFailed = false;
    return true;
  }
  return false;
}

void Level1Mushroom::TouchMoved(const GloamTouch& touch) {
  Vector3 p(TouchWorldPoint(engine(), touch));
  float d = Vector3::Distance(p, _originalTouchPoint);
  if (_pressFailed) {
    // Moves by the finger's offset, so the mushroom does not jump to the finger. Started at x = 10
    // and touched at 50, it stands at 40 when the finger is at 80.
    transform().SetPosition(_dragStartPosition + (p - _originalTouchPoint));
    StopParticles();
  } else if (d > _maxTravelledDistanceForPress) {
    // It starts following on the next move.
    _pressFailed = true;
    ReorderToFront();
  }
  if (!_swipeFailed && Time::time() - _initialTouchTime > _maxTimeForSwipe) _swipeFailed = true;
}

void Level1Mushroom::TouchEnded(const GloamTouch& touch) {
  Vector3 p(TouchWorldPoint(engine(), touch));
  float d = Vector3::Distance(p, _originalTouchPoint);
  // Measured again because _swipeFailed changes only in TouchMoved; a finger held still past the
  // limit would otherwise pass as a swipe.
  bool quick = Time::time() - _initialTouchTime <= _maxTimeForSwipe;
  // Time plays no part in a press: a long touch that stayed within the press distance still
  // counts.
  if (!_pressFailed) {
    OnPress();
  } else if (!_swipeFailed && d >= _minTravelledDistanceForSwipe && quick) {
    ReorderToBack();
    OnSwipe();
  } else {
    MoveToStartPosition();
  }
  // Cleared last, because the reactions above read _dragStartPosition as their way back.
  _originalTouchPoint = Vector3::zero();
  _dragStartPosition = Vector3::zero();
}

// -------------------------------------------------------------- reactions

void Level1Mushroom::OnPress() {
  PlaySwipeSound();
  PlayPressed();
  GameObject* self = gameObject();
  tween::moveTo(self, _dragStartPosition + Vector3(0, kHopHeight, 0))
      .time(kHopHalfTime)
      .ease(Ease::OutQuad)
      .start();
  // The delay equals the rise time, so the fall begins as the rise ends and the hop takes 0.707
  // seconds in all.
  tween::moveTo(self, _dragStartPosition)
      .time(kHopHalfTime)
      .delay(kHopHalfTime)
      .ease(Ease::InQuad)
      .start();
  StopParticles();
}

void Level1Mushroom::OnSwipe() {
  PlaySwipeSound();
  GameObject* self = gameObject();
  // Rises from where the finger let go but comes down at the start position. The turn lasts 0.6
  // seconds, as long as both halves together.
  tween::moveTo(self, transform().position() + Vector3(0, kFlightHeight, 0))
      .time(kFlightHalfTime)
      .ease(Ease::Linear)
      .start();
  tween::moveTo(self, _dragStartPosition)
      .time(kFlightHalfTime)
      .delay(kFlightHalfTime)
      .ease(Ease::Linear)
      .start();
  tween::rotateBy(self, Vector3(0, 0, 1)).time(2 * kFlightHalfTime).ease(Ease::Linear).start();
  StopParticles();
}

void Level1Mushroom::MoveToStartPosition() {
  // The dragged order is kept until the tween ends, so the mushroom stays in front on its way
  // home.
  tween::moveTo(gameObject(), _dragStartPosition)
      .time(kHomeTime)
      .onComplete(gameObject(), "DidFinishMovingToStartPosition")
      .start();
}

void Level1Mushroom::DidFinishMovingToStartPosition() { ReorderToBack(); }

void Level1Mushroom::ReorderToFront() {
  Log::Info("reordering to front");
  ReorderTo(_sortingOrderWhenDragged, _sortingLayerWhenDragged);
}

void Level1Mushroom::ReorderToBack() {
  Log::Info("reordering to back");
  ReorderTo(_sortingOrder, _sortingLayer);
}

void Level1Mushroom::ReorderTo(int aSortingOrder, const std::string& aSortingLayer) {
  // Without this the next Update would put the former layer back.
  _activeSortingLayer = aSortingLayer;
  if (Renderer* r = renderer()) {
    r->sortingLayerName = aSortingLayer;
    r->sortingOrder = aSortingOrder;
  }
}

void Level1Mushroom::PlayIdle() {
  if (AnimationState* state = _skeletonAnimation ? _skeletonAnimation->state() : nullptr)
    state->SetAnimation(0, "idle", true);
}

void Level1Mushroom::PlayPressed() {
  AnimationState* state = _skeletonAnimation ? _skeletonAnimation->state() : nullptr;
  if (!state) return;
  state->SetAnimation(0, "pressed", false);
  // Queued behind the single run of pressed, so idle follows by itself.
  state->AddAnimation(0, "idle", true, 0);
}

}  // namespace pb
