#pragma once
#include <array>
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
// The scene's arrows: a touch on one leaves the scene rather than plays it.
inline constexpr std::array<const char*, 2> kArrowPaths = {"NextArrow", "PrevArrow"};
// Whether a screen point lies on the object (its collider, else its UI rect)
// or close by: a finger is wide.
bool IsOnObject(Engine& engine, GameObject& object, Vector2 pixel);
bool IsOnAnArrow(Engine& engine, Vector2 pixel);
// For "PARENT/PREFIX*": the next active child of PARENT, from the child
// index `cursor` on and round again, whose name starts with PREFIX, whose
// collider is in view and tappable (above), that is drawn (not fully
// transparent), and whose middle is not on an arrow, which would take the
// tap. `cursor` moves past the child found, so taps go round the children
// and one lying under another never holds the rest up. Null when none is.
GameObject* NextTappableChild(Engine& engine, const std::string& pattern, float minSize,
                              int& cursor);
// World units to screen pixels (origin lower-left) through the scene camera.
Vector2 WorldToPixel(Engine& engine, Vector2 world);

}  // namespace pb::runner
