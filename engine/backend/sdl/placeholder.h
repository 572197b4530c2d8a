#pragma once
#include <string_view>

#include "engine/core/math.h"

namespace pb {

// The fill of a placeholder box: a light colour picked from the name, so each
// missing picture keeps its colour from run to run and neighbours differ.
Color PlaceholderColor(std::string_view name);

// The outline and label colour of a box of that fill.
Color PlaceholderInk(Color fill);

}  // namespace pb
