/*
 * Holds an object still at the start of its entrance animation until PlayComingOut lets it run.
 * Awake must come before Init, which uses the skeleton and rest position stored there. Init turns
 * touches off and nothing in this class turns them on again; that goes through recognizer().
 */
#include "levels/level08/level8_dadizi_bag_object.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/render/particle_system.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level8DadiziBagObject::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _dragGR.Take(*this, kTouchPriority);
  _restPosition = transform().position();
}

void Level8DadiziBagObject::OnEnable() { _dragGR.Subscribe(); }

void Level8DadiziBagObject::OnDisable() { _dragGR.Unsubscribe(); }

void Level8DadiziBagObject::Init() {
  if (visualCue) visualCue->Stop();
  if (_dragGR) _dragGR->touchesEnabled = false;
  const bool wasActive = gameObject()->activeSelf();
  gameObject()->SetActive(true);
  if (SkeletonAnimation* skeleton = _skeletonAnimation.get()) {
    skeleton->timeScale = 1;
    PlaySequence(skeleton, {"coming_out"}, false);
    // Two tiny steps move the animation just past its start before timeScale 0 holds it there;
    // PlayComingOut sets the scale back to 1.
    skeleton->Animate(0.01f);
    if (auto* state = skeleton->state()) state->Update(0.001f);
    skeleton->timeScale = 0;
  }
  transform().SetPosition(_restPosition);
  gameObject()->SetActive(wasActive);
}

void Level8DadiziBagObject::PlayComingOut() {
  if (SkeletonAnimation* skeleton = _skeletonAnimation.get()) {
    skeleton->timeScale = 1;
    PlaySequence(skeleton, {"coming_out", "idle"}, true);
  }
}

void Level8DadiziBagObject::DraggedObjectWasTouched(DragGestureRecognizer&, GameObject&) {
  if (visualCue) visualCue->Stop();
}

}  // namespace pb
