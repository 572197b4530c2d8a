/*
 * Remembers where the key stood when it woke, so it can be put back after a drag, and passes touch
 * switching on to its draggable component.
 */
#include "levels/level07/level7_key.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "levels/common/visual_cue.h"
#include "levels/level07/level7_draggable_object.h"

namespace pb {

void Level7Key::Awake() {
  _initialLocalPosition = transform().localPosition();
  _initialScale = transform().localScale();
}

void Level7Key::RelocateToInitialPosition() {
  // A position still at its default counts as never recorded, so the key is left where it is.
  if (_initialLocalPosition == Vector3{}) return;
  transform().SetLocalPosition(_initialLocalPosition);
  transform().SetLocalScale(_initialScale);
}

void Level7Key::BurstStars() { PlayVisualCue(visualCue.get()); }

Level7DraggableObject* Level7Key::draggable() const {
  return GetComponent<Level7DraggableObject>();
}

void Level7Key::EnableTouches() {
  if (auto* d = draggable()) d->EnableTouches();
}

void Level7Key::DisableTouches() {
  if (auto* d = draggable()) d->DisableTouches();
}

void Level7Key::FadeTo(float opacity, float duration) {
  // Ends a fade still under way, so two fades do not pull the opacity in different directions.
  tween::StopByName(gameObject(), kFadeTween);
  tween::fadeTo(gameObject(), opacity)
      .name(kFadeTween)
      .time(duration)
      .delay(kFadeDelay)
      .start();
}

}  // namespace pb
