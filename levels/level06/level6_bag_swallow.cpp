/*
 * Moves an item into the bag in two timed stages, to the mouth and then inside, with a check
 * before each that item and bag still exist. A missing one skips the remaining stages but not
 * markInside, so the caller's count still advances. IsDroppedOnBag is the separate test for
 * whether a drop meets the bag.
 */
#include "levels/level06/level6_bag_swallow.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"
#include "levels/level06/level6_bag.h"

namespace pb {

namespace {
constexpr float kToMouthSeconds = 0.2f;
constexpr float kSinkSeconds = 0.2f;
// Delay and shrink add up to 0.08 + 0.12 = 0.2, so the item reaches zero size just as it finishes
// sinking.
constexpr float kShrinkDelay = 0.08f;
constexpr float kShrinkSeconds = 0.12f;
constexpr float kInsideSeconds = 0.4f;

bool BothAlive(const Ref<GameObject>& item, const Ref<Level6Bag>& bag) {
  if (item && bag) return true;
  // When both are gone, the message names the item.
  Log::Warning(std::string("[SwallowIntoBag] the ") + (item ? "bag" : "item") +
               " is gone; counted as in the bag.");
  return false;
}
}  // namespace

Routine SwallowIntoBag(Ref<GameObject> item, Ref<Level6Bag> bag, BagSwallowOptions options,
                       std::function<void()> markInside) {
  bool alive = BothAlive(item, bag);
  // Untouchable at once: a finger must not pull it back out on the way in.
  if (item)
    for (ITouchSubscriber* touches : item->GetComponents<ITouchSubscriber>())
      TouchDispatcher::Unsubscribe(touches);
  if (alive) {
    tween::Stop(item.get());
    tween::moveTo(item.get(), bag->envelopeStartPosition())
        .time(kToMouthSeconds).ease(Ease::Linear).start();
    if (options.scaleAtMouth)
      tween::scaleTo(item.get(), *options.scaleAtMouth)
          .time(options.scaleAtMouthTime).ease(Ease::Linear).start();
    co_await wait(kToMouthSeconds);
  }
  // Either object can vanish during the wait, hence the second check; testing alive first avoids
  // logging the same loss twice.
  if (alive && BothAlive(item, bag)) {
    if (options.reorderAtMouth)
      options.reorderAtMouth(bag->envelopeSortingOrder);
    else if (auto* renderer = item->GetComponent<Renderer>())
      renderer->sortingOrder = bag->envelopeSortingOrder;
    tween::moveTo(item.get(), bag->envelopeEndPosition())
        .time(kSinkSeconds).ease(Ease::Linear).start();
    tween::scaleTo(item.get(), {0, 0, 0})
        .time(kShrinkSeconds).delay(kShrinkDelay).ease(Ease::Linear).start();
    co_await wait(kInsideSeconds);
  }
  // Outside both branches on purpose: it runs on each path that gets here, including when nothing
  // was animated.
  if (markInside) markInside();
  co_await nextFrame();
}

bool IsDroppedOnBag(const Level6Bag& bag, const GameObject& item) {
  auto* bagCollider = bag.GetComponent<Collider2D>();
  auto* itemCollider = item.GetComponent<Collider2D>();
  if (!bagCollider || !itemCollider) {
    Log::Warning(std::string("[IsDroppedOnBag] no 2D collider on \"") +
                 (bagCollider ? item.name : bag.gameObject()->name) + "\".");
    return false;
  }
  // Compares bounding boxes, not outlines, so overlapping corners already count as a drop.
  return bagCollider->bounds().Intersects(itemCollider->bounds());
}

}  // namespace pb
