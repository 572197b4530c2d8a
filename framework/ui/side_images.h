#pragma once
#include <string>
#include <vector>

namespace pb {

class GameObject;
class SpriteRenderer;

// On a screen wider than 4:3 (aspect above 1.3333334) the strips beside the
// 2048-unit picture are filled: "background_left" and "background_right"
// under the background's parent, their inner top corners at (-1024, 768) and
// (1024, 768), at sorting order 5, as wide as the strips. None on 4:3 or
// narrower, or without a main camera. Answers what it made.
std::vector<SpriteRenderer*> AddSideImages(GameObject& background, const std::string& leftSprite,
                                           const std::string& rightSprite);

}  // namespace pb
