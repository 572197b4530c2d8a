/*
 * Slides the shelf between two local positions, one press at a time: a press sets the busy flag
 * and starts a tween, whose completion calls MoveEnded by name to clear it.
 */
#include "levels/level14/level14_shelf.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"

namespace pb {

void Level14Shelf::Describe(ClassBuilder<Level14Shelf>& c) {
  c.method("MoveEnded", &Level14Shelf::MoveEnded);
}

void Level14Shelf::Awake() {
  transform().SetLocalPosition(_compactModePosition);
  _pressGR.Attach(*gameObject(), this, kTouchPriority);
}

void Level14Shelf::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  if (_isBusy) return;
  _isBusy = true;
  if (visualCue) visualCue->Stop();
  tween::moveTo(gameObject(), _isCompact ? _fullModePosition : _compactModePosition)
      .local()
      .speed(kSlideSpeed)
      .ease(Ease::InOutQuad)
      .onComplete(gameObject(), "MoveEnded")
      .start();
}

void Level14Shelf::MoveEnded() {
  _isBusy = false;
  // Flipped only at the end, so during a slide it still names the side being left.
  _isCompact = !_isCompact;
}

}  // namespace pb
