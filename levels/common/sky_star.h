#pragma once
#include <string>

namespace pb {

class GameObject;

// The star template's blink clip, whose pace each star draws.
inline constexpr const char* kStarBlinkClip = "StarBlinkAnimationb";

// The night skies' stars, made from the star template: a star drawn at the
// given sorting, its shine and blink too; opacity and size drawn together,
// seven in ten faint (0.3 to 0.6) and the rest brighter (0.6 to 0.8); a blink
// at its own pace and one of the three star pictures.
void DressSkyStar(GameObject& star, const std::string& sortingLayerName, int sortingOrder);

}  // namespace pb
