/*
 * Carries one object from touch to drop. A touch raises its sorting order, the start of the drag
 * enlarges it, and each move tests the overlap and switches the wobble. The release reads the last
 * answer in _isOverTarget to choose between SettleOnTarget and GoBack, which both report to
 * eventsDelegate. Scale and wobble tweens carry names so that one can be stopped without the
 * other.
 */
#include "levels/level07/level7_draggable_object.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "levels/common/actor_report.h"
#include "narration/audio/audio_manager.h"

namespace pb {

void Level7DraggableObject::Describe(ClassBuilder<Level7DraggableObject>& c) {
  c.method("ReorderToBack", &Level7DraggableObject::ReorderToBack);
}

void Level7DraggableObject::Awake() {
  _originalPosition = transform().position();
  _initialScale = _wobbleStartScale = transform().localScale();
  _sprite = GetComponent<SpriteRenderer>();
  if (Renderer* r = SortedRenderer()) _sortingOrder = r->sortingOrder;
  // An object at order 5 is drawn at 7 while dragged; one without a renderer keeps the default 0.
  _sortingOrderWhenDragged = _sortingOrder + kRaisedOrderStep;
  _wobbleRunning = _isOverTarget = false;
  TakeRecognizer();
}

void Level7DraggableObject::TakeRecognizer() { _dragGR.Take(*this, kTouchPriority); }

void Level7DraggableObject::OnEnable() { _dragGR.Subscribe(); }

void Level7DraggableObject::OnDisable() { _dragGR.Unsubscribe(); }

void Level7DraggableObject::EnableTouches() {
  // Takes the recognizer if there is none yet, so the flag always has an object to be set on.
  if (!_dragGR) TakeRecognizer();
  _dragGR->touchesEnabled = true;
}

void Level7DraggableObject::DisableTouches() {
  if (!_dragGR) TakeRecognizer();
  _dragGR->touchesEnabled = false;
}

// Prefers the sprite and falls back to a mesh. The result can be null, so callers must check it.
Renderer* Level7DraggableObject::SortedRenderer() const {
  if (_sprite) return _sprite.get();
  return GetComponent<MeshRenderer>();
}

void Level7DraggableObject::ReorderToBack() {
  if (Renderer* r = SortedRenderer()) r->sortingOrder = _sortingOrder;
}

bool Level7DraggableObject::OverlapsTarget() const {
  // A target that is switched off is no place to drop on: its bounds still
  // stand where it would be.
  const Collider2D* target = targetCollider.get();
  if (!target || !target->isLive()) return false;
  const Bounds aim = target->bounds();
  // One overlapping collider is enough. Bounds are compared rather than outlines, so a drop can
  // count before the visible shapes meet.
  for (const Collider2D* own : gameObject()->GetComponents<Collider2D>())
    if (own->bounds().Intersects(aim)) return true;
  return false;
}

void Level7DraggableObject::DraggedObjectWasTouched(DragGestureRecognizer&, GameObject&) {
  // Only this touch's moves say where it is: an old drop's answer would
  // let a plain tap count as a drop on the target.
  _isOverTarget = false;
  if (Renderer* r = SortedRenderer()) r->sortingOrder = _sortingOrderWhenDragged;
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(AudioClipID::LEVEL5_SFX_NUMBER_TOUCH, kTouchVolume, false);
}

void Level7DraggableObject::DragBegan(DragGestureRecognizer&, GameObject&) {
  // Grows from _initialScale, not the current scale, so grabbing it while it is still shrinking on
  // the way home doesn't build up beyond double size.
  tween::scaleTo(gameObject(), _initialScale * 2.0f)
      .name(kScaleTween)
      .time(kSettleSeconds)
      .ease(Ease::OutQuad)
      .start();
}

void Level7DraggableObject::DragMoved(DragGestureRecognizer&, GameObject&) {
  _isOverTarget = OverlapsTarget();
  // Acts only when the answer changes; otherwise every move over the target would start another
  // wobble.
  if (_isOverTarget && !_wobbleRunning)
    StartWobble();
  else if (!_isOverTarget && _wobbleRunning)
    StopWobble();
}

void Level7DraggableObject::StartWobble() {
  // The wobble can be cut off anywhere in its swing, so StopWobble needs this scale to return to.
  _wobbleStartScale = transform().localScale();
  tween::scaleBy(gameObject(), {kWobbleScale, kWobbleScale, kWobbleScale})
      .name(kWobbleTween)
      .time(kWobbleSeconds)
      .ease(Ease::Linear)
      .loop(LoopType::PingPong)
      .start();
  if (_sprite)
    tween::fadeTo(gameObject(), kWobbleOpacity)
        .name(kWobbleTween)
        .time(kWobbleSeconds)
        .ease(Ease::Linear)
        .loop(LoopType::PingPong)
        .includeChildren(false)
        .start();
  _wobbleRunning = true;
}

void Level7DraggableObject::StopWobble() {
  if (!_wobbleRunning) return;
  // The tween must be gone before the scale is put back, or it would go on changing it.
  tween::StopByName(gameObject(), kWobbleTween);
  _wobbleRunning = false;
  transform().SetLocalScale(_wobbleStartScale);
  if (_sprite)
    tween::fadeTo(gameObject(), 1)
        .name(kWobbleTween)
        .time(kWobbleSeconds)
        .ease(Ease::Linear)
        .includeChildren(false)
        .start();
}

void Level7DraggableObject::DragEnded(DragGestureRecognizer&, GameObject&) {
  StopWobble();
  if (_isOverTarget)
    SettleOnTarget();
  else
    GoBack();
}

void Level7DraggableObject::SettleOnTarget() {
  // StopWobble has just started a fade back to full opacity under this name; left running, it
  // would work against the fade to 0.
  tween::StopByName(gameObject(), kWobbleTween);
  tween::fadeTo(gameObject(), 0)
      .time(kSettleSeconds)
      .ease(Ease::Linear)
      .includeChildren(false)
      .start();
  // The object still exists once faded out, so this keeps it from being picked up unseen.
  if (_dragGR) _dragGR->touchesEnabled = false;
  ReportTo(*this, eventsDelegate, [&](ILevel7DraggableObjectSubscriber& m) {
    m.DraggableObjectWasDroppedOnCorrectTarget(*gameObject());
  });
}

void Level7DraggableObject::GoBack() {
  // A drop within 0.25 s of the drag's start finds the growth still running, and it would fight
  // the shrink below.
  tween::StopByName(gameObject(), kScaleTween);
  // The raised order is kept until the flight ends, so the object doesn't slip behind others on
  // its way home.
  tween::moveTo(gameObject(), _originalPosition)
      .time(kSettleSeconds)
      .ease(Ease::OutQuad)
      .onComplete("ReorderToBack")
      .start();
  tween::scaleTo(gameObject(), _initialScale)
      .name(kScaleTween)
      .time(kSettleSeconds)
      .ease(Ease::OutQuad)
      .start();
  if (_sprite)
    tween::fadeTo(gameObject(), 1).time(kSettleSeconds).ease(Ease::Linear).start();
  // Sent as the flight home begins, not when the object arrives.
  ReportTo(*this, eventsDelegate,
           [&](ILevel7DraggableObjectSubscriber& m) { m.DraggableObjectWasDropped(*gameObject()); });
}

}  // namespace pb
