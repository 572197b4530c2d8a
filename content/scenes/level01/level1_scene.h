#pragma once

namespace pb {

class Engine;

// Scene "Level1": the meadow with the tutorial.
void BuildLevel1Scene(Engine& engine);
// Registers the builder as scene "Level1".
void RegisterLevel1Scene();

}  // namespace pb
