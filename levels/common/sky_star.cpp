/*
 * Dresses one star: the same sorting goes to its sprite, its press handler and its first child's
 * sprite, and one random number sets both opacity and scale. Each component is optional, and a
 * missing one skips only its own steps.
 */
#include "levels/common/sky_star.h"

#include "engine/anim/frame_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/ui/star_press_handler.h"

namespace pb {
namespace {


}  // namespace

void DressSkyStar(GameObject& star, const std::string& sortingLayerName, int sortingOrder) {
  auto* sprite = star.GetComponent<SpriteRenderer>();
  if (sprite) {
    sprite->sortingLayerName = sortingLayerName;
    sprite->sortingOrder = sortingOrder;
  }
  // A first roll of 0.5 picks the faint range, one of 0.8 the brighter; a second draw of 0.4 then
  // means opacity 0.4 and scale 0.4.
  float alpha = Random::value() < 0.7f ? Random::Range(0.3f, 0.6f) : Random::Range(0.6f, 0.8f);
  if (sprite) {
    Color c = sprite->color();
    c.a = alpha;
    sprite->SetColor(c);
  }
  Vector3 scale = star.transform().localScale();
  // The drawn value replaces the template's x and y scale instead of multiplying it; only z is
  // kept.
  star.transform().SetLocalScale({alpha, alpha, scale.z});

  // Its shine is drawn where the star is.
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
      animation->SetSpeed(kStarBlinkClip, Random::Range(0.3f, 0.9f));
  }
  if (sprite) sprite->SetSprite("Common/Images/star" + std::to_string(Random::Range(1, 4)));
}

}  // namespace pb
