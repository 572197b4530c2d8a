/*
 * Moves room toys with the finger, using base-class steps that the subclasses call from their
 * touch callbacks. Grab records the touch point and raises the sorting order, FollowFinger places
 * the toy, and SpringBack tweens it home. When that tween completes, it calls
 * FinishedMovingToOriginalPosition by name to restore the sorting order. The rest position is read
 * once in Awake, and both following and springing back work from it.
 */
#include "levels/level03/level3_carried_toys.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"

namespace pb {
namespace {

// Used both to register the method and as the tween's completion callback, so the two cannot drift
// apart.
constexpr const char* kBackHome = "FinishedMovingToOriginalPosition";
constexpr float kVolume = 0.5f;

}  // namespace

void Level3CarriedToy::Describe(ClassBuilder<Level3CarriedToy>& c) {
  c.method(kBackHome, &Level3CarriedToy::FinishedMovingToOriginalPosition);
}

void Level3CarriedToy::Awake() {
  _originalPosition = transform().position();
  if (Renderer* r = renderer()) _originalSortingOrder = r->sortingOrder;
  skeletonAnimation = GetComponent<SkeletonAnimation>();
}

void Level3CarriedToy::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }
void Level3CarriedToy::OnDisable() { TouchDispatcher::Unsubscribe(this); }

Renderer* Level3CarriedToy::renderer() const { return GetComponent<Renderer>(); }

Vector3 Level3CarriedToy::WorldPoint(const GloamTouch& touch) const {
  return Vector3(TouchWorldPoint(engine(), touch));
}

bool Level3CarriedToy::Grab(const GloamTouch& touch) {
  Vector3 point = WorldPoint(touch);
  auto* box = GetComponent<BoxCollider2D>();
  // A toy whose box is missing or disabled cannot be picked up.
  if (!box || !box->enabled() || !box->bounds().Contains(point)) return false;
  _originalTouchPoint = point;
  if (Renderer* r = renderer()) r->sortingOrder = kCarriedSortingOrder;
  return true;
}

void Level3CarriedToy::FollowFinger(Vector3 point) {
  // Adds the finger's travel to the rest position, so the toy does not jump to centre itself under
  // the finger. At rest on x 100, touched at 130 and dragged to 180, it stands at 150.
  transform().SetPosition(_originalPosition + (point - _originalTouchPoint));
}

void Level3CarriedToy::SpringBack() {
  tween::moveTo(gameObject(), _originalPosition)
      .time(kSpringBackSeconds)
      .onComplete(kBackHome)
      .start();
}

void Level3CarriedToy::FinishedMovingToOriginalPosition() {
  if (Renderer* r = renderer()) r->sortingOrder = _originalSortingOrder;
}

// ------------------------------------------------------------ doll and rat

bool Level3DollScript::TouchBegan(const GloamTouch& touch) {
  if (!Grab(touch)) return false;
  _startedCarrying = false;
  return true;
}

void Level3DollScript::TouchMoved(const GloamTouch& touch) {
  // Runs on the first move of each touch only; repeating it would restart the lift and its sound
  // all the time.
  if (!_startedCarrying) {
    _startedCarrying = true;
    if (TrackEntry* heave = PlaySequence(skeletonAnimation.get(), {"heaving", "carry"}, true))
      heave->timeScale = heaveTimeScale();
    if (auto* audio = AudioManager::Instance())
      audio->PlaySoundEffect(AudioClipID::LEVEL3_SFX_DOLL_MOUSE, kVolume, false);
  }
  FollowFinger(WorldPoint(touch));
}

void Level3DollScript::TouchEnded(const GloamTouch&) {
  SpringBack();
  if (TrackEntry* put = PlaySequence(skeletonAnimation.get(), {"placement"}, false))
    put->timeScale = heaveTimeScale();
}

// ---------------------------------------------------------------- umbrella

bool Level3UmbrellaScript::TouchBegan(const GloamTouch& touch) { return Grab(touch); }

void Level3UmbrellaScript::TouchMoved(const GloamTouch& touch) {
  Vector3 point = WorldPoint(touch);
  // The threshold applies only until the drag begins: 10 units is still a tap, 10.5 starts
  // carrying, and coming back closer afterwards keeps carrying.
  if (!_isDragging && Vector3::Distance(point, _originalTouchPoint) <= kDragThreshold) return;
  _isDragging = true;
  FollowFinger(point);
}

void Level3UmbrellaScript::TouchEnded(const GloamTouch&) {
  if (_isDragging) {
    SpringBack();
  } else {
    // The hop is two tweens: up 200 units in 0.3 seconds, then, delayed by the same 0.3, back to
    // the rest position by 0.6.
    tween::moveBy(gameObject(), {0, 200, 0})
        .time(kSpringBackSeconds)
        .ease(Ease::OutQuad)
        .onComplete(kBackHome)
        .start();
    tween::moveTo(gameObject(), _originalPosition)
        .time(kSpringBackSeconds)
        .delay(kSpringBackSeconds)
        .ease(Ease::InQuad)
        .onComplete(kBackHome)
        .start();
    if (TrackEntry* hop = PlaySequence(skeletonAnimation.get(), {"animation"}, false))
      hop->timeScale = 1.666667f;
    if (auto* audio = AudioManager::Instance())
      audio->PlaySoundEffect(AudioClipID::LEVEL3_SFX_UMBRELLA, kVolume, false);
  }
  // Cleared after the branch has read it, so the next touch starts as a possible tap.
  _isDragging = false;
}

}  // namespace pb
