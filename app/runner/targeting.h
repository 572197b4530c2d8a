#pragma once
#include <optional>
#include <string>

#include "app/runner/script.h"
#include "engine/core/engine.h"

namespace pb::runner {

// The world point a script target names: coordinates as given, or the centre
// of the object's first collider, else of its UI rect, else its position.
std::optional<Vector2> TargetWorldPoint(Engine& engine, const Target& target, std::string& why);
Vector2 ObjectWorldPoint(GameObject& object);

// Whether the object's first collider has its centre on screen and its
// smaller side at least `minSize` world units: a moving, growing object that
// a tap can now reach.
bool IsInViewAndTappable(Engine& engine, const Target& target, float minSize);
// For "PARENT/PREFIX*": the first active child of PARENT whose name starts
// with PREFIX, whose collider is in view and tappable (above), and that is
// drawn (not fully transparent). Null when none is.
GameObject* FirstTappableChild(Engine& engine, const std::string& pattern, float minSize);
// World units to screen pixels (origin lower-left) through the scene camera.
Vector2 WorldToPixel(Engine& engine, Vector2 world);

}  // namespace pb::runner
