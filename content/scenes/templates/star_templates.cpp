/*
 * Builds two object templates in code and registers their builders by path with SceneRegistry. The
 * star is a 90 by 90 sprite with a collider of the same size and a press handler, plus a child
 * object that draws and animates the blink. The shine is a particle system that neither loops nor
 * plays on awake.
 */
#include "content/scenes/templates/star_templates.h"

#include "engine/anim/frame_animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/ui/star_press_handler.h"

namespace pb {
namespace {

constexpr Vector2 kStarSize{90, 90};

GameObject* BuildStar(Engine& e) {
  GameObject* star = e.CreateObject("lv04_star");
  auto* sprite = star->AddComponent<SpriteRenderer>();
  sprite->SetSprite("Common/Images/star1");
  sprite->size = kStarSize;
  star->AddComponent<BoxCollider2D>()->size = kStarSize;
  star->AddComponent<StarPressHandler>();
  GameObject* blink = e.CreateObject("Blink", star);
  auto* blinkSprite = blink->AddComponent<SpriteRenderer>();
  blinkSprite->SetSprite("Common/Images/star_blink");
  // 126 by 126, so the blink is wider than the star while the collider keeps to 90 by 90.
  blinkSprite->size = kStarSize * 1.4f;
  auto* animation = blink->AddComponent<FrameAnimation>();
  animation->clipsPath = "Level3/Animations/star_blink";
  return star;
}

GameObject* BuildStarShine(Engine& e) {
  GameObject* shine = e.CreateObject("star_shine_particle_system");
  auto* p = shine->AddComponent<ParticleSystem>();
  p->duration = 0.6f;
  p->loop = false;
  p->playOnAwake = false;
  p->emissionRate = 60;
  p->startLifetime = 0.6f;
  p->startSpeed = 120;
  p->startSize = 10;
  p->startColor = {1, 1, 0.8f, 1};
  return shine;
}

}  // namespace

void RegisterStarTemplates() {
  SceneRegistry::RegisterTemplate("Prefabs/lv04_star", BuildStar);
  // Keyed by the handler's own constant, so both sides use one path.
  SceneRegistry::RegisterTemplate(StarPressHandler::kShineTemplate, BuildStarShine);
}

}  // namespace pb
