#pragma once
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace pb {

// The fill of a placeholder box: a light colour picked from the name, so each
// missing picture keeps its colour from run to run and neighbours differ.
Color PlaceholderColor(std::string_view name);

// The outline and label colour of a box of that fill.
Color PlaceholderInk(Color fill);

// A label laid out for its box: broken only where words meet (spaces, '_',
// '/', '-', a small letter or digit before a capital) into lines of at most
// `perLine` code points, at most `maxLines` of them, each line break of the
// label kept; what does not fit ends in "…".
std::string FitPlaceholderLabel(std::string_view label, int perLine, int maxLines);

}  // namespace pb
