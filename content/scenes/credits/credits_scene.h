#pragma once

namespace pb {

class Engine;

// Scene "Credits": who made the game, the bird and the links behind the gate.
void BuildCreditsScene(Engine& engine);
// Registers the builder as scene "Credits".
void RegisterCreditsScene();

}  // namespace pb
