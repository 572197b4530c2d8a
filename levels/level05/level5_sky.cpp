#include "levels/level05/level5_sky.h"

#include <string>

#include "engine/anim/frame_animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/poisson.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/render/sprite_renderer.h"
#include "framework/ui/star_press_handler.h"

namespace pb {
namespace {

constexpr const char* kStarSprites[] = {"Common/Images/star1", "Common/Images/star2",
                                        "Common/Images/star3"};
constexpr const char* kBlinkClip = "StarBlinkAnimationb";

void DressStar(GameObject& star) {
  auto* renderer = star.GetComponent<SpriteRenderer>();
  if (renderer) {
    renderer->sortingLayerName = "Default";
    renderer->sortingOrder = 1;
    // Seven stars in ten are faint and small.
    float f = Random::value() < 0.7f ? Random::Range(0.3f, 0.6f) : Random::Range(0.6f, 0.8f);
    Color c = renderer->color();
    c.a = f;
    renderer->SetColor(c);
    Vector3 s = star.transform().localScale();
    star.transform().SetLocalScale({f, f, s.z});
  }
  std::string layer = renderer ? renderer->sortingLayerName : "Default";
  int order = renderer ? renderer->sortingOrder : 1;
  if (auto* press = star.GetComponent<StarPressHandler>()) {
    press->sortingLayerName = layer;
    press->sortingOrder = order;
  }
  const auto& children = star.transform().children();
  if (!children.empty()) {
    GameObject* blink = children.front()->gameObject();
    if (auto* blinkRenderer = blink->GetComponent<SpriteRenderer>()) {
      blinkRenderer->sortingLayerName = layer;
      blinkRenderer->sortingOrder = order;
    }
    if (auto* animation = blink->GetComponent<FrameAnimation>())
      animation->SetSpeed(kBlinkClip, Random::Range(0.3f, 0.9f));
  }
  if (renderer) renderer->SetSprite(kStarSprites[Random::Range(0, 3)]);
}

}  // namespace

void Level5StarsScript::Awake() {
  if (!SceneRegistry::FindTemplate(kStarTemplate)) {
    Log::Error("[Level5StarsScript] template \"" + std::string(kStarTemplate) +
               "\" is not registered: the sky has no stars.");
    return;
  }
  for (Vector2 p : PoissonDiskSample({-kHalfWidth, -kHalfHeight}, {kHalfWidth, kHalfHeight},
                                     kMinDistance)) {
    GameObject* star = engine().Instantiate(kStarTemplate);
    if (!star) continue;
    star->transform().SetPosition({p.x, p.y, 0});
    star->transform().SetParent(&transform(), true);
    DressStar(*star);
  }
}

}  // namespace pb
