#pragma once
// The clock level's scene data, in two builders: the clock with its hands,
// places and numbers, and the actors around it.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class Engine;
class GameObject;
class Level5Manager;
class TextBubbleHandler;

namespace level5 {

// The clock's world position: the centre its hands turn about.
constexpr Vector2 kClockCentre{0, -60};

// A subtitle bubble on the canvas, placed where it follows its owner from.
TextBubbleHandler* OwnBubble(Engine& e, GameObject* owner, GameObject* ui, Vector3 offset);

// The clock (face, ring, hands and hint hands), the twelve places on its face
// and the twelve numbers lying around it, which belong to the scenery of
// phase 2 (`phase2`); fills the manager's fields.
void BuildClockAndNumbers(Engine& e, GameObject* ui, GameObject* phase2, Level5Manager& m);

}  // namespace level5
}  // namespace pb
