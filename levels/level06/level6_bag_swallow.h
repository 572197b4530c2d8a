#pragma once
#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace pb {

class GameObject;
class Level6Bag;

struct BagSwallowOptions {
  // A scale the item takes on its way to the mouth, and the time it takes.
  std::optional<Vector3> scaleAtMouth;
  float scaleAtMouthTime = 0.19f;
  // For an item drawn by its children's renderers: gives them the bag's
  // order at the mouth (else the item's own renderer gets it).
  std::function<void(int order)> reorderAtMouth{};
};

// Sends `item` into the enlarged bag: to the mouth, behind the bag's front
// parts, then deep inside while it shrinks to nothing; `markInside` runs when
// it is in, one frame before the routine ends. The item is made untouchable
// (its touch subscribers leave the dispatcher) and its own tweens are
// stopped first. An item or bag that
// is gone on the way is logged and counted as in, so the scene goes on.
// Awaited from the owning manager's named routine.
Routine SwallowIntoBag(Ref<GameObject> item, Ref<Level6Bag> bag, BagSwallowOptions options,
                       std::function<void()> markInside);

// The drop test: the bounds of the bag's and of the item's 2D colliders meet.
// Without either collider (logged) nothing is dropped on the bag.
bool IsDroppedOnBag(const Level6Bag& bag, const GameObject& item);

}  // namespace pb
