/*
 * Creates one sprite object for each side of the background picture and hands both back, left
 * first, or returns an empty list when there is nothing to fill.
 */
#include "framework/ui/side_images.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace pb {
namespace {

constexpr float kFourThirds = 1.3333334f;
constexpr float kReferenceHalfWidth = 1024;
constexpr float kReferenceHalfHeight = 768;
constexpr int kSortingOrder = 5;

}  // namespace

std::vector<SpriteRenderer*> AddSideImages(GameObject& background, const std::string& leftSprite,
                                           const std::string& rightSprite) {
  Engine& engine = background.engine();
  const Camera* camera = Camera::main(engine);
  if (!camera || camera->aspect() <= kFourThirds) return {};
  // A camera half width of 1366 leaves a strip of 342 units on each side.
  const float stripWidth = camera->halfWidth() - kReferenceHalfWidth;
  Transform* parent = background.transform().parent();
  GameObject* under = parent ? parent->gameObject() : nullptr;
  std::vector<SpriteRenderer*> made;
  for (int side : {-1, 1}) {
    GameObject* o = engine.CreateObject(side < 0 ? "background_left" : "background_right", under);
    o->transform().SetPosition({side * kReferenceHalfWidth, kReferenceHalfHeight, 0});
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->SetSprite(side < 0 ? leftSprite : rightSprite);
    sprite->sortingOrder = kSortingOrder;
    sprite->size = {stripWidth, 2 * kReferenceHalfHeight};
    // The left strip hangs from its top right corner and the right one from its top left, so both
    // grow outwards from the picture's edge, and down from 768 to -768.
    sprite->pivot = {side < 0 ? 1.0f : 0.0f, 1};
    made.push_back(sprite);
  }
  return made;
}

}  // namespace pb
