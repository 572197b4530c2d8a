#pragma once
// Actors of the clock level that keep their place relative to the screen's
// edges wait for the camera's width, then stretch their points once.

namespace pb::level5 {

// The camera manager is there and knows the screen's half width.
bool CameraWidthKnown();
// The extra half width of a screen wider than the reference one.
float ExtraHalfWidth();
// `x` spread in proportion to its distance from the centre.
float StretchedX(float x);

}  // namespace pb::level5
