#pragma once

namespace pb {

class GameObject;

// Shows the child what lies beyond the screen's edge: the camera slides by
// `offsetX` over 1.5 s and back over the next 1.5 s, easing in and out.
// Both moves are named "HintCameraMove".
void ShowCameraHint(GameObject& camera, float offsetX);

}  // namespace pb
