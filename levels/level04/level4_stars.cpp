/*
 * Fills the sky with evenly scattered stars and drifts them left in an endless loop, next to a
 * small component that takes taps and ignores them. Each star gets its own linear tween; its
 * completion puts the star at the right edge and starts the next, so the loop needs no per-frame
 * update.
 */
#include "levels/level04/level4_stars.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/poisson.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "levels/common/sky_star.h"

namespace pb {

// The priority is read here once, so it has to be set before Awake runs.
void Level4StarScript::Awake() { _pressGR.Find(*this, touchPriority); }
void Level4StarScript::OnEnable() { _pressGR.Subscribe(); }
void Level4StarScript::OnDisable() { _pressGR.Unsubscribe(); }

// ------------------------------------------------------------- star field

void Level4StarsScript::Describe(ClassBuilder<Level4StarsScript>& c) {
  c.method("PopulateWithStars", &Level4StarsScript::PopulateWithStars)
      .method("MoveStar", &Level4StarsScript::MoveStar)
      .method("StarMovementDidFinish", &Level4StarsScript::StarMovementDidFinish);
}

float Level4StarsScript::viewHalfWidth() const {
  Camera* camera = Camera::main(engine());
  // With no main camera, a 4:3 view is assumed.
  return camera ? camera->halfWidth() : Camera::kReferenceHalfHeight * 4 / 3;
}

void Level4StarsScript::PopulateWithStars() {
  // The field is a little narrower than the drift path: for a half width of 1000, stars start
  // between -1160 and 1160 and wrap at -1200 and 1200, so each begins to the right of its goal.
  float w = 2 * viewHalfWidth() * 1.16f;
  int count = 0;
  for (Vector2 point : PoissonDiskSample({-w / 2, -768}, {w / 2, 768}, kMinStarDistance)) {
    GameObject* star = engine().Instantiate(kStarTemplate, gameObject());
    if (!star) {
      Log::Error(std::string("[PopulateWithStars] the star template \"") + kStarTemplate +
                 "\" is missing: the sky has no stars.");
      // The same template serves every point, so the first failure ends the loop and logs one
      // error rather than one per star.
      return;
    }
    star->name = "Star" + std::to_string(++count);  // each can be found by name
    star->transform().SetPosition({point.x, point.y, 0});
    DressSkyStar(*star, sortingLayerName, sortingOrder);
    MoveStar(star);
  }
}

void Level4StarsScript::MoveStar(GameObject* star) {
  // A speed of zero or less leaves the stars standing.
  if (!star || starsSpeed <= 0) return;
  Vector3 p = star->transform().position();
  tween::moveTo(star, {-1.2f * viewHalfWidth(), p.y, p.z})
      .speed(starsSpeed)
      .ease(Ease::Linear)
      .onComplete(gameObject(), "StarMovementDidFinish", Value(star))
      .start();
}

void Level4StarsScript::StarMovementDidFinish(GameObject* star) {
  if (!star) return;
  Vector3 p = star->transform().position();
  // The width is asked for again on each lap, so a changed view moves the edges from then on.
  star->transform().SetPosition({1.2f * viewHalfWidth(), p.y, p.z});
  MoveStar(star);
}

}  // namespace pb
