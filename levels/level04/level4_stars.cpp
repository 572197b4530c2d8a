#include "levels/level04/level4_stars.h"

#include "engine/anim/frame_animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/poisson.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/ui/star_press_handler.h"

namespace pb {

void Level4StarScript::Awake() {
  _pressGR = GetComponent<PressGestureRecognizer>();
  if (_pressGR) _pressGR->gestureResultDelegate = this;
}

void Level4StarScript::OnEnable() {
  if (_pressGR) TouchDispatcher::Subscribe(_pressGR.get(), touchPriority);
}

void Level4StarScript::OnDisable() {
  if (_pressGR) TouchDispatcher::Unsubscribe(_pressGR.get());
}

// ------------------------------------------------------------- star field

void Level4StarsScript::Describe(ClassBuilder<Level4StarsScript>& c) {
  c.method("PopulateWithStars", &Level4StarsScript::PopulateWithStars)
      .method("MoveStar", &Level4StarsScript::MoveStar)
      .method("StarMovementDidFinish", &Level4StarsScript::StarMovementDidFinish);
}

float Level4StarsScript::viewHalfWidth() const {
  Camera* camera = Camera::main(engine());
  return camera ? camera->halfWidth() : Camera::kReferenceHalfHeight * 4 / 3;
}

void Level4StarsScript::PopulateWithStars() {
  float w = 2 * viewHalfWidth() * 1.16f;
  int count = 0;
  for (Vector2 point : PoissonDiskSample({-w / 2, -768}, {w / 2, 768}, kMinStarDistance)) {
    GameObject* star = engine().Instantiate(kStarTemplate, gameObject());
    if (!star) {
      Log::Error(std::string("[PopulateWithStars] the star template \"") + kStarTemplate +
                 "\" is missing: the sky has no stars.");
      return;
    }
    star->name = "Star" + std::to_string(++count);  // each can be found by name
    star->transform().SetPosition({point.x, point.y, 0});
    Dress(*star);
    MoveStar(star);
  }
}

void Level4StarsScript::Dress(GameObject& star) {
  auto* sprite = star.GetComponent<SpriteRenderer>();
  if (sprite) {
    sprite->sortingLayerName = sortingLayerName;
    sprite->sortingOrder = sortingOrder;
  }
  float alpha = Random::value() < 0.7f ? Random::Range(0.3f, 0.6f) : Random::Range(0.6f, 0.8f);
  if (sprite) {
    Color c = sprite->color();
    c.a = alpha;
    sprite->SetColor(c);
  }
  Vector3 scale = star.transform().localScale();
  star.transform().SetLocalScale({alpha, alpha, scale.z});

  if (auto* press = star.GetComponent<StarPressHandler>()) {
    press->sortingLayerName = sortingLayerName;
    press->sortingOrder = sortingOrder;
  }
  if (star.transform().childCount() > 0) {
    GameObject* blink = star.transform().GetChild(0)->gameObject();
    if (auto* blinkSprite = blink->GetComponent<SpriteRenderer>()) {
      blinkSprite->sortingLayerName = sortingLayerName;
      blinkSprite->sortingOrder = sortingOrder;
    }
    if (auto* animation = blink->GetComponent<FrameAnimation>())
      animation->SetSpeed(kBlinkClip, Random::Range(0.3f, 0.9f));
  }
  if (sprite) sprite->SetSprite("Common/Images/star" + std::to_string(Random::Range(1, 4)));
}

void Level4StarsScript::MoveStar(GameObject* star) {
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
  star->transform().SetPosition({1.2f * viewHalfWidth(), p.y, p.z});
  MoveStar(star);
}

}  // namespace pb
