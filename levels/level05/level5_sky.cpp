/*
 * Fills the sky once, in Awake: each Poisson sample point in a rectangle centred on the origin
 * gets one star, which is placed, parented here and dressed by DressSkyStar.
 */
#include "levels/level05/level5_sky.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/poisson.h"
#include "engine/core/scene_registry.h"
#include "levels/common/sky_star.h"

namespace pb {

void Level5StarsScript::Awake() {
  // Checked before sampling, so a missing template gives one error here and no attempt per point.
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
    DressSkyStar(*star, "Default", 1);
  }
}

}  // namespace pb
