#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/gloam_touch.h"

namespace pb {

class Collider2D;
class GameObject;

// The touch's pixel position as a world point (x, y) through the main
// camera. Without a camera the screen is taken as the reference canvas
// centred on the origin.
Vector2 TouchWorldPoint(const Engine& engine, const GloamTouch& touch);

// The first enabled 2D collider on the object itself (not its children)
// whose axis-aligned bounds contain the point and, when `shapeToo`, whose
// shape contains it as well. Null when none does.
Collider2D* FirstColliderAt(const GameObject& object, Vector2 point, bool shapeToo);

// The objects with a live 2D collider at a world point, once each, topmost
// first: drawn objects before the others, then the higher sorting order,
// then the later-created object.
std::vector<Ref<GameObject>> ObjectsAt(Engine& engine, Vector2 point);

}  // namespace pb
