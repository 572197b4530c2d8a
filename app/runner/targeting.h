#pragma once
#include <optional>
#include <string>

#include "app/runner/script.h"
#include "engine/core/engine.h"

namespace pb::runner {

// The world point a script target names: coordinates as given, or the centre
// of the object's first collider (its position when it has none).
std::optional<Vector2> TargetWorldPoint(Engine& engine, const Target& target, std::string& why);

// Whether the object's first collider has its centre on screen and its
// smaller side at least `minSize` world units: a moving, growing object that
// a tap can now reach.
bool IsInViewAndTappable(Engine& engine, const Target& target, float minSize);
// World units to screen pixels (origin lower-left) through the scene camera.
Vector2 WorldToPixel(Engine& engine, Vector2 world);

}  // namespace pb::runner
