#pragma once
#include "engine/core/math.h"

namespace pb {

// The matrix to draw a text with so that it reads left to right and upright on
// an object that is mirrored or turned over (a negative scale): each local
// axis that points backwards on screen is turned about the text box's centre,
// so the box covers the same place and only the letters stay readable.
Matrix4 ReadableTextMatrix(const Matrix4& localToWorld, Vector2 boxCentre);

}  // namespace pb
