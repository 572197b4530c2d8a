#pragma once

namespace pb {

class Engine;

// Scene "Level12": free play under the fireworks.
void BuildLevel12Scene(Engine& engine);
// Registers the builder as scene "Level12".
void RegisterLevel12Scene();

}  // namespace pb
