#pragma once
#include <string_view>

#include "engine/render/material.h"

namespace pb {

// The overlay material: its colour everywhere except inside two ellipses.
// Hole i sits at its centre with half-sizes radius x scale.x and
// radius x scale.y; a radius of 0 (or a zero scale) means no hole.
namespace HoleOverlay {
inline constexpr std::string_view kShader = "HoleOverlay";
inline constexpr std::string_view kColor = "_Color";
inline constexpr std::string_view kCenter = "_Center";
inline constexpr std::string_view kRadius = "_Radius";
inline constexpr std::string_view kScale = "_Scale";
inline constexpr std::string_view kCenter2 = "_Center2";
inline constexpr std::string_view kRadius2 = "_Radius2";
inline constexpr std::string_view kScale2 = "_Scale2";

// No holes (radii 0), unstretched (scales 1), the given colour.
Material Create(Color color = Color::black());

bool InHole(const Material& overlay, Vector2 worldPoint);
// The overlay's alpha at a world point: 0 inside a hole, the colour's alpha
// elsewhere.
float AlphaAt(const Material& overlay, Vector2 worldPoint);
}  // namespace HoleOverlay

}  // namespace pb
